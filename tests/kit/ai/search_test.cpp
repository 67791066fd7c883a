#include "content/templates/covers.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/zones.h"
#include "kit/ai/ai_test.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/search/ai_investigation.h"
#include "kit/ai/search/ai_search.h"

namespace zv::Kelvro {
namespace {

using Searching = AITest;

/// A mode whose player and flag are both this object.
class Quarry : public Behaviour<Quarry, ModeManager> {
public:
    explicit Quarry(ModeKind kind) : kind_(kind) {}

    ModeKind kind() const override { return kind_; }
    std::string_view stateName() const override { return "GAMEPLAY"; }
    Ref<Object> player() const override { return object(); }
    Ref<Object> defendedFlag() const override { return object(); }

private:
    ModeKind kind_;
};

TEST_F(Searching, ZonesGiveAGridThatStaysInsideThemWhateverTheirSize) {
    // The zone's long side of 9 lies along world z after the quarter turn. A step of 3 gives three
    // points on it, spread from edge to edge and so 4.5 apart, starting at z = 4.5. The other
    // side, 2, is shorter than one step and gives a single row through the middle.
    const Ref<SearchZone> zone = AddZone<SearchZone>({10, 0, 0}, {9, 4, 2});
    zone->object().SetRotation(Euler(0, 90, 0));
    const std::vector<Vec3> points = zone->Points(3);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(IsNear(points[0], {10, 0, 4.5f}));
    EXPECT_TRUE(IsNear(points[1], {10, 0, 0}));
}

TEST_F(Searching, AChainOfCoversGivesOneLinkedRowApproachedRoundItsEnds) {
    const Ref<Object> wall = arena.AddBlock({0, 0, 0.5f}, {13, 1, 1});
    // The covers span x -4.5 to 3.5, -6.5 to -4.5 and 3.5 to 6.5, so they touch end to end. They
    // are added middle first, which means the left-to-right order checked below cannot come from
    // the order of creation.
    content::AddCover(wall, {-0.5f, 0, -0.5f}, 0, 8, 1);
    content::AddCover(wall, {-5.5f, 0, -0.5f}, 0, 2, 1);
    content::AddCover(wall, {5, 0, -0.5f}, 0, 3, 1);
    arena.BakeNavigation();
    Step();
    const SearchPointData& data = GlobalSearchCache::Generated();
    ASSERT_EQ(data.Points.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(data.Points[i].Right, i + 1);
        EXPECT_LE(data.Points[i].Position.x, data.Points[i + 1].Position.x + 1e-3f);
    }
    // The wall ends at x = -6.5 and 6.5, so these approach positions lie 2 units beyond its ends.
    EXPECT_NEAR(data.Points[1].ApproachPosition.x, -8.5f, 1e-3f);
    EXPECT_NEAR(data.Points[8].ApproachPosition.x, 8.5f, 1e-3f);
}

TEST_F(Searching, ASearchEndsEvenWithPointsOutOfReachAndIsQuickerWithAFriend) {
    arena.AddBlock({-8, 0, 8}, {9, 3, 9});
    arena.AddWall({8, 0, 0}, {5, 2.4f, 1});
    arena.AddWall({0, 0, -8}, {4, 1, 2}, 30);
    AddZone<SearchZone>({}, {30, 3, 30});
    arena.BakeNavigation();
    std::vector<float> durations;
    for (const bool withFriend : {false, true}) {
        const Fighter searcher = AddWith<AIMovement, AIAim, AISearch>({});
        const Ref<Tally> finished = Count(searcher, Msg::OnFinishSearch);
        Step();
        searcher->object().Send(Msg::ToSearch);
        if (withFriend) {
            const Fighter helper = AddWith<AIMovement, AIAim, AISearch>({10, 0, 10});
            // The helper must know of the searcher before its own search begins, so this message
            // precedes ToSearch.
            helper->object().Send(Msg::OnFoundFriend, ActorOf(searcher));
            helper->object().Send(Msg::ToSearch);
        }
        const float start = Time::now();
        EXPECT_TRUE(RunUntil([&] { return finished->count > 0; }, 240)) << At(searcher).x << ", " << At(searcher).z;
        durations.push_back(Time::now() - start);
        // The first searcher has to be gone before the second round, or it would still be in the
        // arena while that round is timed.
        DestroyNow(searcher->object());
    }
    EXPECT_LT(durations[1], durations[0]);
}

TEST_F(Searching, ASearcherGivesUpOnceNoBlockIsLeftToBeginAndItHasNoPointToGoTo) {
    // Two blocks: the lone point at the right-hand end, nearest the searcher, and the rest of the row. In the dark each
    // point must be walked up to.
    const Ref<Object> wall = arena.AddBlock({0, 0, 0.5f}, {13, 1, 1});
    content::AddCover(wall, {-0.5f, 0, -0.5f}, 0, 8, 1);
    content::AddCover(wall, {-5.5f, 0, -0.5f}, 0, 2, 1);
    content::AddCover(wall, {5, 0, -0.5f}, 0, 3, 1);
    AddZone<DarkZone>({0, 0, -2}, {30, 3, 10})->DefaultValue = 1.5f;
    arena.BakeNavigation();
    Step();
    // The total is read from the generated data, so the last check compares against whatever the
    // covers really yield.
    const int points = static_cast<int>(GlobalSearchCache::Generated().Points.size());
    const Fighter searcher = AddWith<AIMovement, AIAim, AISearch>({10, 0, -3});
    const Ref<Tally> finished = Count(searcher, Msg::OnFinishSearch);
    const Ref<Tally> inspected = Count(searcher, Msg::OnPointInvestigated);
    searcher->object().Send(Msg::ToSearch);
    EXPECT_TRUE(RunUntil([&] { return finished->count > 0; }, 60));
    EXPECT_GT(inspected->count, 0);
    EXPECT_LT(inspected->count, points) << "it combed the rest of its last block";
}

TEST_F(Searching, AnInvestigatorGoesRoundTheNearerEndOfACover) {
    // The wall reaches from x = -4 to 4 and the position to investigate lies just behind it. From
    // x = 2 the end at 4 is the nearer one, so the fighter must have passed x = 4 and be at
    // negative z when it reports.
    arena.AddWall({}, {8, 2.4f, 0.6f});
    arena.BakeNavigation();
    const Fighter fighter = AddWith<AIMovement, AIAim, AIInvestigation>({2, 0, 8}, 180);
    const Ref<Tally> reports = Count(fighter, Msg::OnPointInvestigated);
    fighter->object().Send(Msg::ToTurnAt, {0, 0, -1});
    fighter->object().Send(Msg::ToInvestigatePosition, {0, 0, -1});
    ASSERT_TRUE(RunUntil([&] { return reports->count > 0; }, 15));
    EXPECT_GT(At(fighter).x, 4);
    EXPECT_LT(At(fighter).z, 0);
}

TEST_F(Searching, HuntersMakeForWhatTheirModeGivesThem) {
    // When Hunt is called: not at all, before the model is woken, or after. A fighter that never
    // hunts is given the quarry's place as its start position instead.
    enum class Hunts { never, asleep, awake };
    struct Case {
        ModeKind kind;
        AIStartMode start;
        Hunts hunts;
    };
    const Case cases[] = {{ModeKind::Story, AIStartMode::searchPosition, Hunts::never},
                          {ModeKind::RoofTop, AIStartMode::investigate, Hunts::asleep},
                          {ModeKind::FlagProtection, AIStartMode::patrol, Hunts::awake}};
    arena.AddBlock({0, 0, 8}, {10, 3, 1});
    arena.BakeNavigation();
    for (const Case& c : cases) {
        const Ref<Object> quarry = NewObject("Quarry", {}, {0, 0, 12});
        quarry->Add<Quarry>(c.kind);
        const Ref<Object> model = content::BuildRivalFighter({WEAPONMESH::RIFLE});
        const Ref<FighterBrain> brain = model->Get<FighterBrain>();
        brain->Start.Mode = c.start;
        if (c.hunts == Hunts::never) brain->Start.Position = quarry->position();
        if (c.hunts == Hunts::asleep) brain->Hunt();
        const Fighter hunter = FightArena::Wake(model, {0, 0, -15});
        if (c.hunts == Hunts::awake) brain->Hunt();
        // The block's near face is at z = 7.5, between the hunter and the quarry at 12. Passing z
        // = 6 from -15 shows that the hunter made for the quarry without asking it to get round
        // the block.
        EXPECT_TRUE(RunUntil([&] { return At(hunter).z > 6; }, 30)) << ToText(c.kind);
        // Both go before the next case, so that a hunter finds only the mode and quarry of its own
        // case.
        DestroyNow(model);
        DestroyNow(quarry);
    }
}

TEST_F(Searching, AHunterFindsSomebodyHiddenAcrossAMaze) {
    arena.floor->SetPosition({0, -0.01f, 0});
    BuildBareMaze(5, 5);
    // Cells are 5 units wide and counted row by row. Cell 7 is column 2, row 1, with its middle at
    // (12.5, 0, 7.5). The division by 5 must stay an integer one to give the row.
    for (int cell = 0; cell < 25; ++cell)
        AddZone<SearchZone>(Vec3(cell % 5 + 0.5f, 0, cell / 5 + 0.5f) * 5.0f, {3, 2, 3});
    arena.BakeNavigation();
    const Fighter player = AddDummy({22.5f, 0, 2.5f});
    const Fighter rival = arena.AddRival({2.5f, 0, 2.5f});
    const Ref<Tally> hits = Count(player, Msg::OnHit);
    BrainOf(rival)->Hunt();
    EXPECT_TRUE(RunUntil([&] { return hits->count > 0; }, 240))
        << ToText(BrainOf(rival)->State()) << " at " << At(rival).x << ", " << At(rival).z;
}

}  // namespace
}  // namespace zv::Kelvro
