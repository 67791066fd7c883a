/*
 * Registers, by name, the level and menu trees that code loads later, handing over their builders
 * uncalled. The strings are the keys, so renaming one here means renaming it wherever it is
 * loaded.
 */
#include "content/cover/route_plan.h"
#include "content/dragon/dragon.h"
#include "content/flag/flag_scenes.h"
#include "content/maze/maze_scenes.h"
#include "content/scenes/story_scenes.h"
#include "content/scenes/tables.h"
#include "content/screens/service_screens.h"
#include "content/team/team_match.h"
#include "engine/core/scenes.h"

namespace zv::content {

void DefineTemplates() {
    DefineCoverLevels();
    DefineMazeLevels();
    DefineTeamLevels();
    DefineTemplate("DragonLevel", BuildDragonLevel);
    // Adds ten names: BubbleLevel 1 to 11 without 4 and 8, and RoofTopLevel.
    DefineStoryLevels();
    DefineTemplate("FlagCaptureLevel", BuildFlagCaptureLevel);
    DefineTemplate("FlagProtectionLevel", BuildFlagProtectionLevel);
    DefineTemplate("InAppLoadingMenu", BuildInAppLoadingMenu);
    DefineTemplate("NativeAndroidRateDialogMenu", BuildRateDialog);
}

}  // namespace zv::content
