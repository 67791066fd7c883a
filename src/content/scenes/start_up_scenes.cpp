/*
 * Builds the consent, loading and menu scenes, each by placing its screen or menus and adding the
 * component it needs.
 */
#include "content/scenes/start_up_scenes.h"

#include "content/scenes/tables.h"
#include "content/screens/loading_screen.h"
#include "content/screens/service_screens.h"
#include "foundation/data_holder.h"
#include "services/adverts/consent_app_tracking.h"

namespace zv::content {

void BuildConsentScene() {
    Place(BuildConsentScreen());
    NewObject("Consent")->Add<GpAppTrackingg::ConsentAppTracking>();
}

void BuildLoadingScene() {
    // The hub's presence shows that the managers are already up; they must not be built twice.
    if (!DataHolder::instance) BuildPersistentManagers();
    Place(BuildLaunchScreen());
}

void BuildUIScene() {
    AddMenus(UISceneMenus());
    NewObject("StartCanvas")->Add<VantorUI::StartCanvasController>();
}

}  // namespace zv::content
