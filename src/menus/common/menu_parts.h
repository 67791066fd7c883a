#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv {
struct AdvertGoal;
}
namespace zv::ui {
class Image;
class Text;
}  // namespace zv::ui

// The small things that several menus are made of.
namespace zv::VantorUI {

/// Does nothing for a widget that the screen does without.
void Show(Ref<Object> widget, bool isShown);
/// Writes on the first text at or below the widget, if the screen has it.
void Write(Ref<Object> widget, std::string text);

bool IsTestingMode();

/// Counts one more advert towards the goal and shows the count. True for the advert that reaches it.
bool CountAdvert(const AdvertGoal& goal, Ref<Object> counter = {});
/// Tells the cutscenes which character is equipped.
void NoteSelectedCharacter();
/// Opens the play-time rewards, if they are due by themselves.
bool OfferPlayTimeRewards(Ref<Object> menu = {});

/// Sets the label's text and types it out in place, a letter every tenth of a second of real time.
Sequence TypeOut(Ref<ui::Text> label, std::string text);
/// Shows 0, 1, 2 and so on up to `total`, that many real milliseconds apart.
Sequence CountUp(Ref<ui::Text> label, int total, int milliseconds);

struct ActivityImage {
    Activity::ActivityState state{};
    Ref<Object> imgGameobject;
};

/// Shows that activity's picture, or else the first, and hides the rest.
void ShowActivityImage(const std::vector<ActivityImage>& images, Activity::ActivityState activity);

struct StarSprites {
    ui::Sprite Rated;
    ui::Sprite Unrated;
};

/// The five stars with which the player rates the game.
struct StarRating {
    StarSprites sprites;
    std::vector<Ref<ui::Image>> Stars;
    /// Draws the eye to the stars until one is tapped.
    Ref<Component> PanelAnimator;

    /// Lights that many and reports it. True for a good rating, after which the game never asks again.
    bool Rate(int starCount) const;
};

/// Keeps a live model of the equipped character and weapon on its object.
class SelectedHeroDisplay : public Behaviour<SelectedHeroDisplay> {
public:
    /// Builds the model under the parent that it is given.
    std::function<void(Ref<Object>, CharacterName, WEAPONMESH)> build;

private:
    void OnUpdate() override;

    Ref<Object> model_;
    std::pair<CharacterName, WEAPONMESH> shown_;
};

}  // namespace zv::VantorUI
