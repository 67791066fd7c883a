/*
 * Dresses a scene by writing colours, textures and exposures into shared materials and skies, and
 * by starting effects such as rain or snow. Three behaviours choose a look at their start or when
 * enabled, from the running mode or the current episode, and apply it through the small helpers at
 * the top. ShowSky(), Retexture() and StartEffect() skip what is unset, so a look may be partly
 * filled in. Tint() expects every material in its list to be set.
 */
#include "story/looks/enviroment_control.h"

#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/level_constants.h"

namespace zv::Eviroement {
namespace {

using LevelSystem::TIMMING;
using LevelSystem::WEATHER;

constexpr Vec3 kWeatherPosition{0, 12, 0};
constexpr float kStadiumSkyDelay = 0.5f;

// The exposure goes in before the sky becomes the current one. Without a sky, the present one
// stays, exposure included.
void ShowSky(const SkyPtr& sky, float exposure) {
    if (!sky) return;
    sky->exposure = exposure;
    SetSky(sky);
}

void Tint(const std::vector<MaterialPtr>& materials, Color color) {
    for (const MaterialPtr& material : materials) material->color = color;
}

/// Returns whether there was both a material and a texture.
bool Retexture(const MaterialPtr& material, const TexturePtr& texture) {
    if (!material || !texture) return false;
    material->texture = texture;
    return true;
}

Ref<Object> StartEffect(Ref<Object> effect, Vec3 position) {
    return effect ? Instantiate(effect, position, Quat()) : nullptr;
}

}  // namespace

void EnviromentControl::OnStart() {
    CallAfter(0, [this] { setupEnviroment(); });
}

void EnviromentControl::DAY() const {
    Tint(envirmentMaterials, dayColor);
    ShowSky(skyBox, dayExposure);
}

// Tints its own list, so a material that is only in the day list keeps the colour it had.
void EnviromentControl::night() const {
    Tint(envirmentMaterialsNight, nightColor);
    ShowSky(skyBoxNight, nightExposure);
}

void EnviromentControl::setupTimming(TIMMING target) const {
    target == TIMMING::NIGHT ? night() : DAY();
}

void EnviromentControl::setupWeather(WEATHER target) const {
    // SNOW gets snow, SIMPLE gets nothing, and whatever else the level names gets rain.
    if (target != WEATHER::SIMPLE) StartEffect(target == WEATHER::SNOW ? snowVFX : rainVFX, kWeatherPosition);
}

void EnviromentControl::setupEnviroment() const {
    const LevelSystem::Level* level = IsRunning(ModeKind::Cover) ? RunningMode()->currentLevel : nullptr;
    // Outside a cover level there is no weather to read either, so this path starts no effect.
    if (!level) return DAY();
    setupTimming(level->timming);
    setupWeather(level->weather);
}

void StadiumEnvironmentSetup::OnEnable() {
    using enum StadiumEnvironmentState;
    SetupStadiumEnvironment(IsRunning(ModeKind::Story) ? Green : Random);
}

void StadiumEnvironmentSetup::SetupStadiumEnvironment(StadiumEnvironmentState state) {
    constexpr auto kAny = StadiumEnvironmentState::Random;
    // Random doubles as the upper bound, so the real states must be numbered from 0 without gaps
    // and come before it. Once drawn, the state is looked up like one that was asked for, and a
    // state without a dressing changes nothing.
    if (state == kAny) state = static_cast<StadiumEnvironmentState>(Random().Range(0, static_cast<int>(kAny)));
    const auto dressing =
        std::ranges::find(stadiumEnvironmentSetups, state, &StadiumEnvironmentSetupComponents::environmentState);
    if (dressing == stadiumEnvironmentSetups.end()) return;

    // The sky is captured by itself, so the delayed call does not depend on the list still holding
    // this dressing.
    if (const SkyPtr sky = dressing->skyBoxMaterial) CallAfter(kStadiumSkyDelay, [sky] { SetSky(sky); });
    Retexture(dressing->stadiumMaterial, dressing->stadiumTexture);
    Retexture(dressing->groundMaterial, dressing->groundTexture);
    for (const HurdleSetupComponents& hurdle : dressing->hurdleSetupComponents) {
        Retexture(hurdle.hurdleMaterial, hurdle.hurdleTexture);
    }
    if (dressing->effect) clones.push_back(Instantiate(dressing->effect));
}

void BossEnviromentControl::OnEnable() {
    using enum LevelSystem::ModeCode;
    const LevelSystem::ModeCode episode = LevelSystem::LevelConstants::GetCurrentMode()->modeCode;
    // Turns the mode into an index: Mode1 gives 1, Mode2 gives 2 and all others 0.
    currentEpisode = episode == Mode1 ? 1 : episode == Mode2 ? 2 : 0;
    testSetupEnviroment();
}

void BossEnviromentControl::testSetupEnviroment() {
    // at() throws if the list has no pack for the episode, so it needs three entries to cover
    // indices 0 to 2.
    currentPack = enviromentPacks.at(currentEpisode);
    setupEnviroment();
}

void BossEnviromentControl::setupEnviroment() const {
    ShowSky(currentPack.skybox, currentPack.skyboxExposure);
    StartEffect(currentPack.vfx, currentPack.vfxPosition);
    // The colour belongs to the texture: a pack without a ground texture leaves the old colour
    // too, whatever its groundColor says.
    if (Retexture(groundMaterial, currentPack.ground)) groundMaterial->color = currentPack.groundColor;
    if (Retexture(enviromentMaterial, currentPack.envirment)) enviromentMaterial->color = currentPack.envirmentColor;
}

}  // namespace zv::Eviroement
