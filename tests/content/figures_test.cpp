#include <optional>
#include <set>

#include "combat/looks/far_body.h"
#include "content/fighters/character_looks.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/guns/weapon_looks.h"
#include "content/props/serpents.h"
#include "content/rig/rig.h"
#include "engine/core/json.h"
#include "engine/effects/paint.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "support/engine/engine_test.h"

namespace zv::content {
namespace {

using Figures = EngineTest;

/// Of the models that are drawn, on the layer of the whole.
int TrianglesOf(const Object& root) {
    int triangles = 0;
    for (const Ref<Model>& model : root.GetAllInTree<Model>())
        if (model->object().layer() == root.layer()) triangles += model->mesh->triangleCount();
    return triangles;
}

/// How far posing has carried the farthest of the vertices that `pick` chooses by where they were modelled.
float Displacement(const Object& root, bool (*pick)(Vec3)) {
    float farthest = 0;
    for (const Ref<SkinnedModel>& model : root.GetAllInTree<SkinnedModel>()) {
        const auto [posed, toWorld] = model->surface();
        for (std::size_t i = 0; i < posed.size(); ++i) {
            const Vec3 modelled = model->mesh->data().vertices[i].position;
            if (pick(modelled))
                farthest = std::max(farthest, Distance(Vec3(toWorld * Vec4(posed[i].position, 1)), modelled));
        }
    }
    return farthest;
}

bool Anywhere(Vec3) {
    return true;
}

void ExpectSoundFighter(Object& figure) {
    EXPECT_LE(TrianglesOf(figure), 3000);
    EXPECT_LT(Displacement(figure, Anywhere), 1e-3f);

    FindBone(figure, Bone::LeftArm)->SetLocalRotation(Euler(0, 0, 90));
    FindBone(figure, Bone::LeftLeg)->SetLocalRotation(Euler(90, 0, 0));
    EXPECT_GT(Displacement(figure, [](Vec3 p) { return p.x < -0.85f; }), 0.8f);
    EXPECT_GT(Displacement(figure, [](Vec3 p) { return p.x < 0 && p.y < 0.1f; }), 0.5f);
    EXPECT_LT(Displacement(figure, [](Vec3 p) { return p.x > 0.02f || p.y > 1.65f; }), 1e-3f);
}

TEST_F(Figures, EveryCharacterHasItsOwnBodyThatFollowsTheRig) {
    std::set<MeshPtr> bodies;
    for (const CharacterName name : AllValues<CharacterName>()) {
        SCOPED_TRACE(ToText(name));
        const Ref<Object> figure = NewObject("Figure");
        BuildCharacterModel(name, figure);
        ExpectSoundFighter(*figure);
        bodies.insert(figure->GetInTree<SkinnedModel>()->mesh);
    }
    // `OFF` is nobody, and is given the first character's body.
    EXPECT_EQ(bodies.size(), AllValues<CharacterName>().size() - 1);
}

/// The area of the triangles made only of vertices that some expression moves, with one expression in full or none.
float MovingArea(const SkinnedModel& model, std::optional<std::size_t> expression) {
    const MeshData& data = model.mesh->data();
    std::vector<Vec3> at(data.vertices.size());
    std::vector<bool> moving(data.vertices.size());
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = data.vertices[i].position;
    for (std::size_t m = 0; m < data.morphs.size(); ++m) {
        for (const auto& [vertex, offset] : data.morphs[m].shifts) {
            moving[vertex] = true;
            if (m == expression) at[vertex] += offset;
        }
    }
    float area = 0;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
        if (moving[a] && moving[b] && moving[c]) area += Length(Cross(at[b] - at[a], at[c] - at[a])) / 2;
    }
    return area;
}

struct MovingParts {
    bool lids = false, mouth = false;
};

/// Which parts a model's first mesh moves, checking on the way that they lie folded flat at rest and stay small.
MovingParts MovingPartsOf(const Object& figure) {
    const SkinnedModel& face = *figure.GetInTree<SkinnedModel>();
    const std::vector<Morph>& morphs = face.mesh->data().morphs;
    if (morphs.empty()) return {};
    std::vector<std::string> names;
    for (const Morph& morph : morphs) names.push_back(morph.name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("A", "Angry", "CloseEyes", "E", "M", "Aim", "AngryMouth", "Happy",
                                                     "HappyEyes", "O"));
    EXPECT_LT(MovingArea(face, std::nullopt), 1e-7f);
    MovingParts parts;
    for (std::size_t i = 0; i < morphs.size(); ++i) {
        const float area = MovingArea(face, i);
        // Lids over the eyes, or a mouth and the skin round it, are some square centimetres.
        EXPECT_LT(area, 0.04f) << morphs[i].name;
        parts.lids |= morphs[i].name == "CloseEyes" && area > 1e-4f;
        parts.mouth |= morphs[i].name == "A" && area > 1e-4f;
    }
    return parts;
}

// Goggles bring lids and a painted face a mouth; at rest both lie folded flat, so the face looks as painted.
TEST_F(Figures, EveryFaceWithGogglesCanShutItsEyesAndEveryPaintedOneOpensItsMouth) {
    std::vector<CharacterName> blind, mute;
    for (const CharacterName name : AllValues<CharacterName>()) {
        SCOPED_TRACE(ToText(name));
        const Ref<Object> figure = NewObject("Figure");
        BuildCharacterModel(name, figure);
        const MovingParts parts = MovingPartsOf(*figure);
        if (!parts.lids) blind.push_back(name);
        if (!parts.mouth) mute.push_back(name);
    }
    using enum CharacterName;
    EXPECT_THAT(blind, testing::ElementsAre(ROBOT));
    EXPECT_THAT(mute, testing::ElementsAre(CAPTION, NINJA, REDROBOT, ROBOT, OFF));

    const Ref<Object> rival = NewObject("Rival");
    BuildRivalModel(rival);
    const MovingParts parts = MovingPartsOf(*rival);
    EXPECT_TRUE(parts.lids);
    EXPECT_FALSE(parts.mouth);
}

TEST_F(Figures, ACopiedRivalHasTheFourSuitMeshesOnItsOwnBones) {
    const Ref<Object> original = NewTemplate("Rival");
    BuildRivalModel(original);
    const Ref<Object> rival = Instantiate(original);
    for (const char* name : {"NPCBODY1", "NPCBODY2", "NPCBODY3", "NPCBODY4"})
        EXPECT_TRUE(rival->FindDescendant(name)->Get<SkinnedModel>()) << name;
    ExpectSoundFighter(*rival);
}

TEST_F(Figures, ARivalSmallOnScreenIsDrawnFromALighterBodyInTheLookOfItsParts) {
    const Ref<Camera> camera = NewObject("Camera", {}, {0, 1, 0})->Add<Camera>();
    camera->isMain = true;
    const Ref<Object> original = NewTemplate("Rival");
    BuildRivalModel(original);
    original->SetLayerOfTree(Kelvro::Layers::kCharacterLayer);
    const Ref<Object> rival = Instantiate(original);
    const auto& far = *rival->Get<Vantor::FarBody>();
    const Ref<Model> gun = BuildGunModel(WEAPONMESH::RIFLE, FindBone(*rival, Bone::RightHand)).root->Get<Model>();
    const MeshPtr gunMesh = gun->mesh;
    const auto drawn = [&](const Ref<SkinnedModel>& model) { return model->object().layer() == rival->layer(); };
    EXPECT_FALSE(drawn(far.body)) << "not even before its first frame";
    Step();
    const int nearTriangles = TrianglesOf(*rival);

    // A suit and an outline put on while it is far away show on the lighter body.
    const MaterialPtr suit = NewMaterial();
    for (const Ref<SkinnedModel>& part : far.parts) part->material = suit;
    for (const Ref<SkinnedModel>& part : rival->GetAllInTree<SkinnedModel>()) part->outline = {kBlack, 0.03f};
    // At 60 degrees a fighter stands 90 pixels tall 12.5 m off, and 100 pixels 11.2 m off; in between it keeps the
    // body it has. Past 25 m it is under 45 pixels and drawn from the lightest body, back from under 22.5 m (50
    // pixels). Through a scope it is near again. Behind the camera only its shadow shows, and distance decides.
    // Its shadow, which falls a few metres from its feet, is drawn only where the camera sees it within the shadow
    // distance of 36 m.
    enum Sight { kNear, kFar, kFarthest };
    const struct {
        float distance, fieldOfView;
        Sight sight;
        bool shadow;
    } kSteps[] = {
        {5, 60, kNear, true},   {30, 60, kFarthest, true}, {12, 60, kFar, true},      {10, 60, kNear, true},
        {12, 60, kNear, true},  {30, 60, kFarthest, true}, {24, 60, kFarthest, true}, {22, 60, kFar, true},
        {24, 60, kFar, true},   {26, 60, kFarthest, true}, {30, 15, kNear, true},     {-30, 60, kFarthest, false},
        {-5, 60, kNear, false}, {-30, 15, kNear, false},   {-1, 60, kNear, true},     {60, 60, kFarthest, false}};
    for (const auto& step : kSteps) {
        rival->SetPosition({0, 0, step.distance});
        camera->fieldOfView = step.fieldOfView;
        Step();
        SCOPED_TRACE(step.distance);
        EXPECT_EQ(far.isFar(), step.sight != kNear);
        EXPECT_EQ(far.isFarthest(), step.sight == kFarthest);
        EXPECT_EQ(drawn(far.body), step.sight == kFar);
        EXPECT_EQ(drawn(far.farthest), step.sight == kFarthest);
        for (const Ref<SkinnedModel>& body : {far.body, far.farthest}) EXPECT_EQ(body->castsShadow, step.shadow);
        for (const Ref<SkinnedModel>& part : far.parts) {
            EXPECT_EQ(drawn(part), step.sight == kNear);
            EXPECT_EQ(part->castsShadow, step.shadow);
        }
        EXPECT_EQ(gun->mesh == gunMesh, step.sight == kNear);
        EXPECT_EQ(gun->castsShadow, step.sight == kNear && step.shadow);
    }
    camera->fieldOfView = 60;
    rival->SetPosition({0, 0, 20});
    Step();
    const int farTriangles = TrianglesOf(*rival);
    EXPECT_EQ(far.body->material, suit);
    EXPECT_EQ(far.body->outline.color, kBlack);
    EXPECT_LT(farTriangles, nearTriangles / 2);
    rival->SetPosition({0, 0, 30});
    Step();
    EXPECT_EQ(far.farthest->material, suit);
    EXPECT_EQ(far.farthest->outline.color, kBlack);
    EXPECT_LT(TrianglesOf(*rival), farTriangles * 3 / 4);

    // Paint that lands far away is there when it comes near.
    const Splat splat{NewMaterial({.shading = Shading::Paint, .blend = Blend::Alpha})};
    ASSERT_TRUE(Use<Paint>().Splash(splat, rival->position() + Vec3(0, 1.2f, -0.3f), kForward, 0.3f));
    EXPECT_EQ(Use<Paint>().CountOn(far.body->object()), 1);
    EXPECT_EQ(Use<Paint>().CountOn(far.farthest->object()), 1);
    EXPECT_EQ(Use<Paint>().CountOn(far.parts[1]->object()), 1);
}

TEST_F(Figures, AGunsMuzzleIsAtItsFrontEnd) {
    for (const WEAPONMESH kind : GunKinds()) {
        SCOPED_TRACE(ToText(kind));
        const GunModel gun = BuildGunModel(kind, {});
        EXPECT_LE(TrianglesOf(*gun.root), 1200);
        EXPECT_GE(GunBounds(kind).min.z, -0.31f) << "it would stick out through the shoulder";
        if (kind == WEAPONMESH::KNIFE || kind == WEAPONMESH::PAN) continue;
        EXPECT_NEAR(gun.muzzle->position().z, GunBounds(kind).max.z, 0.025f);
    }
}

TEST_F(Figures, EveryCatalogueGunHasAModelOfItsOwnAndIsDressedWithoutARenderer) {
    const Json catalogue = Json::Load("catalogues/weapons.json");
    std::set<std::string> names;
    std::set<TexturePtr> skins;
    int selfDressed = 0;
    for (const Json& entry : catalogue["weapons"].items()) {
        Weapons::ShootingWeapon weapon;
        weapon.weaponType = entry["weaponType"].As<WEAPONMESH>();
        SCOPED_TRACE(ToText(weapon.weaponType));
        EXPECT_TRUE(names.emplace(ToText(entry["weaponPrefName"].As<WeaponPrefName>())).second);
        DressWeapon(weapon);
        EXPECT_THAT(GunKinds(), testing::Contains(weapon.weaponType));
        EXPECT_TRUE(weapon.avatar);
        EXPECT_TRUE(skins.insert(weapon.weaponTexture).second);
        const bool heldAsPistol = BuildGunModel(weapon.weaponType, {}).leftGrip->position() == kPistolLeftGrip;
        EXPECT_EQ(heldAsPistol, entry["weaponCategory"].As<WEAPONCATEGORY>() == WEAPONCATEGORY::PISTOL);
        selfDressed += weapon.weaponMaterial->name == "NoWeapon";
    }
    EXPECT_EQ(selfDressed, 1);

    // The shop opens on the starter and the first pistol, and sells every kind of marker.
    const std::vector<Json> entries = catalogue["weapons"].items();
    ASSERT_GE(entries.size(), 20u);
    EXPECT_EQ(entries[0]["weaponPrefName"].As<WeaponPrefName>(), WeaponPrefName::RIFLE_M4A1S);
    EXPECT_EQ(entries[0]["weaponType"].As<WEAPONMESH>(), WEAPONMESH::RIFLE);
    EXPECT_EQ(entries[1]["weaponPrefName"].As<WeaponPrefName>(), WeaponPrefName::PISTOL_TEC9);
    std::set<WEAPONCATEGORY> categories;
    for (const Json& entry : entries) categories.insert(entry["weaponCategory"].As<WEAPONCATEGORY>());
    using enum WEAPONCATEGORY;
    EXPECT_THAT(categories, testing::IsSupersetOf({PISTOL, RIFLE, SHOTGUN, SNIPER, MACHINEGUN}));

    // Daily gifts and play-time rewards promise these by name.
    for (const char* name :
         {"RIFLE_LASERRIFLE", "RIFLE_BIZON", "RIFLE_P90", "RIFLE_RUGER10", "RIFLE_FLAMETHROWER", "RIFLE_UMP45"})
        EXPECT_THAT(names, testing::Contains(name));
}

TEST_F(Figures, TheCastIsEveryCharacterOnceInOrderKeyedByItsOwnName) {
    auto roster = Json::Load("catalogues/characters.json").As<Characters::ShootingCharacterInventory>();
    std::vector<CharacterName> order = AllValues<CharacterName>();
    std::erase(order, CharacterName::OFF);
    ASSERT_EQ(roster.characters.size(), order.size());
    std::set<bool> sexes;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Characters::ShootingCharacter& character = roster.characters[i];
        SCOPED_TRACE(ToText(character.characterState));
        EXPECT_EQ(character.characterState, order[i]);
        EXPECT_EQ(character.characterPrefName, ToText(character.prefName));
        DressCharacter(character);
        EXPECT_TRUE(character.avatar);
        sexes.insert(character.isMale);
    }
    EXPECT_EQ(sexes.size(), 2u);
}

TEST_F(Figures, ASerpentsJawMovesOnlyItsMouth) {
    for (const auto build : {BuildSerpentBossModel, BuildSnakeModel}) {
        const SerpentModel serpent = build({});
        EXPECT_LT(Displacement(*serpent.root, Anywhere), 1e-3f);
        serpent.jaw->SetLocalRotation(Euler(45, 0, 0));
        EXPECT_GT(Displacement(*serpent.root, Anywhere), 1);
        EXPECT_LT(Displacement(*serpent.root, [](Vec3 p) { return p.y < 3; }), 1e-3f);
    }
}

}  // namespace
}  // namespace zv::content
