/*
 * Builds small scenes by hand and checks how cutscenes are chosen, dressed, filmed and cleared
 * away, then how the stadium picks its look and how arena layouts are loaded. Fallbacks are told
 * apart by object names, and positions are compared in world space. The layout tests need no
 * engine fixture: one reads the named story layouts, and the other feeds written JSON to the
 * parser and reads its complaint.
 */
#include "content/cutscenes/stadium_cutscenes.h"
#include "content/places/arena_layout.h"
#include "engine/animation/animator.h"
#include "engine/animation/virtual_camera.h"
#include "engine/core/json.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/cutscenes/cutscene_parts.h"
#include "story/cutscenes/puppets.h"
#include "story/looks/enviroment_control.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace zv {
namespace {

using namespace VantorCutScenes;
using enum CUTSCENESTATE;
using enum CUTSCENEENVIROMENT;

using Cutscenes = EngineTest;

// The variant holds a function that makes the scene on demand. The name is captured by value
// because the function runs long after this call has returned. The template is tagged so that the
// scenes can be counted, and starts inactive.
EnviromentCutSceneVariants Variant(std::string name) {
    return {[name] {
        const Ref<Object> scene = NewTemplate(name);
        scene->SetTag(kCutsceneTag);
        scene->SetActive(false);
        return scene;
    }};
}

TEST_F(Cutscenes, WhatHasNoRecordFallsBackToTheFirstAndEachSceneReplacesTheLast) {
    CutSceneManager& manager = *NewObject("Manager")->Add<CutSceneManager>();
    manager.allEpisodeCutScene = {
        {BUBBLE, {{STROY, {Variant("Run"), Variant("Drop")}}, {CELEBRATION, {Variant("Dance")}}}},
        {DUST, {{COVER, {Variant("Street")}}}}};
    // Nothing has been set up yet, so there is no scene to give.
    EXPECT_FALSE(manager.generateSelectedCutscene());
    const auto play = [&](CUTSCENESTATE kind, CUTSCENEENVIROMENT where, std::optional<int> variant = {}) {
        manager.setupCutscene(kind, where, variant);
        return manager.generateSelectedCutscene()->name();
    };
    EXPECT_EQ(play(STROY, BUBBLE, 1), "Drop");
    // STADIUM has no record, so the first environment, BUBBLE, is used and its celebration plays.
    // On the next line DUST has a record but no celebration, so its first kind is taken, which is
    // "Street".
    EXPECT_EQ(play(CELEBRATION, STADIUM), "Dance");
    EXPECT_EQ(play(CELEBRATION, DUST), "Street");
    // Three scenes were played, and a single tagged one may remain.
    EXPECT_EQ(FindAllTagged(kCutsceneTag).size(), 1u);
}

TEST_F(Cutscenes, PropsGoOnBonesOrOnThePuppetItself) {
    const Ref<Object> puppet = NewObject("Puppet", {}, {5, 0, 0});
    const Ref<Object> hand = NewObject("Hand", NewObject("Arm", puppet), kUp);
    // This loose bone lends only its name: the props must end up on the "Hand" found below the
    // puppet's arm, not on this object.
    const Ref<Object> bone = NewObject("Hand");
    const Ref<Object> torch = NewObject("Torch", {}, kForward);
    const Ref<Object> flag = NewObject("Flag", {}, kForward);
    const Ref<Object> shadow = NewObject("Shadow", {}, kForward);
    PlayerSetupForCustscene& rig = *NewObject("Scene")->Add<PlayerSetupForCustscene>();
    // The torch keeps its own offset from the bone, while the flag's last two values replace its
    // offset with kRight. The shadow names no bone and goes to the puppet itself.
    rig.children = {{torch, true, bone}, {flag, true, bone, true, kRight}, {shadow}};
    rig.SetChildren(puppet);
    EXPECT_TRUE(NearlyEqual(torch->position(), hand->position() + kForward));
    EXPECT_TRUE(NearlyEqual(flag->position(), hand->position() + kRight));
    // The puppet stands at x = 5, so an unchanged world position shows that the shadow was not
    // shifted when it got its parent.
    EXPECT_TRUE(NearlyEqual(shadow->position(), kForward));
    EXPECT_EQ(shadow->parent(), puppet);
}

TEST_F(Cutscenes, TheDollyLoopsWhileTheGameIsPausedAndThenGoes) {
    const Ref<Object> dolly = NewTemplate("Dolly");
    const Ref<VirtualCamera> camera = dolly->Add<VirtualCamera>();
    camera->dollyPath = {Vec3(0), kRight};
    DollyTrackCameraManager& manager = *dolly->Add<DollyTrackCameraManager>();
    manager.dollyTrackCamera = dolly;
    // At scale 0 game time stands still, so any movement of the dolly in the next 12 seconds must
    // come from unscaled time.
    Time::SetScale(0);
    Place(dolly);
    RunFor(12);
    EXPECT_NEAR(camera->dollyPosition, 0.2f, 0.02f);
    Time::SetScale(1);
    RunFor(5.1f);
    // The reference turns false once its object is destroyed, which is to happen within 5.1
    // seconds of time running again.
    EXPECT_FALSE(dolly);
}

TEST_F(Cutscenes, APropVanishesAtTheTouchOfThePuppetAlone) {
    const Ref<Object> prop = NewObject("Prop");
    prop->Add<BoxCollider>(Vec3(1));
    prop->Add<RigidBody>()->isKinematic = true;
    prop->Add<CollisionDetector>();
    // The enemy comes first because its touch must leave the prop at full size. In the other order
    // the prop would already be at scale 0.
    for (const auto& [tag, scale] : {std::pair{"Enemy", 1.0f}, {"CutScenePlayer", 0.0f}}) {
        const Ref<Object> actor = NewObject("Actor");
        actor->SetTag(tag);
        actor->Add<BoxCollider>(Vec3(1))->SetTrigger(true);
        RunFor(0.2f);
        EXPECT_EQ(prop->localScale(), Vec3(scale)) << tag;
    }
}

TEST_F(Cutscenes, TheAuthoringAidCopiesAndRemovesEverythingButTheAnimator) {
    CharacterSetupForCutScenes& aid = *NewObject("Aid")->Add<CharacterSetupForCutScenes>();
    aid.sourceObject = NewObject("Source");
    aid.targetObject = NewObject("Target");
    aid.sourceObject->Add<Animator>();
    aid.sourceObject->Add<VirtualCamera>()->fieldOfView = 33;
    const Ref<Animator> own = aid.targetObject->Add<Animator>();
    aid.SetupCharacter();
    // Two components are the target's own animator and the copied camera. A third would mean that
    // the source's animator was copied as well.
    EXPECT_EQ(aid.targetObject->components().size(), 2u);
    EXPECT_EQ(aid.targetObject->Get<VirtualCamera>()->fieldOfView, 33);
    aid.RemoveTargetObjectComponents();
    EXPECT_FALSE(aid.targetObject->Get<VirtualCamera>());
    EXPECT_TRUE(own);
}

using Looks = EngineTest;

TEST_F(Looks, OutsideAStoryLevelTheStadiumTakesAnyDressingAndItsSkyFollows) {
    using namespace Eviroement;
    StadiumEnvironmentSetup& stadium = *NewObject("Stadium")->Add<StadiumEnvironmentSetup>();
    for (const auto state :
         {StadiumEnvironmentState::Snow, StadiumEnvironmentState::Green, StadiumEnvironmentState::Night}) {
        auto& dressing = stadium.stadiumEnvironmentSetups.emplace_back();
        dressing.environmentState = state;
        // The sky is named after its state, so the current sky's name tells which dressing was
        // picked.
        dressing.skyBoxMaterial = NewSky({.name = std::string(ToText(state))});
    }
    std::map<std::string, int> seen;
    for (int i = 0; i < 60; ++i) {
        stadium.SetupStadiumEnvironment(StadiumEnvironmentState::Random);
        // The sky is read only after this short run, since it follows the new dressing with a
        // delay.
        RunFor(0.55f);
        ++seen[CurrentSky()->name];
    }
    // Sixty picks among three looks give about 20 each. Asking for more than 10 leaves room for
    // chance and still catches a look that is seldom chosen.
    for (const char* name : {"Snow", "Green", "Night"}) EXPECT_GT(seen[name], 10) << name;
}

TEST(ArenaLayouts, StoryLevelsLeaveTheHomeEndToTheCutscenesAndNeverGetSmaller) {
    std::size_t rivals = 0;
    // Levels 4 and 8 are left out, so the count of rivals is compared between neighbours in this
    // list, for example 3 and 5.
    for (const int level : {1, 2, 3, 5, 6, 7, 9, 10, 11}) {
        SCOPED_TRACE(level);
        const content::ArenaLayout layout = content::LoadArenaLayout(fmt::format("bubble_{}", level));
        EXPECT_EQ(layout.player.position, content::kHomeSpot);
        EXPECT_GE(layout.enemies.size(), rivals);
        rivals = layout.enemies.size();
        for (const content::BunkerPlace& bunker : layout.bunkers) {
            const Vec3 half = content::BunkerSize(bunker.kind) / 2.0f;
            // An upper bound for how far the turned bunker reaches along z. At yaw 0 it is half.z;
            // at yaw 90 it is half.x + half.z, more than the true half.x, so the check errs on the
            // strict side.
            const float depth = std::abs((Euler(0, bunker.yaw, 0) * kRight).z) * half.x + half.z;
            EXPECT_GT(bunker.position.z - depth, content::kHomeEndLine);
        }
    }
}

TEST(ArenaLayouts, AMistakeIsNamed) {
    // Gives the number of bunkers if the layout is accepted and the error text if not, so both
    // outcomes can be compared as strings. Doubled braces stand for single ones in the formatted
    // text.
    const auto complaint = [](std::string_view enemy) -> std::string {
        const std::string text = fmt::format(
            R"({{"purpose": "", "player": {{"at": [0, -9]}}, "enemies": [{}],
                 "bunkers": [{{"kind": "Snake", "at": [6, 4], "yaw": 90, "repeat": "Quarters"}}]}})",
            enemy);
        try {
            return std::to_string(Json::Parse(text, "test").As<content::ArenaLayout>().bunkers.size());
        } catch (const DataError& error) {
            return error.what();
        }
    };
    // One bunker is written, and "Quarters" turns it into four.
    EXPECT_EQ(complaint(R"({"at": [8, 4]})"), "4");
    // The first rival stands far from the bunker as written at (6, 4), so it can only be in the
    // way of a repeated copy. The last row leaves the list of enemies empty.
    for (const auto& [enemy, expected] : {std::pair{R"({"at": [-6, -6.5]})", "clear of the bunkers"},
                                          {R"({"at": [0, 40]})", "on the field"},
                                          {R"({"at": [0, 0], "gun": "MACHINEGUN"})", "rivals carry"},
                                          {"", "at least one"}}) {
        EXPECT_NE(complaint(enemy).find(expected), std::string::npos) << complaint(enemy);
    }
}

}  // namespace
}  // namespace zv
