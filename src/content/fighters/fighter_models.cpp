#include "content/fighters/fighter_models.h"

#include <array>
#include <set>
#include <unordered_map>

#include "combat/looks/far_body.h"
#include "combat/looks/male_character_customization.h"

#include "content/fighters/cast.h"
#include "content/fighters/wardrobe.h"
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
/// A rival far away is drawn with its corners this close welded together, in metres.
constexpr float kFarWeld = 0.08f;

/// Shaded apart from the body and more lightly, to keep the face bright.
Shape Worn(const Shape& head) {
    return On(Bone::Head, head.Shaded(kShadeReach / 2, kShadeStrength / 2).Scaled(kHeadScale).At(kHeadCentre));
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

std::vector<Shape> RivalParts() {
    const Physique physique;
    std::vector<Shape> parts{Worn(RivalHead())};
    for (const Shape& part : {Trunk(physique) + PodPack(physique), Arms(physique), Legs(physique)})
        parts.push_back(part.Shaded(kShadeReach, kShadeStrength));
    return parts;
}

/// Welds the corners that lie in one cube of `cell` metres, where they follow the same bones, show about the same
/// spot of the suit and face about the same way; the triangles that this flattens go. Corners that are welded apart
/// all move to the middle of their cube, so no gap opens between them.
Shape Welded(const Shape& shape, float cell) {
    struct Weld {
        ShapeVertex sum;
        int count = 0;
        std::uint32_t index = 0;
    };
    const auto cubeOf = [cell](Vec3 p) { return glm::ivec3(glm::floor(p / cell)); };
    const auto keyOf = [](glm::ivec3 cube) {
        return (static_cast<std::int64_t>(cube.x & 0xfffff) << 40) |
               (static_cast<std::int64_t>(cube.y & 0xfffff) << 20) | (cube.z & 0xfffff);
    };
    std::unordered_map<std::int64_t, std::pair<Vec3, int>> middles;
    for (const ShapeVertex& vertex : shape.vertices) {
        auto& [sum, count] = middles[keyOf(cubeOf(vertex.position))];
        sum += vertex.position;
        ++count;
    }
    std::unordered_map<std::int64_t, std::vector<Weld>> cubes;
    std::vector<std::pair<std::int64_t, std::size_t>> weldOf;
    for (const ShapeVertex& vertex : shape.vertices) {
        const std::int64_t key = keyOf(cubeOf(vertex.position));
        std::vector<Weld>& welds = cubes[key];
        const auto fits = [&](const Weld& weld) {
            const ShapeVertex& first = weld.sum;
            return weld.count > 0 && first.bone == vertex.bone && first.nextBone == vertex.nextBone &&
                   Dot(Normalized(first.normal), vertex.normal) > 0.3f &&
                   Length(first.uv / static_cast<float>(weld.count) - vertex.uv) < 0.12f;
        };
        auto found = std::ranges::find_if(welds, fits);
        if (found == welds.end()) {
            welds.push_back({vertex, 0});
            welds.back().sum.uv = {};
            welds.back().sum.normal = {};
            welds.back().sum.color = Color(0, 0, 0, 0);
            welds.back().sum.blend = 0;
            found = welds.end() - 1;
        }
        found->sum.normal += vertex.normal;
        found->sum.uv += vertex.uv;
        found->sum.color = found->sum.color + vertex.color;
        found->sum.blend += vertex.blend;
        ++found->count;
        weldOf.emplace_back(key, static_cast<std::size_t>(found - welds.begin()));
    }
    Shape welded;
    for (auto& [key, welds] : cubes) {
        const auto& [sum, count] = middles[key];
        for (Weld& weld : welds) {
            const float share = 1.0f / static_cast<float>(weld.count);
            ShapeVertex vertex = weld.sum;
            vertex.position = sum / static_cast<float>(count);
            vertex.normal = Normalized(weld.sum.normal);
            vertex.uv = weld.sum.uv * share;
            vertex.color = weld.sum.color * share;
            vertex.blend = weld.sum.blend * share;
            weld.index = static_cast<std::uint32_t>(welded.vertices.size());
            welded.vertices.push_back(vertex);
        }
    }
    std::set<std::array<std::uint32_t, 3>> kept;
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        std::array<std::uint32_t, 3> corners;
        for (int k = 0; k < 3; ++k) {
            const auto& [key, weld] = weldOf[shape.indices[i + k]];
            corners[k] = cubes[key][weld].index;
        }
        const Vec3 a = welded.vertices[corners[0]].position, b = welded.vertices[corners[1]].position,
                   c = welded.vertices[corners[2]].position;
        if (SquaredLength(Cross(b - a, c - a)) < 1e-12f) continue;
        std::array<std::uint32_t, 3> turned = corners;
        std::rotate(turned.begin(), std::ranges::min_element(turned), turned.end());
        if (kept.insert(turned).second) welded.indices.insert(welded.indices.end(), corners.begin(), corners.end());
    }
    return welded;
}

MeshPtr Skinned(const Shape& shape) {
    std::vector<Vec3> joints;
    for (int bone = 0; bone < kBoneCount; ++bone) joints.push_back(BindPosition(static_cast<Bone>(bone)));
    return ToSkinnedMesh(shape, joints);
}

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
    const Character* character;
    MaterialPtr material;
    TexturePtr avatar;
    MeshPtr mesh;
    /// A male model's gear, apart from `mesh`.
    std::vector<PieceMesh> pieces;
};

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
    looks.mesh = Skinned(Worn(character.head()) + Dressed(body));
}

/// Shows what the character wears, and its own piece, through the dresser that every male model has.
void AddDresser(Object& root, const Looks& looks) {
    Vantor::MaleCharacterPack pack{.bodyTexture = looks.material->texture,
                                   .propName = std::string(looks.character->prop)};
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
    if (!looks.mesh) Prepare(looks);
    const Rig rig = BuildRig(*root);
    AddSkin(root, rig, "Body", looks.mesh, looks.material);
    for (const PieceMesh& piece : looks.pieces) AddSkin(root, rig, piece.name, piece.mesh, looks.material);
    if (looks.character->male) AddDresser(*root, looks);
}

void BuildRivalModel(Ref<Object> root) {
    static const std::vector<MeshPtr> kMeshes = [] {
        std::vector<MeshPtr> meshes;
        for (const Shape& part : RivalParts()) meshes.push_back(Skinned(part));
        return meshes;
    }();
    static const MeshPtr kFarMesh = [] {
        const CoarseDetail coarse;
        Shape whole;
        for (const Shape& part : RivalParts()) whole += part;
        return Skinned(Welded(whole, kFarWeld));
    }();
    const Rig rig = BuildRig(*root);
    const MaterialPtr material = SuitMaterial(RivalSuits().front());
    Vantor::FarBody& far = *root->Add<Vantor::FarBody>();
    for (std::size_t i = 0; i < kMeshes.size(); ++i)
        far.parts.push_back(AddSkin(root, rig, "NPCBODY" + std::to_string(i + 1), kMeshes[i], material));
    far.body = AddSkin(root, rig, "NPCFAR", kFarMesh, material);
    far.body->SetEnabled(false);
}

std::vector<TexturePtr> RivalSuits() {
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

TexturePtr CharacterAvatar(CharacterName name) {
    return LooksOf(name).avatar;
}

TexturePtr RivalAvatar(TexturePtr suit) {
    const auto figure = [] {
        Shape whole;
        for (const Shape& part : RivalParts()) whole += part;
        return whole;
    };
    return Portrait(figure, SuitMaterial(std::move(suit)));
}

}  // namespace zv::content
