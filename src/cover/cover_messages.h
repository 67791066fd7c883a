#pragma once

#include "kit/actors/ai_messages.h"

namespace zv::Kelvro {
class Cover;
}

// What the parts of a cover level's fighters say to each other, besides the kit's vocabulary.
namespace zv::Kelvro::Msg {

// A rival on a route moves on these alone, so that its brain cannot lead it astray.
inline constexpr Message<Vec3> ToWalkToSpecifically{"ToWalkToSpecifically"};
inline constexpr Message<Vec3> ToRunToSpecifically{"ToRunToSpecifically"};
inline constexpr Message<Vec3> ToSprintToSpecifically{"ToSprintToSpecifically"};
inline constexpr Message<Vec3> ToWalkInDirectionSpecifically{"ToWalkInDirectionSpecifically"};
inline constexpr Message<Vec3> ToRunInDirectionSpecifically{"ToRunInDirectionSpecifically"};
inline constexpr Message<Vec3> ToSprintInDirectionSpecifically{"ToSprintInDirectionSpecifically"};
inline constexpr Message<Vec3> ToWalkFromSpecifically{"ToWalkFromSpecifically"};
inline constexpr Message<Vec3> ToRunFromSpecifically{"ToRunFromSpecifically"};
inline constexpr Message<Vec3> ToSprintFromSpecifically{"ToSprintFromSpecifically"};
inline constexpr Message<Vec3> ToKeepSprintingFromSpecifically{"ToKeepSprintingFromSpecifically"};
inline constexpr Message<Vec3> ToCircleSpecifically{"ToCircleSpecifically"};
inline constexpr Message<> ToStopMovingSpecifically{"ToStopMovingSpecifically"};

// These two name the cover that the next search is to take.
inline constexpr Message<Ref<Cover>> ToTakeCoverForWayPoint{"ToTakeCoverForWayPoint"};
inline constexpr Message<> ToTakeLastToldCoverForWayPoint{"ToTakeLastToldCoverForWayPoint"};
inline constexpr Message<> ToTakeCoverSpecificallyTold{"ToTakeCoverSpecificallyTold"};
inline constexpr Message<> ToLeaveCoverSpecifically{"ToLeaveCoverSpecifically"};
inline constexpr Message<Vec3> ToMoveToSpecificpoint{"ToMoveToSpecificpoint"};

inline constexpr Message<> ToStartPatroling{"ToStartPatroling"};
inline constexpr Message<> ToMoveToNextPoint{"ToMoveToNextPoint"};

}  // namespace zv::Kelvro::Msg
