/*
 * Starts a fresh world with the game's managers at each launch, and turns recent analytics events
 * into lines that a test can compare. The order in Launch matters: the advert settings, sounds and
 * templates are in place, and the caller's hook has run, before the Managers scene loads; one
 * frame is then stepped.
 */
#include "support/game/hub_test.h"

#include "content/scenes/start_up_scenes.h"
#include "content/scenes/tables.h"
#include "content/sounds/sounds.h"
#include "engine/core/scenes.h"
#include "engine/platform/outside/house_adverts.h"
#include "engine/platform/outside/local_records.h"
#include "services/adverts/app_open_ads.h"

namespace zv {

void HubTest::Launch(WorldSettings settings, const std::function<void()>& beforeManagers) {
    // A fixed date stands in when the caller gives none, so that results do not depend on the day
    // of the run.
    if (!settings.wallClock) settings.wallClock = std::chrono::local_days(std::chrono::year(2027) / 1 / 31);
    Restart(std::move(settings));
    Use<HouseAdverts>().script = AdvertScript::Reward;
    AppOpenAdManager::ConfigOpenApp = false;
    content::DefineSounds();
    content::DefineTemplates();
    if (beforeManagers) beforeManagers();
    Scenes::Define("Managers", content::BuildPersistentManagers);
    Scenes::Load("Managers");
    Step();
}

std::vector<std::string> HubTest::Reported() {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : Use<Analytics>().recent()) {
        std::string& line = lines.emplace_back(event.name);
        for (const auto& [name, value] : event.parameters) {
            line += " " + name + "=" + std::visit([](const auto& v) { return fmt::to_string(v); }, value);
        }
    }
    return lines;
}

}  // namespace zv
