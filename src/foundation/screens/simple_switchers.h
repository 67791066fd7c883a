#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"

// Plain ways to show a menu and to change scene, for test scenes that do without `SceneAndMenuManager`.

namespace zv::VantorUI {

NAMED_ENUM(MenuStates, Home, Exit, Settings, PauseStory, PauseMultiplayer, ModeSelection, MissionSelection,
           WeaponSelection)

using MenusPrefabs = std::map<MenuStates, Ref<Object>>;

class MenusManager : public Behaviour<MenusManager> {
public:
    static inline Ref<MenusManager> instance;

    MenusPrefabs menus;
    MenusPrefabs menusClones;

    /// Only the home menu is opened this way.
    void DisplayMenu(MenuStates state);
    void DestroyMenu(MenuStates state) { Destroy(menusClones[state]); }

private:
    void OnCreate() override;
};

/// Loads a scene some time after it starts.
class LoadSceneManager : public Behaviour<LoadSceneManager> {
public:
    float delay = 3;
    std::string sceneName = "MainMenu";

private:
    void OnStart() override { CallAfter(delay, &LoadSceneManager::LoadScene); }
    void LoadScene();
};

}  // namespace zv::VantorUI
