/*
 * Photographs the fighters, their faces, their guns and their icons at rest. Most figures are
 * posed by writing a solved stance straight onto the bones, with no animator, so a pose holds
 * until Pose is called again. Small helpers build a figure, arm it and frame it in a fixed box,
 * and the sheets collect their shots into grids. Figures stand at the origin in turn, so a sheet
 * destroys one before building the next.
 */
#include "content/clips/stances.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/rig/rig.h"
#include "content/templates/fighters.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "gallery/gallery.h"
#include "kit/motor/character_looks.h"

namespace zv::gallery {
namespace {

using namespace content;

std::vector<CharacterName> Characters() {
    std::vector<CharacterName> names = AllValues<CharacterName>();
    std::erase(names, CharacterName::OFF);
    return names;
}

// Only the hips get a position. The other bones are just rotated and keep their offsets from their
// parents, so the same stance serves bodies of different proportions.
void Pose(Object& figure, Hold hold, Posture posture = Posture::Upright) {
    const SolvedPose pose = Solve(Stance(hold, posture));
    FindBone(figure, Bone::Hips)->SetLocalPosition(pose.hips);
    for (int bone = 0; bone < kBoneCount; ++bone)
        FindBone(figure, static_cast<Bone>(bone))->SetLocalRotation(pose.rotations[bone]);
}

/// Holding the gun low, or aiming it.
Ref<Object> Armed(Ref<Object> figure, WEAPONMESH kind, bool aiming = false, Posture posture = Posture::Upright) {
    const GunModel gun = BuildGunModel(kind, figure->FindDescendant("RightHandHolder"));
    // The kind of hold is read off the model: a gun whose left grip sits exactly at
    // kPistolLeftGrip is held as a pistol, and any other as a rifle. The comparison is exact, so a
    // grip moved even slightly away from that constant changes the stance.
    const bool pistol = gun.leftGrip->localPosition() == kPistolLeftGrip;
    Pose(*figure, aiming ? (pistol ? Hold::PistolAim : Hold::RifleAim) : (pistol ? Hold::Pistol : Hold::Rifle),
         posture);
    return figure;
}

Ref<Object> Character(CharacterName name) {
    const Ref<Object> figure = NewObject("Character");
    BuildCharacterModel(name, figure);
    return figure;
}

Bitmap FullLength(Studio& studio, float yaw, float pitch) {
    constexpr Size kCell{280, 460};
    // The box is fixed and not measured from the figure, so that fighters keep their true sizes
    // relative to each other from cell to cell.
    studio.Frame(Bounds::Around({0, 1.08f, 0}, {0.5f, 2.1f, 0.5f}), kCell, yaw, pitch);
    return studio.Shoot(kCell);
}

/// A picture at its own size, on a dark card.
Bitmap OnCard(Studio& studio, const TexturePtr& picture) {
    const Vec2 size(picture->size());
    const MaterialPtr ink = NewMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .texture = picture});
    // The card is one unit high and as wide as the picture's proportions make it.
    const Ref<Object> card = AddShape({}, "Picture", Card(size / size.y), ink);
    // The backdrop lies one unit behind and shows through the picture's clear parts. As a child of
    // the picture it is destroyed along with it.
    AddShape(card, "Card", Card({9, 9}).Painted(0x34407f), NewMaterial({.shading = Shading::Unlit}), kForward);
    // At half a unit away, 90 degrees take in a height of 2 x 0.5 x tan 45 = 1, exactly the
    // card's. Shot at the texture's own size, each texel then falls on one pixel.
    studio.Look(kForward * -0.5f, {}, 90);
    Bitmap shot = studio.Shoot(picture->size());
    DestroyNow(card);
    return shot;
}

/// Close up, from a little to one side.
Bitmap Face(Studio& studio, Size size = {300, 300}) {
    studio.Frame(Bounds::Around({0, 1.7f, 0}, {0.42f, 0.5f, 0.42f}), size, 200, 4);
    return studio.Shoot(size);
}

}  // namespace

GALLERY_SHEET(fighters) {
    studio.AddFloor();
    std::vector<Bitmap> fronts, backs, faces;
    for (const CharacterName name : Characters()) {
        const Ref<Object> figure = Armed(Character(name), WEAPONMESH::RIFLE);
        // Yaw 0 sees the front of an unturned fighter, so one turned by 180 shows its front at yaw
        // 180, and 200 is 20 degrees to one side. The backs below are taken of an unturned figure
        // at 160, 20 degrees off straight behind.
        figure->SetRotation(Euler(0, 180, 0));
        fronts.push_back(FullLength(studio, 200, 6));
        studio.Frame(Bounds::Around({0, 1.68f, 0}, {0.5f, 0.8f, 0.5f}), {380, 380}, 205, 4);
        faces.push_back(studio.Shoot({380, 380}));
        figure->SetRotation(Euler(0, 0, 0));
        // The gun stays in the hand from Armed; a second Pose merely moves the bones under it.
        Pose(*figure, Hold::RifleAim);
        backs.push_back(FullLength(studio, 160, 14));
        DestroyNow(figure);
    }
    studio.Save(Grid(fronts, 7), "front");
    studio.Save(Grid(backs, 7), "back");
    studio.Save(Grid(faces, 5), "faces");
}

