/*
 * Opens and closes menus as copies of templates and switches scenes, recording the current and
 * previous of each. A request that goes through a loading screen stores its target first, and the
 * loading screen later opens it through `OpenLastToldMenu` or `OpenLastToldScene`. When the UI
 * scene starts, its canvas picks the privacy policy, the stored menu or the loading screen. The
 * static functions have no effect until a manager exists.
 */
#include "foundation/screens/scene_and_menu_manager.h"

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/settings/game_constants.h"
#include "foundation/util/helper_methods.h"

namespace zv::VantorUI {
namespace {

bool IsInUIScene() {
    // Goes by the engine's active scene, not by `currentScene`, which already changes when a load
    // is requested.
    return HelperMethods::ToEnum<GameScene>(Scenes::activeName()) == GameScene::UIScene;
}

void RecoverFromMissingMenu(MenuState state) {
    Log::Warning("NO MENU FOUND");
    // If the home menu itself is missing in the UI scene, asking for it again would lead straight
    // back here without end, so only the warning is logged.
    const bool isHomeItself = state == MenuState::UI_Home && IsInUIScene();
    if (!isHomeItself) SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_Home, true);
}

}  // namespace

void SceneAndMenuManager::OnCreate() {
    // A later manager neither replaces the first nor is kept across scenes.
    if (instance) return;
    KeepAcrossScenes(object());
    instance = this;
}

Ref<Object> SceneAndMenuManager::FindTemplate(MenuState state) {
    if (!menusHolder_) menusHolder_ = Find<MenusHolder>();
    if (!menusHolder_) return {};
    const auto entry = menusHolder_->menus.find(state);
    return entry == menusHolder_->menus.end() ? nullptr : entry->second.Get();
}

void SceneAndMenuManager::OpenMenu(MenuState state) {
    if (!instance) return;
    // The countdown is also what gets recorded, so `DestroyMenu` and `IsMenuEnabled` find this
    // menu under the countdown's state only.
    if (state == MenuState::UI_MultiplayerEnvironmentSelection) state = MenuState::UI_MultiplayerCountdown;
    const Ref<Object> original = instance->FindTemplate(state);
    if (!original) return RecoverFromMissingMenu(state);

    // Reached only once a template is found, so a failed request leaves both records as they were.
    instance->previousMenu = std::exchange(instance->currentMenu, state);
    // Listed before it wakes: a menu may close itself while it is being enabled.
    original->SetActive(false);
    const Ref<Object> menu = Instantiate(original);
    instance->menusClones.push_back({state, menu});
    menu->SetActive(true);
}

void SceneAndMenuManager::OpenLastToldMenu() {
    if (instance) OpenMenu(instance->menuStateToOpen);
}

void SceneAndMenuManager::OpenMenuAfterLoadingScreen(MenuState state) {
    if (!instance) return;
    instance->menuStateToOpen = state;
    OpenMenu(MenuState::UI_LoadingScreen);
}

void SceneAndMenuManager::DestroyMenu(MenuState state) {
    if (!instance) return;
    std::vector<MenuInfo>& open = instance->menusClones;
    const auto entry = std::ranges::find(open, state, &MenuInfo::menuState);
    if (entry == open.end() || !entry->menu) return;

    // Destroying it calls back into here, so the entry stays until then: else a twin would be taken for it.
    const Ref<Object> menu = entry->menu;
    Destroy(menu);
    // Matches the object instead of reusing `entry`, since calls made during the destruction may
    // have changed the list and left that iterator invalid.
    std::erase_if(open, [&](const MenuInfo& info) { return info.menu == menu; });
}

bool SceneAndMenuManager::IsMenuEnabled(MenuState state) {
    return instance && std::ranges::count(instance->menusClones, state, &MenuInfo::menuState) > 0;
}

void SceneAndMenuManager::Load(GameScene scene) {
    previousScene = std::exchange(currentScene, scene);
    Scenes::Load(ToText(scene));
}

void SceneAndMenuManager::LeaveFor(GameScene scene) {
    // Emptied before the load, so a menu that is disabled by the change and calls `DestroyMenu`
    // finds no entry and nothing is destroyed twice.
    menusClones.clear();
    Load(scene);
}

void SceneAndMenuManager::OpenScene(GameScene scene) {
    if (!instance) return;
    instance->isUISceneLoaded = scene == GameScene::UIScene;
    instance->LeaveFor(scene);
}

void SceneAndMenuManager::OpenSceneAfterLoadingScreen(GameScene scene) {
    if (!instance) return;
    instance->sceneToOpen = scene;
    instance->isSceneChangeRequestedAfterLoadingScreen = true;
    // Inside the UI scene the loading screen opens at once as a menu. From any other scene the UI
    // scene is loaded first, and its start canvas opens the loading screen.
    if (IsInUIScene()) return OpenMenu(MenuState::UI_LoadingScreen);

    // A flag left over from a menu opened inside "UIScene" would show that menu instead of the loading screen.
    instance->shouldChangeStartingCanvas = false;
    instance->LeaveFor(GameScene::UIScene);
}

void SceneAndMenuManager::OpenLastToldScene() {
    if (instance) instance->LeaveFor(instance->sceneToOpen);
}

void SceneAndMenuManager::OpenUISceneWithState(MenuState menuState, bool shouldDisplayAfterLoadingScreen) {
    if (!instance) return;
    instance->menuStateToOpen = menuState;
    if (!shouldDisplayAfterLoadingScreen) instance->shouldChangeStartingCanvas = true;
    // Within the UI scene the menu opens directly, whichever value was passed for the loading
    // screen.
    if (IsInUIScene()) return OpenMenu(menuState);

    instance->isUISceneLoaded = true;
    instance->Load(GameScene::UIScene);
}

void StartCanvasController::OnCreate() {
    Input::SetPointerLocked(false);
    Destroy(object().Get<Camera>());

    const Ref<SceneAndMenuManager> manager = SceneAndMenuManager::instance;
    if (!manager) return;
    // Until the privacy policy has been accepted, it comes before a requested menu and the loading
    // screen alike.
    if (!GameConstants::IsPrivacyPolicyAccepted()) {
        SceneAndMenuManager::OpenMenu(MenuState::UI_PrivacyPolicy);
    } else if (manager->shouldChangeStartingCanvas) {
        SceneAndMenuManager::OpenLastToldMenu();
    } else {
        SceneAndMenuManager::OpenMenu(MenuState::UI_LoadingScreen);
    }
    // The request holds for this start only; the next one shows the loading screen unless the flag
    // is set again.
    manager->shouldChangeStartingCanvas = false;
}

}  // namespace zv::VantorUI
