/*
 * Draws the built-in adverts and the consent form, following the state of `HouseAdverts` and
 * `ConsentForm` by asking for it every frame. The presenter creates and destroys the advert
 * screens; a full-screen one only reports its end through `Close`, and the presenter removes it
 * once `IsShowing` turns false.
 */
#include "services/adverts/house_advert_presenter.h"

#include "engine/platform/outside/consent_form.h"
#include "engine/platform/outside/house_adverts.h"
#include "engine/ui/image.h"
#include "engine/ui/queries.h"
#include "engine/ui/text.h"

namespace zv {
namespace {

Global<std::map<AdvertFormat, std::size_t>> postersShown;

void ShowNextPoster(AdvertFormat format, const std::vector<Ref<Object>>& posters) {
    // The count belongs to the format, not to one screen, so the rotation carries on when a screen
    // is created anew. With three posters the fourth advert has count 3, and 3 % 3 shows the first
    // again.
    if (!posters.empty()) posters[(*postersShown)[format]++ % posters.size()]->SetActive(true);
}

bool CoversControl(const Rect& area) {
    return std::ranges::any_of(ui::VisibleControls(), [&](const ui::ControlInfo& control) {
        // A button as large as the screen can be tapped anywhere else.
        const bool isBackdrop = control.rect.size().x >= static_cast<float>(ScreenSize().x) / 2;
        return control.reachable && !isBackdrop && ui::HasArea(ui::Overlap(area, control.rect));
    });
}

}  // namespace

void HouseAdvertPresenter::OnLateUpdate() {
    for (auto& [format, screen] : screens) {
        Ref<Object>& open = open_[format];
        if (!Use<HouseAdverts>().IsShowing(format)) {
            Destroy(std::exchange(open, {}));
        } else if (!open) {
            open = Instantiate(screen.Get());
            KeepAcrossScenes(open);
        }
    }
}

void HouseAdvertStrip::OnEnable() {
    const AdvertUnit& unit = Use<HouseAdverts>().UnitOf(format);
    // Pushes the strip inwards from whichever edge it sits on. With the centre at 0.5, a position
    // of 0 gives +margin, 1 gives -margin and 0.5 gives no shift.
    strip->Pin(unit.position, (ui::kCentre - unit.position) * 2.0f * margin);
    ShowNextPoster(format, posters);
    if (format != AdvertFormat::Banner) return;
    background->color = unit.background;
    if (unit.isAdaptive || unit.width >= ScreenSize().x) {
        strip->anchorMin.x = 0;
        strip->anchorMax.x = 1;
        strip->size.x = 0;
    }
}

void HouseAdvertStrip::OnUpdate() {
    // Only made transparent, since switching the object off would end these updates and it could
    // not return.
    strip->opacity = CoversControl(strip->ScreenRect()) ? 0 : 1;
}

void HouseAdvertScreen::OnEnable() {
    ShowNextPoster(AdvertFormat::Interstitial, posters);
    secondsLeft_ = seconds;
    ShowTimeLeft();
}

void HouseAdvertScreen::OnUpdate() {
    // Real time, so the countdown runs even while the game is stopped.
    secondsLeft_ -= Time::realDelta();
    ShowTimeLeft();
    if (secondsLeft_ <= 0) Use<HouseAdverts>().Close(true);
}

void HouseAdvertScreen::ShowTimeLeft() {
    // Rounds up, so 4.2 seconds read as 5 and 0 appears only at the end.
    lblCountdown->text = std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft_, 0.0f))));
    dial->SetFill(secondsLeft_ / seconds);
}

void HouseAdvertScreen::btnCloseAdvertOnClick() {
    Use<HouseAdverts>().Close(false);
}

void ConsentFormScreen::OnUpdate() {
    form->SetActive(Use<ConsentForm>().isOpen());
}
void ConsentFormScreen::btnAcceptOnClick() {
    Use<ConsentForm>().Answer(true);
}
void ConsentFormScreen::btnDeclineOnClick() {
    Use<ConsentForm>().Answer(false);
}

}  // namespace zv