GALLERY_SHEET(rivals) {
    studio.AddFloor();
    const Ref<Object> rival = NewObject("Rival");
    BuildRivalModel(rival);
    rival->SetRotation(Euler(0, 180, 0));
    const std::vector<Ref<SkinnedModel>> skins = Armed(rival, WEAPONMESH::AK47, true)->GetAllInTree<SkinnedModel>();
    std::vector<TexturePtr> suits = RivalSuits();
    suits.insert(suits.end(), {RedTeamSuit(), GreenTeamSuit()});
    std::vector<Bitmap> shots;
    for (const TexturePtr& suit : suits) {
        const MaterialPtr material = NewMaterialOfShader(kUnlitTextureShader);
        material->texture = suit;
        // One figure wears the suits in turn, and each of its skins must take the new material, or
        // parts would keep the last suit.
        for (const Ref<SkinnedModel>& skin : skins) skin->material = material;
        // The view turns 10 degrees with each suit, from 160 through straight ahead at 180 and on
        // to the other side.
        shots.push_back(FullLength(studio, 160 + 10.0f * shots.size(), 6));
    }
    studio.Save(Grid(shots, 5));
}

// Each fighter with a moving face at rest, zoomed, firing and knocked out; then every expression on its own.
GALLERY_SHEET(expressions) {
    using Kelvro::CharacterFace;
    studio.AddFloor();
    std::vector<Bitmap> moods, singles;
    // Functions rather than figures, so that each is built when its turn comes and no two stand in
    // the same place.
    std::vector<std::function<Ref<Object>()>> figures;
    for (const CharacterName name : Characters())
        figures.push_back([name] { return Armed(Character(name), WEAPONMESH::RIFLE); });
    figures.push_back([] {
        const Ref<Object> rival = NewObject("Rival");
        BuildRivalModel(rival);
        return rival;
    });
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Ref<Object> figure = figures[i]();
        content::AddFace(*figure);
        const Ref<CharacterFace> face = figure->Get<CharacterFace>();
        // Not every figure need end up with a CharacterFace after AddFace; one without is dropped
        // and adds no pictures.
        if (!face) {
            DestroyNow(figure);
            continue;
        }
        figure->SetRotation(Euler(0, 180, 0));
        // The list copies the four settings before the loop starts to overwrite Default. The
        // original Default must stay last: it is what puts the face back at rest for the
        // expressions below.
        for (const Kelvro::FaceSettings mood : {face->Zoom, face->Fire, face->Dead, face->Default}) {
            face->Default = mood;
            // The face gets 90 steps to move into its new mood before the shot.
            studio.RunFor(1.5f);
            moods.push_back(Face(studio, {240, 240}));
        }
        // Back at rest, each expression in full, on one of the cast with a mouth and on a rival.
        if (i == 1 || i + 1 == figures.size()) {
            SkinnedModel& mesh = *face->Mesh->Get<SkinnedModel>();
            // With the face gone, nothing of it can set the morphs against the loop below. The
            // mesh is fetched first because it is reached through the face.
            DestroyNow(face);
            for (const Morph& morph : mesh.mesh->data().morphs) {
                mesh.SetMorph(morph.name, 1);
                singles.push_back(Face(studio, {360, 360}));
                // Put back to 0 so that the next picture shows one expression and not a mixture.
                mesh.SetMorph(morph.name, 0);
            }
        }
        DestroyNow(figure);
    }
    studio.Save(Grid(moods, 8), "moods");
    studio.Save(Grid(singles, 5), "each");
}

GALLERY_SHEET(guns) {
    std::vector<Bitmap> shots;
    for (const WEAPONMESH kind : GunKinds()) {
        const Ref<Object> gun = BuildGunModel(kind, {}).root;
        gun->SetRotation(Euler(0, 90, 0));
        shots.push_back(studio.Portrait(*gun, {390, 230}, 160, 12));
        DestroyNow(gun);
    }
    shots.push_back(studio.Portrait(*BuildGrenadeModel({}), {390, 230}, 110));
    studio.Save(Grid(shots, 5));
}

GALLERY_SHEET(guns_in_hand) {
    constexpr Size kCell{330, 330};
    constexpr float kBelowThighs = 0.4f;
    studio.AddFloor();
    const std::vector<CharacterName> cast = Characters();
    std::vector<Bitmap> shots;
    for (const WEAPONMESH kind : GunKinds()) {
        if (kind == WEAPONMESH::KNIFE || kind == WEAPONMESH::PAN) continue;
        // The shots taken so far serve as the counter, so skipped weapons leave no gap: the third,
        // sixth and ninth guns pictured are held crouching, and the cast starts over when it runs
        // out.
        const Posture posture = shots.size() % 3 == 2 ? Posture::Crouched : Posture::Upright;
        const Ref<Object> figure = Armed(Character(cast[shots.size() % cast.size()]), kind, true, posture);
        figure->SetRotation(Euler(0, 130, 0));
        // From the thighs up, so that the gun and both hands on it fill the picture.
        Bounds upper = BoundsOf(*figure);
        // Raising the bottom by 40% of the height cuts the legs off: a box from 0 to 1.8 m then
        // starts at 0.72 m.
        upper.min.y += upper.size().y * kBelowThighs;
        studio.Frame(upper, kCell, 200, 8);
        shots.push_back(studio.Shoot(kCell));
        DestroyNow(figure);
    }
    studio.Save(Grid(shots, 6));
}

GALLERY_SHEET(icons) {
    std::vector<Bitmap> avatars, icons;
    for (const CharacterName name : Characters()) avatars.push_back(OnCard(studio, CharacterAvatar(name)));
    for (const TexturePtr& suit : {RedTeamSuit(), GreenTeamSuit()})
        avatars.push_back(OnCard(studio, RivalAvatar(suit)));
    for (const WEAPONMESH kind : GunKinds()) icons.push_back(OnCard(studio, GunIcon(kind)));
    studio.Save(Grid(avatars, 6), "avatars");
    studio.Save(Grid(icons, 5), "guns");
}

}  // namespace zv::gallery
