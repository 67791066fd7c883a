/*
 * Shows the home menu by switching its template on before copying it, keeps the copy under its
 * state, and loads the scene named in `sceneName`.
 */
#include "foundation/screens/simple_switchers.h"

#include "engine/core/scenes.h"

namespace zv::VantorUI {

void MenusManager::OnCreate() {
    KeepAcrossScenes(object());
    instance = this;
}

void MenusManager::DisplayMenu(MenuStates state) {
    if (state != MenuStates::Home) return;
    menus[state]->SetActive(true);
    menusClones[state] = Instantiate(menus[state]);
}

void LoadSceneManager::LoadScene() {
    Scenes::Load(sceneName);
}

}  // namespace zv::VantorUI
