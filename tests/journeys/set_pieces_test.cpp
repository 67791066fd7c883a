/*
 * Plays the short scenes that follow a rival's defeat, a balloon that carries the figure off and a
 * snake that eats it, in maze, cover and story levels. The tests knock rivals out, wait for the
 * scene, and check that the figure wears the rival's suit, that the HUD and the player's run
 * behave as the level needs, and that figures are switched off afterwards. In cover levels the
 * scene and the level share the flags of CoverLevelsNecessities, which tell whether one is still
 * showing.
 */
#include "combat/looks/npc_customization.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/level/cover_manager.h"
#include "drive/driver/autoplay.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "kit/actors/actor.h"
#include "kit/health/character_health.h"
#include "modes/set_pieces/balloon_escape.h"
#include "modes/set_pieces/snake_eating.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using BallonEscape::BalloonEscapeSystem;
using DragonEatingNPCSystem::SnakeEatingSystem;
using DrumelCoverSystem::CoverLevelsNecessities;

class SetPieces : public Journey {
protected:
    static TexturePtr SuitOf(const Object& figure) {
        return figure.FindDescendant("NPCBODY2")->Get<SkinnedModel>()->material->texture;
    }

    /// Returns the suit of the last.
    static TexturePtr KnockOutAll() {
        TexturePtr suit;
        for (const Ref<Kelvro::Actor>& actor : FindAll<Kelvro::Actor>()) {
            if (actor->Side == Kelvro::kPlayerSide) continue;
            // Read before the damage, while the rival is sure to be wearing its suit.
            suit = SuitOf(actor->object());
            actor->object().Get<Kelvro::CharacterHealth>()->Deal(5000);
        }
        return suit;
    }
};

TEST_F(SetPieces, AMazeRivalFloatsAwayInItsSuitAndTheFigureReturnsToThePool) {
    Launch({.scene = "Maze", .saved = Save().AtLevel(0, 2)});
    Tap("OnContinue");
    game().WaitUntil([] { return !Enemies().empty(); }, "a rival", 10);
    const TexturePtr suit = KnockOutAll();
    game().WaitUntil([] { return static_cast<bool>(Find<BalloonEscapeSystem>()); }, "a balloon", 3);
    const Object& figure = Find<BalloonEscapeSystem>()->object();
    EXPECT_EQ(SuitOf(figure), suit);
    Wait(4);
    EXPECT_GT(figure.FindDescendant("Figure")->position().y, 4);
    EXPECT_TRUE(RunningMode()->hudPanel()->active());
    // With the 4 seconds above this makes 7.2, by which time the figure must be switched off for
    // its next use.
    Wait(3.2f);
    EXPECT_FALSE(figure.active());
}

