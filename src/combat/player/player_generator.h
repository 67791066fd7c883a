#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/util/lazy_template.h"

namespace zv::Characters {

struct CharacterPack {
    CharacterName characterName = CharacterName::OFF;
    LazyTemplate characterPrefab;
};

/// Marks a component of the player that a cutscene puppet keeps, such as the holder of its gun and grenades.
class PuppetPart {
public:
    virtual ~PuppetPart() = default;
};

/// Spawns the chosen character as the player of the running mode, and makes puppets for cutscenes.
class PlayerGenerator : public Behaviour<PlayerGenerator> {
public:
    /// The player, which is destroyed when it is replaced.
    Ref<Object> selectedCharacterHolder;
    /// Without the persistent managers, the character that is spawned.
    CharacterName selectedCharacterName = CharacterName::OFF;
    /// The first is the fallback.
    std::vector<CharacterPack> allPacks;
    bool initiallyGeneratedPlayer = false;

    /// Does nothing when the chosen character has been spawned already. The player starts switched off.
    void setupPlayer();

    /// A switched-off copy of the player's template that only looks like it: its root keeps an animator without a
    /// controller, and its `PuppetPart`s.
    Ref<Object> generateCharacterForCutscene();
    /// Of the first character when no pack has that name.
    Ref<Object> generateCharacterForCutscene(CharacterName characterName);

    static Ref<Component> CopyComponent(const Component& original, Object& destination) {
        return destination.AddCopy(original);
    }

    /// The character that `setupPlayer` spawns now: a trial one first.
    CharacterName selectPlayer() const;
    /// The first pack when none has that name; none without packs.
    CharacterPack* FindPack(CharacterName name);

private:
    CharacterPack* selectedCharacterPack() { return FindPack(selectedCharacterName); }
    static Ref<Object> Generate(CharacterPack* pack);
};

}  // namespace zv::Characters
