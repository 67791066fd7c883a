// The way to play the tutorial.

#include "drive/driver/autoplay.h"
#include "story/tutorial/tutorial_manager.h"

namespace zv::drive {
namespace {

using StoryTutorial::TutorialManager;
using StoryTutorial::TutorialStates;

// It keeps no state: the tutorial's own state picks the move afresh each frame.
class Pupil : public PlayStyle {
public:
    bool Suits() const override {
        return TutorialManager::instance && TutorialManager::instance->tutorialState != TutorialStates::Off;
    }

    void Play(Thumbs& thumbs, Object&) override {
        const TutorialManager& tutorial = *TutorialManager::instance;
        switch (tutorial.tutorialState) {
            case TutorialStates::MoveTutorial:
            case TutorialStates::MoveDestination: return thumbs.Tilt({0, 1});
            // Looks a little above the destination; the angle that is still left to turn is not
            // needed here.
            case TutorialStates::SwipeTutorial: thumbs.AimAt(tutorial.EndDestination->position() + kUp); return;
            // Every state not named above gets the trigger; `Suits` has already ruled out `Off`.
            default: return thumbs.Hold("Fire");
        }
    }
};

}  // namespace

std::unique_ptr<PlayStyle> MakePupil() {
    return std::make_unique<Pupil>();
}

}  // namespace zv::drive
