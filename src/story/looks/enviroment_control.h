#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"
#include "foundation/campaign/level.h"

// The looks of the places. They edit shared materials and the sky, which outlast the scene.
namespace zv::Eviroement {

/// Day or night, and the weather, of a cover level. In any other mode it is day.
class EnviromentControl : public Behaviour<EnviromentControl> {
public:
    SkyPtr skyBox;
    SkyPtr skyBoxNight;
    std::vector<MaterialPtr> envirmentMaterials;
    std::vector<MaterialPtr> envirmentMaterialsNight;
    Color dayColor = kWhite;
    Color nightColor = kWhite;
    float dayExposure = 1;
    float nightExposure = 1;
    Ref<Object> rainVFX;
    Ref<Object> snowVFX;

    void DAY() const;
    void night() const;
    void setupTimming(LevelSystem::TIMMING target) const;
    void setupWeather(LevelSystem::WEATHER target) const;
    /// Runs by itself a frame after the start.
    void setupEnviroment() const;
    void SetEnvironment() const { setupEnviroment(); }

private:
    void OnStart() override;
};

struct HurdleSetupComponents {
    MaterialPtr hurdleMaterial;
    TexturePtr hurdleTexture;
};

/// One dressing of the stadium. Whatever it leaves unset stays as it is.
struct StadiumEnvironmentSetupComponents {
    StadiumEnvironmentState environmentState = StadiumEnvironmentState::Green;
    SkyPtr skyBoxMaterial;
    MaterialPtr stadiumMaterial;
    TexturePtr stadiumTexture;
    MaterialPtr groundMaterial;
    TexturePtr groundTexture;
    std::vector<HurdleSetupComponents> hurdleSetupComponents;
    Ref<Object> effect;
};

/// Dresses the stadium: green for a story level, and at random for anything else.
class StadiumEnvironmentSetup : public Behaviour<StadiumEnvironmentSetup> {
public:
    std::vector<StadiumEnvironmentSetupComponents> stadiumEnvironmentSetups;
    /// The effects it has made.
    std::vector<Ref<Object>> clones;

    void SetupStadiumEnvironment(StadiumEnvironmentState state);

private:
    void OnEnable() override;
};

/// One look of the roof-tops. Whatever it leaves unset stays as it is.
struct BossEnvPack {
    SkyPtr skybox;
    float skyboxExposure = 1;
    Ref<Object> vfx{};
    Vec3 vfxPosition{};
    TexturePtr ground;
    Color groundColor = kWhite;
    TexturePtr envirment;
    Color envirmentColor = kWhite;
};

/// Gives the roof-tops the look of the current episode.
class BossEnviromentControl : public Behaviour<BossEnviromentControl> {
public:
    BossEnvPack currentPack;
    /// For the maze, the bubble arena and the cover episode.
    std::vector<BossEnvPack> enviromentPacks;
    MaterialPtr groundMaterial;
    MaterialPtr enviromentMaterial;
    int currentEpisode = 0;

    void setupEnviroment() const;
    /// Applies the pack at `currentEpisode`.
    void testSetupEnviroment();

private:
    void OnEnable() override;
};

}  // namespace zv::Eviroement
