/*
 * Gathers helpers that several menus call: showing and writing widgets, counting adverts,
 * animating text, rating with stars and displaying the equipped hero. Most work at once and keep
 * nothing. TypeOut and CountUp run on as sequences, and SelectedHeroDisplay compares the selection
 * with its last one in each update.
 */
#include "menus/common/menu_parts.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/effects/type_writer.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/settings/game_constants.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::VantorUI {
namespace {

constexpr int kMillisecondsPerLetter = 100;
constexpr int kGoodRating = 4;

}  // namespace

void Show(Ref<Object> widget, bool isShown) {
    if (widget) widget->SetActive(isShown);
}

void Write(Ref<Object> widget, std::string text) {
    // A widget that is given must have a text at or below it, though that text may be switched
    // off.
    if (widget) widget->GetInTree<ui::Text>(Inactive::Include)->text = std::move(text);
}

bool IsTestingMode() {
    return World::current().settings().testing;
}

bool CountAdvert(const AdvertGoal& goal, Ref<Object> counter) {
    // Counted before the label is written, so that the label includes this advert.
    goal.Increment();
    Write(counter, goal.LabelText());
    return goal.IsReached();
}

void NoteSelectedCharacter() {
    Characters::CharacterConstant::selectedCharacterState =
        DataHolder::instance->characterInventory->GetSelectedCharacter()->characterState;
}

bool OfferPlayTimeRewards(Ref<Object> menu) {
    if (!DataHolder::ShouldDislpayGameplayTimeRewardPopup()) return false;
    // Set before the popup is opened, and only on this path, to tell it from one that the player
    // asked for.
    DataHolder::instance->isGameplayTimeMenuCalledAutomatically = true;
    PopupsManager::DisplayPopup(PopupStates::GameplayTimeReward, menu);
    return true;
}

Sequence TypeOut(Ref<ui::Text> label, std::string text) {
    label->text = std::move(text);
    // Twelve letters take 1.2 seconds.
    co_await TypeLetters(label, kMillisecondsPerLetter);
}

Sequence CountUp(Ref<ui::Text> label, int total, int milliseconds) {
    for (int count = 0; count <= total; ++count) {
        // The wait also comes before the 0, so a total of 3 at 100 ms takes four waits, 400 ms. A
        // negative total shows nothing.
        co_await Milliseconds(milliseconds);
        // Checked at each step, since the label may go during a wait.
        if (label) label->text = std::to_string(count);
    }
}

// The list must not be empty, because its first picture is the fallback.
void ShowActivityImage(const std::vector<ActivityImage>& images, Activity::ActivityState activity) {
    for (const ActivityImage& image : images) image.imgGameobject->SetActive(false);
    const auto match = std::ranges::find(images, activity, &ActivityImage::state);
    (match == images.end() ? images.front() : *match).imgGameobject->SetActive(true);
}

bool StarRating::Rate(int starCount) const {
    PanelAnimator->SetEnabled(false);
    // A rating of 3 lights indices 0 to 2 and leaves 3 and 4 unlit.
    for (int i = 0; i < std::ssize(Stars); ++i) Stars[i]->sprite = i < starCount ? sprites.Rated : sprites.Unrated;
    RurevurozEvadiziza::SendRateUsAnalytics(starCount);
    // Every rating is reported, but one below 4 leaves the flag unset.
    if (starCount < kGoodRating) return false;
    GameConstants::SetHasUserRatedApp(true);
    return true;
}

void SelectedHeroDisplay::OnUpdate() {
    const DataHolder& hub = *DataHolder::instance;
    const std::pair selected{hub.characterInventory->GetSelectedCharacter()->characterState,
                             hub.weaponInventory->GetSelectedWeapon()->weaponType};
    // The model is tested too, because before the first build shown_ holds mere defaults that
    // could equal the selection.
    if (model_ && selected == shown_) return;
    shown_ = selected;
    Destroy(model_);
    model_ = NewTemplate("Hero");
    build(model_, selected.first, selected.second);
    model_->SetParent(object(), Keep::LocalPose);
}

}  // namespace zv::VantorUI
