#include "content/scenes/tables.h"
#include "content/screens/loading_screen.h"

namespace zv::content {

using VantorUI::MenuState;

VantorUI::MenuTable UISceneMenus() {
    VantorUI::MenuTable menus;
    menus[MenuState::UI_LoadingScreen] = BuildLoadingScreen;
    return menus;
}

VantorUI::MenuTable LevelMenus() {
    VantorUI::MenuTable menus;
    return menus;
}

VantorUI::MenuTable TeamMatchMenus() {
    VantorUI::MenuTable menus;
    return menus;
}

void AddMenus(VantorUI::MenuTable menus) {
    NewObject("Menus")->Add<VantorUI::MenusHolder>()->menus = std::move(menus);
}

}  // namespace zv::content
