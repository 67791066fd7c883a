#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

// Times are seconds and distances metres.
namespace zv::Kelvro {

/// Those from `standAndFight` on count as alerted.
NAMED_ENUM(FighterState, none, idle, idleButAlerted, patrol, standAndFight, keepCloseTo, maintainPosition, takeCover,
           takeDefenseCover, switchCover, retreatToCover, fightInCover, hideInCover, avoidAndFight, runAway,
           avoidGrenade, circle, assault, search, investigate, flee, call, process)

enum class AIStartMode { idle, patrol, alerted, searchAround, searchPosition, investigate };

struct AIStartSettings {
    /// An idle fighter walks back to where it was created.
    bool ReturnOnIdle = false;
    AIStartMode Mode = AIStartMode::patrol;
    /// What the last two modes go for.
    Vec3 Position;
};

/// The motor's `Speed` in each kind of state.
struct FighterSpeedSettings {
    bool Enabled = false;
    float Patrol = 1;
    float TakeCover = 1;
    float SwitchCover = 1;
    float RetreatToCover = 1;
    float Avoid = 1;
    float Circle = 1;
    float Assault = 1;
    float Search = 1;
    float Investigate = 1;
    float Flee = 1;
};

/// How far off a guess at a threat's position may be, growing with its distance.
struct AIApproximationSettings {
    float Min = 0;
    float Max = 10;
    float MinDistance = 5;
    float MaxDistance = 30;

    float Get(float distance) const { return Lerp(Min, Max, InverseLerp(MinDistance, MaxDistance, distance)); }
};

struct FighterRetreatSettings {
    /// A hit that leaves this much or less makes the fighter hide.
    float Health = 25;
    float HideDuration = 3;
};

/// How long a threat may stay unseen before the fighter goes to look.
struct FighterInvestigationWaitSettings {
    float WaitForCovered = 10;
    float WaitForUncovered = 10;
};

struct FighterGrenadeAvoidSettings {
    float ReactionTime = 1;
    float Duration = 2;
};

struct AIGrenadeSettings {
    int GrenadeCount = 1;
    float FirstCheckDelay = 5;
    /// After finding no good throw.
    float CheckInterval = 2;
    float Interval = 10;
    /// The farthest from the threat that a throw may land.
    float MaxRadius = 5;
    /// The nearest to a friend that it may land.
    float AvoidDistance = 8;
};

}  // namespace zv::Kelvro
