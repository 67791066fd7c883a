/*
 * Two saved marks, one for the story tutorial and one for the flag capture tutorial, each under
 * its own key: both read as not played until their setter saves a 1.
 */
#pragma once

#include "foundation/settings/saved_flag.h"

namespace zv::StoryTutorial::TutorialConstants {

inline constexpr SavedFlag kPlayed{"StoryTutorialPlayed"};
inline bool IsStoryTutorialPlayed() {
    return kPlayed.Get();
}
inline void SetStoryTutorialPlayed() {
    kPlayed.Set();
}

}  // namespace zv::StoryTutorial::TutorialConstants

namespace zv::Activity::FlagCapture::TutorialConstants {

inline constexpr SavedFlag kPlayed{"FlagCaptureActvityTutorial"};
inline bool IsFlagCaptureActvityTutorialPlayed() {
    return kPlayed.Get();
}
inline void SetFlagCaptureActvityTutorialPlayed() {
    kPlayed.Set();
}

}  // namespace zv::Activity::FlagCapture::TutorialConstants
