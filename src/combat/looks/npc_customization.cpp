/*
 * Chooses a suit texture by episode, weapon or team and paints it on an enemy's body meshes. The
 * choices pass through `Dress`, which remembers the texture, to `WearSuit`, which notes it on the
 * character itself before painting. `copySuit` later reads that note to give another object the
 * same look, so the origin must have been dressed first.
 */
#include "combat/looks/npc_customization.h"

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "foundation/campaign/episode.h"
#include "foundation/data_holder.h"

namespace zv::Vantor {
namespace {

// One material for the whole suit, so that the pieces are drawn together.
void PutOn(const Object& character, const TexturePtr& suit) {
    // Each call makes a new material, so dressing one character leaves the others as they are.
    const MaterialPtr material = NewMaterialOfShader(kUnlitTextureShader, "NPCBODY");
    material->texture = suit;
    for (const char* name : {"NPCBODY1", "NPCBODY2", "NPCBODY3", "NPCBODY4"}) {
        const Ref<Object> part = character.FindDescendant(name);
        if (const Ref<SkinnedModel> model = part ? part->Get<SkinnedModel>() : nullptr) model->material = material;
    }
}

}  // namespace

void WearSuit(Object& character, const TexturePtr& suit) {
    character.GetOrAdd<CharacterSuitHolder>()->currentSuitTexture = suit;
    PutOn(character, suit);
}

const ZavozoderNpcSuit* ZavozOderNPCCustomization::currentPack() {
    // Without a `DataHolder` the episode keeps its last value.
    if (DataHolder::instance) currentEpisode = LevelSystem::Episode::Environment_RemoteConfig_Link_no();
    if (packs.empty()) return nullptr;
    const auto found = std::ranges::find(packs, currentEpisode, &ZavozoderNpcSuit::episodeNo);
    // The pointer leads into `packs`, so it holds only until that vector changes.
    return found == packs.end() ? &packs.front() : &*found;
}

void ZavozOderNPCCustomization::setupNpcTexture(Object& targetObject) {
    const ZavozoderNpcSuit* pack = currentPack();
    if (pack && !pack->suits.empty()) Dress(targetObject, Random().Pick(pack->suits));
}

void ZavozOderNPCCustomization::setupNpcTexture(Object& targetObject, WEAPONMESH targetWeapon) {
    if (weaponPacks.empty()) return setupNpcTexture(targetObject);
    const auto found = std::ranges::find(weaponPacks, targetWeapon, &ZavozoderNpcWeaponSuit::weapon);
    Dress(targetObject, (found == weaponPacks.end() ? weaponPacks.front() : *found).suit);
}

void ZavozOderNPCCustomization::setupMultiplayerNpcTexture(Object& targetObject, TEAM team) {
    // Any team but RED gets the green suit.
    Dress(targetObject, team == TEAM::RED ? currentRedTeam : currentGreenTeam);
}

void ZavozOderNPCCustomization::copySuit(const Object& originObject, Object& targetObject) {
    const Ref<CharacterSuitHolder> holder = originObject.Get<CharacterSuitHolder>();
    if (!holder) return;
    ragdolTexture = holder->currentSuitTexture;
    // This paints without a `CharacterSuitHolder`; a caller whose target is to be copied in turn
    // must add one.
    PutOn(targetObject, ragdolTexture);
}

void ZavozOderNPCCustomization::Dress(Object& character, const TexturePtr& suit) {
    lastTexture = suit;
    WearSuit(character, suit);
}

}  // namespace zv::Vantor
