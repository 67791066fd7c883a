#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"
#include "foundation/catalogue/weapon_kinds.h"
#include "foundation/modes/mode_manager.h"

namespace zv::Vantor {

/// The suit that was last put on its character.
class CharacterSuitHolder : public Behaviour<CharacterSuitHolder> {
public:
    TexturePtr currentSuitTexture;
};

/// Puts the suit on a rival's four meshes, and notes it in a `CharacterSuitHolder`.
void WearSuit(Object& character, const TexturePtr& suit);

struct ZavozoderNpcSuit {
    /// The environment that it serves.
    int episodeNo = 0;
    std::vector<TexturePtr> suits;
};

struct ZavozoderNpcWeaponSuit {
    WEAPONMESH weapon = WEAPONMESH::RIFLE;
    TexturePtr suit;
};

/// Dresses enemies: a suit is one texture on the meshes "NPCBODY1" to "NPCBODY4". The first pack is the fallback.
class ZavozOderNPCCustomization : public Behaviour<ZavozOderNPCCustomization> {
public:
    std::vector<ZavozoderNpcSuit> packs;
    std::vector<ZavozoderNpcWeaponSuit> weaponPacks;
    TexturePtr currentRedTeam;
    TexturePtr currentGreenTeam;

    int currentEpisode = 0;
    /// The suits chosen and copied last.
    TexturePtr lastTexture;
    TexturePtr ragdolTexture;

    /// A random suit of the current episode.
    void setupNpcTexture(Object& targetObject);
    /// The suit that goes with that weapon; without weapon packs, one of the episode.
    void setupNpcTexture(Object& targetObject, WEAPONMESH targetWeapon);
    void setupMultiplayerNpcTexture(Object& targetObject, TEAM team);
    /// Does nothing when the origin never got a suit.
    void copySuit(const Object& originObject, Object& targetObject);

private:
    void OnEnable() override { currentPack(); }
    const ZavozoderNpcSuit* currentPack();
    void Dress(Object& character, const TexturePtr& suit);
};

}  // namespace zv::Vantor
