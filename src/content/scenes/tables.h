#pragma once

#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"

// Which builder makes which menu, popup and named template. Each is a line in a table, and is built when first needed.
// A builder returns a `NewTemplate` tree, such as the root of `theme::Screen`.

namespace zv::content {

VantorUI::MenuTable UISceneMenus();
/// Pause, splashes, results and revive. The pause and win menus take their activity forms by themselves.
VantorUI::MenuTable LevelMenus();
VantorUI::MenuTable TeamMatchMenus();
VantorUI::PopupTable GamePopups();
/// What code loads by name, and the `levelHolder` of each level in content/campaign.
void DefineTemplates();

/// Gives the scene that is being built its menus.
void AddMenus(VantorUI::MenuTable menus);

}  // namespace zv::content
