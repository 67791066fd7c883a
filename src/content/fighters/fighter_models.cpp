/*
 * Turns the cast's and the rival's modelled shapes into skinned meshes, suit materials and
 * portraits, and hangs the meshes on a rig built under the caller's object. Playable characters go
 * through `LooksOf`, a cache whose materials and avatars are set up for the whole cast on first
 * use, while `Prepare` fills in a character's meshes when its first model is built. Rivals keep
 * their meshes and suits in function statics, with two welded versions for the distance. Copies
 * therefore share meshes, but each gets its own rig and objects.
 */
#include "content/fighters/fighter_models.h"

#include "combat/looks/far_body.h"
#include "combat/looks/male_character_customization.h"

#include "content/fighters/cast.h"
#include "content/fighters/wardrobe.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/photograph.h"

namespace zv::content {
namespace {

using namespace fighters;

constexpr Vec3 kHeadCentre{0, 1.715f, 0.01f};
constexpr float kHeadScale = 1.08f;
constexpr float kShadeReach = 0.07f;
constexpr float kShadeStrength = 0.34f;
/// Characters are seen close up in the shop; rivals never are.
constexpr float kCharacterSharpness = 2;
constexpr float kRivalSharpness = 1;
/// A rival far away is drawn with its corners this close welded together, in metres, and farther still this close.
constexpr float kFarWeld = 0.08f;
constexpr float kFarthestWeld = 0.14f;

// Scales about the head's own origin before moving it, so a point 0.1 above the middle ends at
// 1.715 + 0.108 = 1.823. Moving first would scale the height of the neck as well.
Shape OnHead(const Shape& head) {
    return On(Bone::Head, head.Scaled(kHeadScale).At(kHeadCentre));
}

/// Shaded apart from the body and more lightly, to keep the face bright.
Shape Worn(const Shape& head) {
    return OnHead(head.Shaded(kShadeReach / 2, kShadeStrength / 2));
}

Shape Dressed(const Shape& body) {
    return body.Shaded(kShadeReach, kShadeStrength);
}

Shape Bare(const Physique& physique) {
    return Trunk(physique) + Arms(physique) + Legs(physique);
}

/// Everything in one shape, for a portrait or a model that is never redressed.
Shape Modelled(const Character& character) {
    Shape body = Bare(character.physique);
    for (const GearPiece& piece : character.gear(character.physique)) body += piece.shape;
    return Worn(character.head()) + Dressed(body);
}

// The head comes first, then trunk, arms and legs; `BuildRivalModel` relies on this order for its
// numbered names and to swap out the head.
std::vector<Shape> RivalParts() {
    const Physique physique;
    std::vector<Shape> parts{Worn(RivalHead())};
    for (const Shape& part : {Trunk(physique) + PodPack(physique), Arms(physique), Legs(physique)})
        parts.push_back(part.Shaded(kShadeReach, kShadeStrength));
    return parts;
}

MeshPtr Skinned(const Shape& shape, std::vector<Morph> morphs = {}) {
    std::vector<Vec3> joints;
    // Joint positions are listed in `Bone` order, because a vertex stores its bone as a number.
    for (int bone = 0; bone < kBoneCount; ++bone) joints.push_back(BindPosition(static_cast<Bone>(bone)));
    return ToSkinnedMesh(shape, joints, std::move(morphs));
}

/// The head and the rest in one mesh, led by the face's moving parts so that its expressions are morphs of the mesh's
/// first vertices.
MeshPtr SkinnedWithFace(const Shape& head, const Shape& rest) {
    // The face is sought on the head as modelled, before `OnHead`: `MovingFaceOf` recognises a
    // lens by comparing vertex positions with unscaled ones. A head with neither lens nor painted
    // face gives an empty rest shape and no morphs.
    const MovingFace face = MovingFaceOf(head);
    const Shape still = OnHead(face.rest);
    std::vector<Morph> morphs;
    for (const auto& [name, moved] : face.expressions)
        morphs.push_back(MorphBetween(std::string(name), still, OnHead(moved)));
    // `still` has to stay first in the sum, since the morphs were made from it alone and count
    // vertices from the mesh's start.
    return Skinned(still + Worn(head) + rest, std::move(morphs));
}

// Makes a new material on each call, so whoever needs one shared must keep it, as `Looks` does.
MaterialPtr SuitMaterial(TexturePtr suit) {
    const MaterialPtr material = NewMaterial();
    material->name = "Suit";
    material->texture = std::move(suit);
    material->gloss = 0.6f;
    material->rim = 0.45f;
    return material;
}

Ref<SkinnedModel> AddSkin(Ref<Object> root, const Rig& rig, std::string name, MeshPtr mesh, MaterialPtr material) {
    return NewObject(std::move(name), root)
        ->Add<SkinnedModel>(mesh, material, std::vector(rig.bones.begin(), rig.bones.end()));
}

// A bone counts as hanging from itself, so the upper arm turns together with the forearm and hand
// below it.
bool HangsFrom(Bone bone, Bone ancestor) {
    for (std::optional<Bone> at = bone; at; at = ParentOf(*at))
        if (*at == ancestor) return true;
    return false;
}

/// Nobody sits for a portrait in a T-pose.
Shape WithArmsDown(Shape figure) {
    for (const Side side : {Side::Left, Side::Right}) {
        const Bone arm = OnSide(side, Bone::RightArm);
        const Quat down = AngleAxis(-68 * SignOf(side), kForward);
        for (ShapeVertex& vertex : figure.vertices) {
            if (!HangsFrom(static_cast<Bone>(vertex.bone), arm)) continue;
            // Turns about the shoulder joint, not the origin, so the arm stays attached; the
            // normal is a direction and takes the turn alone.
            vertex.position = BindPosition(arm) + down * (vertex.position - BindPosition(arm));
            vertex.normal = down * vertex.normal;
        }
    }
    return figure;
}

TexturePtr Portrait(std::function<Shape()> figure, MaterialPtr material) {
    PhotoSetup setup;
    setup.from = {0.32f, 0.06f, 1};
    setup.frame = Bounds::Around({0, 1.74f, 0}, {0.8f, 0.94f, 0});
    setup.margin = 0;
    // The callback holds copies of `figure` and `material`, so it does not depend on this call's
    // arguments staying alive.
    return Photograph(
        [=] {
            return std::vector<PhotoPiece>{{ToMesh(WithArmsDown(figure())), material, Mat4(1)}};
        },
        setup);
}

struct PieceMesh {
    std::string name;
    MeshPtr mesh;
};

/// What every copy of a character shares. The meshes are modelled when they are first asked for.
struct Looks {
    // Points into `Cast()`, whose entries must outlive this cache.
    const Character* character;
    MaterialPtr material;
    TexturePtr avatar;
    // Null until `Prepare` has run, which is how `BuildCharacterModel` tells whether it still has
    // to.
    MeshPtr mesh;
    /// A male model's gear, apart from `mesh`.
    std::vector<PieceMesh> pieces;
};

// The list never grows after its first use, so the returned reference stays valid and what
// `Prepare` stores through it is kept. A name outside the cast gets the first entry, which
// requires `Cast()` not to be empty.
Looks& LooksOf(CharacterName name) {
    static std::vector<Looks> all = [] {
        std::vector<Looks> prepared;
        for (const Character& character : Cast()) {
            const MaterialPtr material = SuitMaterial(PaintSuit(OutfitOf(character.name), kCharacterSharpness));
            prepared.push_back(
                {&character, material, Portrait([&character] { return Modelled(character); }, material), nullptr, {}});
        }
        return prepared;
    }();
    const auto found = std::ranges::find(all, name, [](const Looks& looks) { return looks.character->name; });
    return found != all.end() ? *found : all.front();
}

// Anyone not male gets false for each piece, so even a scarf is merged into their body.
bool IsDressed(const Character& character, std::string_view piece) {
    using Accessory = Vantor::MaleAccessory;
    constexpr std::string_view kAccessories[] = {Accessory::kScarf, Accessory::kPouch, Accessory::kShoulderPad,
                                                 Accessory::kBelt, Accessory::kWaistBags};
    return character.male && (piece == character.prop || std::ranges::count(kAccessories, piece) > 0);
}

/// A piece that the dresser neither shows nor hides is worn on the body.
void Prepare(Looks& looks) {
    const Character& character = *looks.character;
    Shape body = Bare(character.physique);
    for (const GearPiece& piece : character.gear(character.physique)) {
        if (IsDressed(character, piece.name))
            looks.pieces.push_back({std::string(piece.name), Skinned(Dressed(piece.shape))});
        else
            body += piece.shape;
    }
    // Set last, after the loop has appended the pieces. The head goes in raw because
    // `SkinnedWithFace` places and shades it itself.
    looks.mesh = SkinnedWithFace(character.head(), Dressed(body));
}

/// Shows what the character wears, and its own piece, through the dresser that every male model has.
void AddDresser(Object& root, const Looks& looks) {
    Vantor::MaleCharacterPack pack{.bodyTexture = looks.material->texture,
                                   .propName = std::string(looks.character->prop)};
    // The flags follow from the pieces actually modelled, and `|=` keeps one set when later pieces
    // have other names.
    for (const PieceMesh& piece : looks.pieces) {
        using Accessory = Vantor::MaleAccessory;
        pack.hasBag |= piece.name == Accessory::kScarf;
        pack.hasPouch |= piece.name == Accessory::kPouch;
        pack.hasShoulderPad |= piece.name == Accessory::kShoulderPad;
        pack.hasBelt |= piece.name == Accessory::kBelt;
        pack.hasWristBag |= piece.name == Accessory::kWaistBags;
    }
    Vantor::MaleCharacterCustomization& dresser = *root.Add<Vantor::MaleCharacterCustomization>();
    dresser.characterPack = {pack};
    dresser.bodyMaterial = looks.material;
}

}  // namespace

void BuildCharacterModel(CharacterName name, Ref<Object> root) {
    Looks& looks = LooksOf(name);
    // Running `Prepare` twice would append each separate piece of gear again.
    if (!looks.mesh) Prepare(looks);
    const Rig rig = BuildRig(*root);
    AddSkin(root, rig, "Body", looks.mesh, looks.material);
    for (const PieceMesh& piece : looks.pieces) AddSkin(root, rig, piece.name, piece.mesh, looks.material);
    if (looks.character->male) AddDresser(*root, looks);
}

void BuildRivalModel(Ref<Object> root) {
    static const std::vector<MeshPtr> kMeshes = [] {
        const std::vector<Shape> parts = RivalParts();
        // The head is built anew with its expressions, so the loop below skips `parts[0]`, the
        // plain one. That gives one mesh plus three.
        std::vector<MeshPtr> meshes{SkinnedWithFace(RivalHead(), {})};
        for (std::size_t i = 1; i < parts.size(); ++i) meshes.push_back(Skinned(parts[i]));
        return meshes;
    }();
    static const Shape kWhole = [] {
        // Nothing reads `coarse`; it works by being alive while `RivalParts` models the shapes, so
        // it must be declared before that loop.
        const CoarseDetail coarse;
        Shape whole;
        for (const Shape& part : RivalParts()) whole += part;
        return whole;
    }();
    // Both distant meshes are skinned without morphs, so expressions exist only on the near head.
    static const MeshPtr kFarMesh = Skinned(kWhole.Welded(kFarWeld));
    static const MeshPtr kFarthestMesh = Skinned(kWhole.Welded(kFarthestWeld));
    const Rig rig = BuildRig(*root);
    // One new material per rival, shared by its six skins: changing its texture changes that rival
    // at every distance and no other.
    const MaterialPtr material = SuitMaterial(RivalSuits().front());
    Vantor::FarBody& far = *root->Add<Vantor::FarBody>();
    far.lighterMesh = &FarGunMesh;
    for (std::size_t i = 0; i < kMeshes.size(); ++i)
        far.parts.push_back(AddSkin(root, rig, "NPCBODY" + std::to_string(i + 1), kMeshes[i], material));
    far.body = AddSkin(root, rig, "NPCFAR", kFarMesh, material);
    far.farthest = AddSkin(root, rig, "NPCFARTHEST", kFarthestMesh, material);
    // All versions stand in the same place on one rig, so the two distant ones start on the hidden
    // layer and only the detailed parts begin on their usual one.
    for (const Ref<SkinnedModel>& body : {far.body, far.farthest})
        body->object().SetLayer(Vantor::FarBody::kHiddenLayer);
}

std::vector<TexturePtr> RivalSuits() {
    // Painted once; each call returns a new list of the same textures.
    static const std::vector<TexturePtr> kSuits = [] {
        std::vector<TexturePtr> suits;
        for (const Outfit& outfit : RivalOutfits()) suits.push_back(PaintSuit(outfit, kRivalSharpness));
        return suits;
    }();
    return kSuits;
}

TexturePtr RedTeamSuit() {
    static const TexturePtr kSuit = PaintSuit(kRedTeamOutfit, kRivalSharpness);
    return kSuit;
}

TexturePtr GreenTeamSuit() {
    static const TexturePtr kSuit = PaintSuit(kGreenTeamOutfit, kRivalSharpness);
    return kSuit;
}

// Needs no skinned mesh, but a first call sets up materials and portraits for the whole cast.
TexturePtr CharacterAvatar(CharacterName name) {
    return LooksOf(name).avatar;
}

// Nothing is kept here: each call makes a new material and portrait, so a caller that shows one
// repeatedly should hold on to it.
TexturePtr RivalAvatar(TexturePtr suit) {
    const auto figure = [] {
        Shape whole;
        for (const Shape& part : RivalParts()) whole += part;
        return whole;
    };
    return Portrait(figure, SuitMaterial(std::move(suit)));
}

}  // namespace zv::content
