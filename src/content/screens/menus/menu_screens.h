#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// The templates of the menus and their popups, for the tables of content/scenes.
namespace zv::content {

Ref<Object> BuildHomeMenu();
Ref<Object> BuildModeSelectionMenu();
Ref<Object> BuildMissionSelectionMenu();

Ref<Object> BuildSettingsMenu();
Ref<Object> BuildPrivacyPolicyMenu();
Ref<Object> BuildExitMenu();
Ref<Object> BuildRateUsPopup();
Ref<Object> BuildActivityPopup();
Ref<Object> BuildUnlockedPopup();
Ref<Object> BuildLevelsUnlockedPopup();

/// For an activity while the running mode is one.
Ref<Object> BuildPauseMenu();
Ref<Object> BuildWinSplash();
Ref<Object> BuildDefeatSplash();
/// The activity summary when the activity was started from the home menu.
Ref<Object> BuildWinMenu();
Ref<Object> BuildDefeatMenu();
Ref<Object> BuildReviveMenu();
/// A strip for a cutscene to switch on, which types the text out and goes.
Ref<Object> BuildInstructionPanel(Ref<Object> parent);

}  // namespace zv::content
