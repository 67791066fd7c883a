#pragma once

#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/screens/screen_kinds.h"
#include "foundation/util/lazy_template.h"

namespace zv::VantorUI {

using MenuTable = std::map<MenuState, LazyTemplate>;

/// The menus that can be opened in its scene.
class MenusHolder : public Behaviour<MenusHolder> {
public:
    MenuTable menus;
};

/// An open menu.
struct MenuInfo {
    MenuState menuState = MenuState::None;
    Ref<Object> menu;
};

/// Moves the player between scenes and menus, and lives for the whole run. Opening a menu leaves the others open: a
/// menu closes by switching its object off, and its controller then calls `DestroyMenu`. The functions do nothing while
/// there is no manager.
class SceneAndMenuManager : public Behaviour<SceneAndMenuManager> {
public:
    static inline Ref<SceneAndMenuManager> instance;

    /// The next start canvas opens `menuStateToOpen` without the loading screen.
    bool shouldChangeStartingCanvas = false;
    /// The next full loading screen opens `sceneToOpen`.
    bool isSceneChangeRequestedAfterLoadingScreen = false;
    bool isUISceneLoaded = false;
    MenuState currentMenu = MenuState::UI_Home;
    MenuState previousMenu = MenuState::UI_Home;
    GameScene currentScene = GameScene::UIScene;
    GameScene previousScene = GameScene::UIScene;
    /// Who opened those two menus: `UI_Home`, `Story_Gift`, or `None` once it has been acted on.
    MenuState weaponsMenuCaller = MenuState::None;
    MenuState charactersMenuCaller = MenuState::None;
    /// In the order they were opened.
    std::vector<MenuInfo> menusClones;
    MenuState menuStateToOpen = MenuState::UI_Home;
    GameScene sceneToOpen = GameScene::UIScene;

    /// The menu's own start-up runs inside this call. One that the scene does not have leads home.
    static void OpenMenu(MenuState state);
    static void OpenLastToldMenu();
    static void OpenMenuAfterLoadingScreen(MenuState state);
    /// Destroys the first open menu of that state.
    static void DestroyMenu(MenuState state);
    static bool IsMenuEnabled(MenuState state);

    static void OpenScene(GameScene scene);
    /// From a level this goes by way of "UIScene", which has the loading screen.
    static void OpenSceneAfterLoadingScreen(GameScene scene);
    static void OpenLastToldScene();
    /// Within "UIScene" the menu opens at once, whatever the flag says.
    static void OpenUISceneWithState(MenuState menuState, bool shouldDisplayAfterLoadingScreen);

private:
    void OnCreate() override;
    Ref<Object> FindTemplate(MenuState state);
    void Load(GameScene scene);
    void LeaveFor(GameScene scene);

    Ref<MenusHolder> menusHolder_;
};

/// Decides what "UIScene" shows first.
class StartCanvasController : public Behaviour<StartCanvasController> {
private:
    void OnCreate() override;
};

}  // namespace zv::VantorUI
