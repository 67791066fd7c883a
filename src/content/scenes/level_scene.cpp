#include "content/scenes/level_scene.h"

#include "combat/hud/hud_manager.h"
#include "combat/waves/npc_manager.h"
#include "content/cutscenes/air_support.h"
#include "content/cutscenes/cutscene_table.h"
#include "content/guns/gun_models.h"
#include "content/hud/level_helpers.h"
#include "content/maze/tutorial.h"
#include "content/scenes/tables.h"
#include "content/screens/shop/stores.h"
#include "content/set_pieces/set_pieces.h"
#include "content/templates/combat_parts.h"
#include "content/theme/theme.h"
#include "engine/render/preloader.h"
#include "foundation/campaign/level_manager.h"
#include "foundation/effects/fades.h"
#include "story/level/level_mode.h"

namespace zv::content {
namespace {

constexpr float kReadyGlowSeconds = 1.5f;

Ref<Object> AddCoverScreen() {
    using namespace theme;
    const Ref<Object> cover = NewObject("CoverScreen");
    const Page page = Screen("Curtain", Backdrop::Purple, cover);
    const Node splat = Splat(page.body, kMagenta, 420).Enters(Enter::Pop);
    // The words glow from white to gold while the level is made ready; the screen is new with each level.
    const Ref<UIElementFader> glow =
        Title(splat, "GET READY!", 88).Turned(4).Enters(Enter::Stamp, 0.1f).Add<UIElementFader>();
    glow->fadedColor = kGold;
    glow->waitTime = kReadyGlowSeconds;
    return cover;
}

/// The theme's pictures, and the icons of the guns, one of which the gun-change button wears. An icon is a photograph
/// of the gun, which would stall the frame that first shows it.
std::vector<TexturePtr> LevelPictures() {
    std::vector<TexturePtr> pictures = theme::DrawnPictures();
    for (const WEAPONMESH kind : GunKinds()) pictures.push_back(GunIcon(kind));
    return pictures;
}

}  // namespace

HudParts BuildLevelScene(Vantor::LevelMode& mode, LevelFeatures features) {
    mode.levelManager = mode.object().Add<LevelSystem::LevelManager>();
    // Ready from the launch screen already, but for a game started at a level.
    mode.object().Add<Preloader>()->textures = LevelPictures();
    mode.cutSceneManager = mode.object().Add<VantorCutScenes::CutSceneManager>();
    mode.cutSceneManager->allEpisodeCutScene = AllCutscenes();
    mode.coverScreen = AddCoverScreen();
    mode.gameplay = NewObject("Gameplay");
    AddCombat(mode, mode.gameplay);
    AddBalloonEscapes(mode);
    if (features.waves) mode.npcManager = AddWaveSpawner(mode);

    const HudParts hud = BuildHud(mode.gameplay);
    mode.hudmanager = hud.manager;
    WireLastKill(mode, *hud.manager);
    if (features.countdown) AddCountdown(hud);
    if (features.helpers) {
        AddLevelHelpers(hud);
        AddAirSupport(hud);
    }
    if (features.tutorial) AddTutorial(mode, hud);
    AddTrialShops(hud, mode.kind());
    if (features.menus) AddMenus(LevelMenus());
    return hud;
}

}  // namespace zv::content
