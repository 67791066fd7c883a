#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
class Image;
class Text;
}  // namespace zv::ui

namespace zv::VantorUI {

/// Fills a bar and then opens the scene or menu that was asked for. As a menu it also shows a tip, and is where the
/// interstitial between two levels appears.
class LoadingScreenController : public Behaviour<LoadingScreenController> {
public:
    Ref<ui::Image> imgLoadingBar;
    Ref<ui::Text> txtPercentage;
    Ref<ui::Text> lblTip;
    /// It is the first loading screen, a scene of its own that leads to the home menu.
    bool isFromLoadingScene = false;

private:
    static constexpr float kStartAmount = -7;

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ShowNextTip();
    void ShowProgress();
    void HandOver();

    float currentAmount_ = kStartAmount;
    float speed_ = 0;
    bool isSceneOrMenuShiftCalled_ = false;
};

}  // namespace zv::VantorUI
