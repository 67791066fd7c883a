#pragma once

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

namespace zv::Vantor {
class ZavozOderNPCCustomization;
}

// What the balloon escape and the snake have in common.
namespace zv {

/// The base of a set piece's sound player.
class SetPieceSounds : public Component {
public:
    bool shouldPlaySounds = true;

protected:
    void Play(const Sound& clip) const;
};

/// Makes the copies of a set piece, and fits one to a beaten enemy. Without the scene's suits it does neither.
class SetPieceCreator : public Component {
public:
    /// The copy that was set up last.
    Ref<Object> holder;
    Ref<Vantor::ZavozOderNPCCustomization> custom;

    static void CopyTransformData(const Object& source, Object& destination, Vec3 velocity);

protected:
    bool FindSuits();
    /// A switched-off copy that has spent its first switch-on.
    Ref<Object> MakeSpare(Ref<Object> original);
};

/// The first of a pool that is switched off; empty when all are in use.
Ref<Object> FirstFree(const std::vector<Ref<Object>>& pool);

/// Holds up a cover level for a set piece: takes the HUD away, and has `standIn` take over the play camera's view.
void BeginCoverTransition(Object& standIn);

}  // namespace zv
