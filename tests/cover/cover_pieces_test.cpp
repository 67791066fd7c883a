/*
 * Tests the building blocks of the cover mode one at a time, without playing a level: the checks
 * on a route, what houses hide, the conversion of a character, the orders that a rival heeds, its
 * waypoints and the fade at the end of an intro. Most tests put components on bare objects, send
 * them messages or let time pass, and then read their state back.
 */
#include <gmock/gmock.h>

#include "content/cover/route_plan.h"
#include "content/places/town_model.h"
#include "cover/cover_messages.h"
#include "cover/enemy/enemy_parts.h"
#include "cover/level/set_up_pieces.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/effects/fades.h"
#include "kit/health/character_health.h"
#include "support/engine/engine_test.h"

namespace zv {
namespace {

using namespace DrumelCoverSystem;
using namespace Kelvro;

class CoverPieces : public EngineTest {};

TEST_F(CoverPieces, ARouteThatCouldNotBePlayedIsRejectedWithItsField) {
    // Wraps the fields of one stop in a minimal route and returns the reader's complaint, or
    // "accepted" if there is none. Only DataError is caught, so any other exception fails the
    // test.
    const auto complaint = [](std::string_view stop) -> std::string {
        const std::string text =
            fmt::format(R"({{"start": [0, -40], "stops": [{{"at": [0, 0], "heading": 0, {}}}]}})", stop);
        try {
            content::ReadRoute(Json::Parse(text, "route"));
        } catch (const DataError& error) {
            return error.what();
        }
        return "accepted";
    };
    // The stop is at the origin with heading 0, so the rival's position gives its distance and
    // angle directly. [0, 28] is 28 m away, beyond 24. [-5, 9] is only 10.3 m away but 29 degrees
    // to the side, which a reach of 30 then permits. [7, 20] passes both limits, at 21.2 m and
    // 19.3 degrees, and so gets as far as the rule about streets.
    const std::pair<const char*, const char*> cases[] = {
        {R"("cover": "Hay", "rivals": [{"weapon": "RIFLE", "at": [1, 12]}])", "accepted"},
        {R"("cover": "Hay", "rivals": [])", "stops[0].rivals: expected at least one rival"},
        {R"("cover": "Hay", "rivals": [{"weapon": "RIFLE", "at": [0, 28]}])", "8 to 24 m"},
        {R"("cover": "Hay", "rivals": [{"weapon": "RIFLE", "at": [-5, 9]}])", "within 20 degrees"},
        {R"("cover": "Hay", "reach": 30, "rivals": [{"weapon": "RIFLE", "at": [-5, 9]}])", "accepted"},
        {R"("cover": "Hay", "rivals": [{"weapon": "RIFLE", "at": [7, 20]}])", "streets"},
        {R"("cover": "Shed", "rivals": [{"weapon": "RIFLE", "at": [-2, 12]}])", "does not hide"},
        {R"("cover": "Hay", "rivals": [{"weapon": "RIFLE", "at": [1, 12], "prop": "Shed"}])", "shows above"},
        {R"("cover": "Hay", "rivals": [{"weapon": "RIFLE", "at": [1, 12], "from": [0, 20]}])", "a low cover"},
        {R"("cover": "Hay", "rivals": [{"weapon": "RIFLE", "at": [1, 12], "prop": "Hay", "from": [0, 20]}])",
         "accepted"},
        {R"("cover": "Hay", "rivals": [{"weapon": "GRENADE", "at": [1, 12], "prop": "Hay", "from": [0, 20]}])",
         "from: expected no entrance for a grenadier"},
        {R"("cover": "Hay", "rivals": [{"weapon": "RIFLE", "at": [1, 12]}], "barrels": [[0, 9]])", "last stop"}};
    for (const auto& [stop, expected] : cases) EXPECT_THAT(complaint(stop), testing::HasSubstr(expected)) << stop;
}

TEST(Town, OnlyWhatABlockHidesWhollyIsSpared) {
    // A box that is only partly covered counts as visible. The cases "in the next street" and
    // "over the roofs" share their eye and differ only in the target's height: at 0.5 the box is
    // hidden and at 20 it is not, so a test on the ground plan alone would not do.
    const std::tuple<const char*, Vec3, Vec3, bool> cases[] = {
        {"down the street", {0, 2, -40}, {4, 0.5f, 30}, false},
        {"in the next street", {0, 2, -22}, {44, 0.5f, -22}, true},
        {"half round a corner", {0, 2, -16}, {16, 0.5f, 0}, false},
        {"over the roofs", {0, 2, -22}, {44, 20, -22}, false},
        {"from above", {0, 40, -22}, {44, 0.5f, -22}, false},
        {"through the gate", {0, 2, -70}, {0, 0.5f, -40}, false},
        {"beside the gate", {0, 2, -70}, {25, 0.5f, -44}, true}};
    for (const auto& [name, eye, centre, isHidden] : cases) {
        EXPECT_EQ(content::IsBehindHouses(eye, Bounds::Around(centre, {3, 1, 1})), isHidden) << name;
    }
}

TEST_F(CoverPieces, AConvertedCharacterKeepsItsBodyAndTakesTheRestFromTheSource) {
    const Ref<Object> character = NewTemplate("Character");
    const Ref<Animator> animator = character->Add<Animator>();
    // The values of MaxHealth tell the components apart: 1 belongs to the character, 2 to the
    // source, and 3 is set on the source after the conversion.
    character->Add<CharacterHealth>()->MaxHealth = 1;
    // The source has no such component, so the conversion has to take this one away.
    character->Add<AIFire>();
    CharacterSetupForCover& setup = *NewObject("Setup")->Add<CharacterSetupForCover>();
    setup.sourceObject = NewTemplate("Source");
    setup.sourceObject->Add<Animator>();
    setup.sourceObject->Add<CharacterHealth>()->MaxHealth = 2;
    // Switched off in the source so that the test can see the enabled flag being carried over
    // along with the component.
    setup.sourceObject->Add<AIMovement>()->SetEnabled(false);

    setup.Convert(*character);
    // Both objects have an Animator, and the character must keep the very one it had, since that
    // belongs to its body.
    EXPECT_THAT(character->GetAll<Animator>(), testing::ElementsAre(animator));
    ASSERT_EQ(character->GetAll<CharacterHealth>().size(), 1u);
    EXPECT_EQ(character->Get<CharacterHealth>()->MaxHealth, 2);
    EXPECT_FALSE(character->Get<AIFire>());
    EXPECT_FALSE(character->Get<AIMovement>()->enabled());

    const Ref<CharacterHealth> other = setup.sourceObject->Get<CharacterHealth>();
    other->MaxHealth = 3;
    // The two types differ, so nothing is copied and the result is empty. The next line copies
    // between components of the same type.
    EXPECT_FALSE(ComponentCopier::GetCopyOf(*animator, *other));
    EXPECT_EQ(ComponentCopier::GetCopyOf(*character->Get<CharacterHealth>(), *other)->MaxHealth, 3);
}

TEST_F(CoverPieces, ARivalOnARouteHeedsOnlyItsOwnOrders) {
    const Ref<Object> rival = NewObject("Rival");
    const Ref<AIMovementForEnemy> mover = rival->Add<AIMovementForEnemy>();
    // The plain orders must fail both ways: ToRunTo does not start this mover, and ToStopMoving
    // does not end a run that ToRunToSpecifically began.
    rival->Send(Msg::ToRunTo, {0, 0, 5});
    EXPECT_EQ(mover->mode(), Mover::Mode::none);
    rival->Send(Msg::ToRunToSpecifically, {0, 0, 5});
    rival->Send(Msg::ToStopMoving);
    EXPECT_EQ(mover->mode(), Mover::Mode::toPosition);
    rival->Send(Msg::ToStopMovingSpecifically);
    EXPECT_EQ(mover->mode(), Mover::Mode::none);
    EXPECT_FALSE(rival->Get<AIMovement>()) << "The freeze power-up looks for this type";
}

TEST_F(CoverPieces, AStopWaitsForAnOrderUnlessItIsTimed) {
    const Ref<Object> rival = NewObject("Rival");
    AIWaypointsForEnemy& route = *rival->Add<AIWaypointsForEnemy>();
    // Points 0 and 2 both have a Pause of 1, but only point 0 sets shouldConsiderPause. It is
    // still waiting after 0.9 s and is left behind later, whereas point 2 holds the rival through
    // the rest of the 5 s until ToMoveToNextPoint arrives.
    route.Waypoints = {{.Pause = 1, .shouldConsiderPause = true}, {}, {.Pause = 1}, {.Position = {0, 0, 9}}};
    rival->Send(Msg::ToStartVisitingWaypoints);
    RunFor(0.9f);
    EXPECT_EQ(route.waypointIndex(), 0);
    rival->Send(Msg::ToStopVisitingWaypoints);
    RunFor(5);
    EXPECT_EQ(route.waypointIndex(), 2);
    rival->Send(Msg::ToMoveToNextPoint);
    EXPECT_EQ(route.waypointIndex(), 3);
}

TEST_F(CoverPieces, AnIntroFadesOutAndRemovesItselfBeforeItsEnd) {
    const Ref<Object> intro = NewTemplate("Intro");
    intro->Add<Timeline>()->length = 10;
    const Ref<InitialPosition> ending = intro->Add<InitialPosition>();
    ending->Fader = NewTemplate("Fader");
    ending->Fader->Add<Fader>()->destroyDelay = 5;
    ui::NewFrame("Black", ending->Fader)->object().Add<ui::Image>();
    Place(intro);

    // The checks close in on two moments of the 10 s timeline. The fader appears between 7.4 and
    // 7.6 s, and the intro goes inactive between 8.9 and 9.1 s. The clone is gone by then too,
    // although a destroyDelay of 5 counted from its appearance would run past 12 s.
    RunFor(7.4f);
    EXPECT_FALSE(ending->faderClone);
    RunFor(0.2f);
    EXPECT_TRUE(ending->faderClone);
    RunFor(1.3f);
    EXPECT_TRUE(intro->active());
    RunFor(0.2f);
    EXPECT_FALSE(intro->active());
    EXPECT_FALSE(ending->faderClone);
}

}  // namespace
}  // namespace zv
