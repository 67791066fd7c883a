#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/rig/rig.h"
#include "engine/render/texture.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "gallery/gallery.h"

namespace zv::gallery {
namespace {

using namespace content;

std::vector<CharacterName> Characters() {
    std::vector<CharacterName> names = AllValues<CharacterName>();
    std::erase(names, CharacterName::OFF);
    return names;
}

Ref<Object> Standing(Ref<Object> figure) {
    FindBone(*figure, Bone::RightArm)->SetLocalRotation(Euler(0, 0, -62));
    FindBone(*figure, Bone::LeftArm)->SetLocalRotation(Euler(0, 0, 62));
    FindBone(*figure, Bone::RightForeArm)->SetLocalRotation(Euler(0, -40, 0));
    FindBone(*figure, Bone::LeftForeArm)->SetLocalRotation(Euler(0, 40, 0));
    return figure;
}

Ref<Object> Character(CharacterName name) {
    const Ref<Object> figure = NewObject("Character");
    BuildCharacterModel(name, figure);
    return Standing(figure);
}

Bitmap FullLength(Studio& studio, float yaw, float pitch) {
    constexpr Size kCell{280, 460};
    studio.Frame(Bounds::Around({0, 1.08f, 0}, {0.5f, 2.1f, 0.5f}), kCell, yaw, pitch);
    return studio.Shoot(kCell);
}

/// A picture at its own size, on a dark card.
Bitmap OnCard(Studio& studio, const TexturePtr& picture) {
    const Vec2 size(picture->size());
    const MaterialPtr ink = NewMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .texture = picture});
    const Ref<Object> card = AddShape({}, "Picture", Card(size / size.y), ink);
    AddShape(card, "Card", Card({9, 9}).Painted(0x34407f), NewMaterial({.shading = Shading::Unlit}), kForward);
    studio.Look(kForward * -0.5f, {}, 90);
    Bitmap shot = studio.Shoot(picture->size());
    DestroyNow(card);
    return shot;
}

}  // namespace

GALLERY_SHEET(fighters) {
    studio.AddFloor();
    std::vector<Bitmap> fronts, backs, faces;
    for (const CharacterName name : Characters()) {
        const Ref<Object> figure = Character(name);
        figure->SetRotation(Euler(0, 180, 0));
        fronts.push_back(FullLength(studio, 200, 6));
        studio.Frame(Bounds::Around({0, 1.68f, 0}, {0.5f, 0.8f, 0.5f}), {380, 380}, 205, 4);
        faces.push_back(studio.Shoot({380, 380}));
        figure->SetRotation(Euler(0, 0, 0));
        backs.push_back(FullLength(studio, 200, 16));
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
    Standing(rival)->SetRotation(Euler(0, 180, 0));
    std::vector<TexturePtr> suits = RivalSuits();
    suits.insert(suits.end(), {RedTeamSuit(), GreenTeamSuit()});
    std::vector<Bitmap> shots;
    for (const TexturePtr& suit : suits) {
        const MaterialPtr material = NewMaterialOfShader(kUnlitTextureShader);
        material->texture = suit;
        SetMaterialOfTree(*rival, material);
        shots.push_back(FullLength(studio, 160 + 10.0f * shots.size(), 6));
    }
    studio.Save(Grid(shots, 5));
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

GALLERY_SHEET(icons) {
    std::vector<Bitmap> avatars, icons;
    for (const CharacterName name : Characters()) avatars.push_back(OnCard(studio, CharacterAvatar(name)));
    for (const TexturePtr& suit : {RedTeamSuit(), GreenTeamSuit()}) avatars.push_back(OnCard(studio, RivalAvatar(suit)));
    for (const WEAPONMESH kind : GunKinds()) icons.push_back(OnCard(studio, GunIcon(kind)));
    studio.Save(Grid(avatars, 6), "avatars");
    studio.Save(Grid(icons, 5), "guns");
}

}  // namespace zv::gallery
