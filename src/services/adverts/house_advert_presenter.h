#pragma once

#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/platform/outside/advert_network.h"
#include "foundation/util/lazy_template.h"

namespace zv::ui {
class Frame;
class Image;
class Text;
}  // namespace zv::ui

namespace zv {

/// Keeps a screen up for each advert that `HouseAdverts` is showing, across scenes.
class HouseAdvertPresenter : public Behaviour<HouseAdvertPresenter> {
public:
    std::map<AdvertFormat, LazyTemplate> screens;

private:
    void OnLateUpdate() override;

    std::map<AdvertFormat, Ref<Object>> open_;
};

/// A banner or rectangle, which goes where its unit says and steps out of sight of any control that it would cover.
class HouseAdvertStrip : public Behaviour<HouseAdvertStrip> {
public:
    AdvertFormat format = AdvertFormat::Banner;
    Ref<ui::Frame> strip;
    Ref<ui::Image> background;
    /// Switched off; each advert of this format shows the next.
    std::vector<Ref<Object>> posters;
    /// From the edges of the screen.
    float margin = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// A full-screen advert. It closes as watched when its time is up, and as not watched when the player closes it.
class HouseAdvertScreen : public Behaviour<HouseAdvertScreen> {
public:
    float seconds = 5;
    /// Switched off; each full-screen advert shows the next.
    std::vector<Ref<Object>> posters;
    Ref<ui::Text> lblCountdown;
    Ref<ui::Image> dial;

    void btnCloseAdvertOnClick();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowTimeLeft();

    float secondsLeft_ = 0;
};

/// Shows `form` while the `ConsentForm` is open, and passes on the player's answer.
class ConsentFormScreen : public Behaviour<ConsentFormScreen> {
public:
    Ref<Object> form;

    void btnAcceptOnClick();
    void btnDeclineOnClick();

private:
    void OnUpdate() override;
};

}  // namespace zv