TEST_F(SetPieces, TheBalloonsAndTheSnakeEachHoldUpACoverLevelAndHandItBack) {
    std::set<std::string> seen;
    // The seed decides which scene a level plays, so up to 8 are tried until both have been seen.
    for (std::uint64_t seed = 1; seed <= 8 && seen.size() < 2; ++seed) {
        Launch({.world = {.seed = seed}, .scene = "COVER", .saved = Save().AtLevel(2, 1)});
        Until(game(), Condition::Button, "Fire", 40);
        const CoverLevelsNecessities& level = *CoverLevelsNecessities::instance;
        // Filling the pools played nothing.
        ASSERT_FALSE(level.isShowingLastNPCOfBatchDeathTransition);
        ASSERT_TRUE(RunningMode()->hudPanel()->active());
        const Vec3 firstCover = Player()->position;
        const TexturePtr suit = KnockOutAll();
        game().WaitUntil([&] { return level.isShowingLastNPCOfBatchDeathTransition; }, "a set piece", 3);
        EXPECT_FALSE(RunningMode()->hudPanel()->active());

        const Ref<SnakeEatingSystem> snake = Find<SnakeEatingSystem>();
        // A scene of a kind already seen is not followed to its end; the next launch starts
        // afresh.
        if (!seen.insert(snake ? "snake" : "balloon").second) continue;
        Film(snake ? "snake" : "balloon", 16, 0.4f);
        if (snake) {
            EXPECT_TRUE(snake->npc->active());
            EXPECT_EQ(SuitOf(*snake->npc), suit);
        }
        // The player must still be at the first cover while the scene plays, and more than 3 away
        // once the trigger is back.
        EXPECT_LT(Distance(Player()->position, firstCover), 0.5f);

        Until(game(), Condition::Button, "Fire", 20);
        EXPECT_GT(Distance(Player()->position, firstCover), 3);
        EXPECT_FALSE(Find<SnakeEatingSystem>());
        EXPECT_FALSE(Find<DragonEatingNPCSystem::DragonEatingSystemManager>()->isCalledForDragon);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SetPieces, WithNoFigureFreeACoverLevelGoesOnWithoutOne) {
    Launch({.scene = "COVER", .saved = Save().AtLevel(2, 1)});
    Until(game(), Condition::Button, "Fire", 40);
    // With both lists empty there is no figure to show. The run to the next cover must still
    // begin, and no request for a scene may stay set.
    Find<BallonEscape::BallonEscapeSystemManager>()->ballonNPCs.clear();
    Find<DragonEatingNPCSystem::DragonEatingSystemManager>()->dragonsForEatingSystem.clear();
    const Vec3 firstCover = Player()->position;
    KnockOutAll();
    game().WaitUntil([&] { return Distance(Player()->position, firstCover) > 3; }, "the run", 15);
    EXPECT_FALSE(CoverLevelsNecessities::instance->shouldShowBalloonEscapeTransition);
    EXPECT_FALSE(Find<DragonEatingNPCSystem::DragonEatingSystemManager>()->isCalledForDragon);
}

TEST_F(SetPieces, FreshCopiesTakeTheRivalsPlaceAndSuit) {
    Launch({.scene = "COVER", .saved = Save().AtLevel(2, 1)});
    Until(game(), Condition::Button, "Fire", 40);
    Object& rival = *EnemiesOf(*RunningMode()->player()).front();
    const Vec3 place = rival.position();

    auto& snakes = *Find<DragonEatingNPCSystem::SnakeEatingSystemCreator>();
    snakes.generateDragon(rival);
    // The snake belongs one unit behind the rival, on the ground: Flat drops the height. The
    // balloon figure takes the rival's exact place.
    EXPECT_TRUE(NearlyEqual(snakes.holder->position(), Flat(place - rival.forward())));
    EXPECT_EQ(SuitOf(*snakes.holder), SuitOf(rival));

    auto& balloons = *Find<BallonEscape::BallonEscapeCreator>();
    balloons.generateBallonNpc(rival);
    EXPECT_TRUE(NearlyEqual(balloons.holder->position(), place));
    EXPECT_EQ(SuitOf(*balloons.holder), SuitOf(rival));
    Wait(7.2f);
    EXPECT_FALSE(snakes.holder->active() || balloons.holder->active());
    // Copies made by a direct call must end without leaving the level marked as showing a scene.
    EXPECT_FALSE(CoverLevelsNecessities::instance->isShowingLastNPCOfBatchDeathTransition);
}

TEST_F(SetPieces, ABalloonTransitionInAStoryLevelBringsTheHudBack) {
    Launch({.scene = "STORY", .saved = Save().AtLevel(1, 1)});
    Tap("OnContinue");
    game().WaitUntil([] { return !Enemies().empty(); }, "a rival", 10);
    RunningMode()->player()->Get<Kelvro::CharacterHealth>()->IsTakingDamage = false;
    // Added by hand, so that the rival's defeat finds the transition flags in a story level as
    // well.
    CoverLevelsNecessities& level = *NewObject("Transitions")->Add<CoverLevelsNecessities>();
    level.shouldShowBalloonEscapeTransition = true;
    EnemiesOf(*RunningMode()->player()).front()->Get<Kelvro::CharacterHealth>()->Deal(5000);
    game().WaitUntil([&] { return level.isShowingLastNPCOfBatchDeathTransition; }, "a set piece", 3);
    EXPECT_FALSE(RunningMode()->hudPanel()->active());
    // The trigger's return within 6.7 seconds shows that the HUD, hidden just before, is back.
    Until(game(), Condition::Button, "Fire", 6.7f);
    EXPECT_FALSE(level.isShowingLastNPCOfBatchDeathTransition);
}

}  // namespace
}  // namespace zv::drive
