/*
 * Stages what follows a level at the home end: a podium dance or a rescue after a win, and a walk
 * of shame under a private rain cloud after a loss. The choice between the two wins is made from
 * the current level when the scene is built. The builders set up a Stage, attach an ending
 * component that holds the duration and answers the skip button, then lay out actors, sounds and
 * shots on one clock. Positions go through Home, whose arguments are x, z and then height.
 */
#include "content/clips/dances.h"
#include "content/clips/gaits.h"
#include "content/cutscenes/acting.h"
#include "content/cutscenes/celebration_props.h"
#include "content/cutscenes/stadium_cutscenes.h"
#include "content/cutscenes/staging.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/props/props.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "foundation/settings/level_constants.h"
#include "story/cutscenes/celebrations.h"
#include "story/cutscenes/ending_cutscenes.h"
#include "story/modes/story_manager.h"

namespace zv::content {
namespace {

using namespace VantorCutScenes;

constexpr float kDanceSeconds = 7.5f;
constexpr float kSulkSeconds = 5.5f;
constexpr float kPodiumHeight = 0.9f;
/// More dancers than this would not hold the frame rate; the rest stay off stage unless the player is one of them.
constexpr int kChorusSize = 6;
/// Everybody faces the home stand, and the sun.
constexpr float kFacing = 180;

// Works for an ending type that has `destoryDelay` and `OnSkip`. The stages here are made one
// second longer than the delay passed in, so the timeline has not run out when the delay is up.
template <class Ending>
Ending& EndAfter(Stage& stage, float seconds) {
    const Ref<Ending> ending = stage.root()->Add<Ending>();
    ending->destoryDelay = seconds;
    stage.SkipButton(HANDLER(ending, OnSkip));
    return *ending;
}

void AddPodium(Stage& stage) {
    Shape podium = Cylinder(1.7f, 0.4f, 24, 0.14f).At({0, 0.2f, 0}).Painted(0x3d78cf);
    // Centred at half its height, the upper step has its top at kPodiumHeight, which is also where
    // the dancer in the middle is placed.
    podium += Cylinder(1.15f, kPodiumHeight, 24, 0.14f)
                  .At({0, kPodiumHeight / 2, 0})
                  .Painted(0xfff3dc)
                  .Banded(kUp, 0.45f, 0.75f, Rgb(0xd6503f));
    // The star sits at 1.16 from the axis, just outside the radius of 1.15, so it stands out from
    // the wall; its height of 0.62 puts it on the red band. Six copies go round the podium.
    podium += Extrude(StarOutline(5, 0.26f, 0.12f), 0.1f).At({0, 0.62f, -1.16f}).Painted(0xffd23d).Around(6);
    AddShape(stage.set(), "Podium", podium.Shaded(0.2f), {}, kHomeSpot);
}

void AddParty(Stage& stage, std::string headline) {
    stage.root()->Add<VictoryCutscene1>();
    stage.Effect(0, BuildConfettiRain(), Home(0, 4, 5.5f));
    stage.Headline(0.4f, 2.8f, std::move(headline));
    stage.Sound(0, "cheer");
    for (const float side : {-1.0f, 1.0f}) {
        ActorTrack& bunch = stage.Prop("Balloons", Home(side * 6.4f, 3.5f));
        BuildBalloonsModel(bunch.target);
        // The balloons stay put for 3 s and then drift up and away from the cameras, gathering
        // speed until the dance ends.
        bunch.Move(3, kDanceSeconds, Home(side * 6, 6, 7), Ease::InQuad);
    }
}

/// Two wings behind the podium, filled from the middle outwards.
Vec3 PlaceInChorus(int index) {
    // Even numbers go to -x and odd ones to +x, two to a rank. Index 0 stands at x = -1.6 and 2.8
    // behind the podium's middle, index 1 at x = 1.6, and index 4 at x = -4.2 but only 1.0 behind,
    // so the wings curve forward round the podium.
    const float side = index % 2 == 0 ? -1.0f : 1.0f;
    const float rank = static_cast<float>(index / 2);
    return Home(side * (1.6f + 1.3f * rank), 2.8f - 0.9f * rank);
}

Ref<Object> BuildPodiumDance() {
    constexpr CharacterName kCentre = CharacterName::CAPTION;
    Stage stage("Celebration", kDanceSeconds + 1);
    auto& ending = EndAfter<CelebrationCutscene>(stage, kDanceSeconds);
    const std::vector<ClipPtr> dances = DanceClips();
    AddPodium(stage);
    AddParty(stage, "CHAMPION!");
    stage.Sound(0, "celebration");

    int inChorus = 0;
    for (const CharacterName character : AllValues<CharacterName>()) {
        if (character == CharacterName::OFF) continue;
        // One name serves the actor and its activation track, and the ending gets the same string
        // for the character in the middle; the three must stay equal.
        const std::string track = fmt::format("char{}", ToText(character));
        ActorTrack& dancer = stage.Friend(track, character);
        ActivationTrack& shown = stage.timeline().Show(track, dancer.target);
        // Everybody is registered with the ending, on stage or not. Whoever gets no During below
        // has a track that never switches them on by itself.
        ending.charactersInfo.push_back({character, dancer.target});
        if (character == kCentre) {
            shown.During(0);
            ending.centerCharacterAnimationClipName = track;
            ending.centerCharacterInfo = ending.charactersInfo.back();
            dancer.Place(0, Home(0, 0, kPodiumHeight), kFacing)
                .Play(0, dances[0])
                .Play(2.5f, dances[1])
                .Play(5.2f, dances[5]);
        } else if (inChorus < kChorusSize) {
            shown.During(0);
            dancer.Place(0, PlaceInChorus(inChorus), kFacing).Play(0, dances[2 + inChorus % 3]);
            // The whole cast shares dance 1 from 2.5 s; from 5.2 s the chorus starts 0.12 s apart,
            // which sends a ripple from the middle outwards. The increment belongs in this last
            // use: the place and the first dance above need the number before it changes.
            dancer.Play(2.5f, dances[1]).Play(5.2f, dances[0], {.skip = 0.12f * inChorus++});
        }
    }
    // The later two bursts fall on the changes of dance and on the camera cuts, at 2.5 and 5.2 s.
    // Move one and the others should move too.
    for (const float time : {0.2f, 2.5f, 5.2f}) {
        for (const float side : {-1.9f, 1.9f}) stage.Effect(time, BuildPartyPopper(), Home(side, 1, 0.6f));
        stage.Sound(time, "fireworks", 0.7f);
    }

    // A point 2.2 above the ground, 1.3 above the podium's top, that the shots aim at with small
    // corrections.
    const Vec3 star = Home(0, 0, kPodiumHeight + 1.3f);
    stage.Film(0, 2.5f, {.path = {Home(-5, -6.4f, 5), Home(0, -6.6f, 2.4f)}, .lookAtOffset = star, .fieldOfView = 55});
    stage.Film(2.5f, 5.2f,
               {.path = {Home(4.4f, -3.6f, 1), Home(0, -5.4f, 1.3f), Home(-3.6f, -4, 1.5f)},
                .lookAtOffset = star - kUp * 0.4f,
                .fieldOfView = 50,
                .ease = Ease::Linear});
    stage.Film(5.2f, kDanceSeconds,
               {.path = {Home(0, -5.4f, 2.8f), Home(0.3f, -3.6f, 2.2f)}, .lookAtOffset = star - kUp * 0.2f});
    return stage.root();
}

Ref<Object> AddRescueActor(Stage& stage, CharacterName character, Vec3 position, float heading, ClipPtr dance) {
    const Ref<Object> actor = NewObject(std::string(ToText(character)), stage.set(), position);
    actor->SetLocalRotation(Euler(0, heading, 0));
    BuildCharacterModel(character, actor);
    // These two dance on an animator of their own instead of a timeline track, so the component
    // that receives them has plain objects to deal with.
    actor->Add<Animator>(AnimatorController::Playing(std::move(dance)));
    return actor;
}

/// The two friends dance, while their kidnapper floats away under a bunch of balloons.
Ref<Object> BuildRescue() {
    Stage stage("Rescue", kDanceSeconds + 1);
    EndAfter<CelebrationCutscene>(stage, kDanceSeconds);
    AddParty(stage, "RESCUED!");

    auto& rescue = *stage.set()->Add<Celebration_NS::KidnappedRetrievedCelebration>();
    rescue.playerState = CharacterPrefName::CHARACTER_CAPTAIN;
    rescue.kidnappedState = CharacterPrefName::CHARACTER_MIA;
    rescue.kidnappedReplacementState = CharacterPrefName::CHARACTER_LISA;
    // Turned 15 degrees either way from the common heading, the two friends half face each other.
    rescue.player = AddRescueActor(stage, CharacterName::CAPTION, Home(0.95f, 0), kFacing + 15, DanceClips()[3]);
    rescue.kidnapped = AddRescueActor(stage, CharacterName::MIA, Home(-0.95f, 0), kFacing - 15, DanceClips()[0]);
    rescue.audio = LoadSound("celebration");
    // The bursts are parked switched off and listed in `effects`, not put on the timeline. The
    // middle spot appears twice, so it has two bursts of its own.
    for (const float x : {0.0f, -2.0f, 2.0f, 0.0f}) {
        const Ref<Object> burst = rescue.effects.emplace_back(BuildPartyPopper());
        burst->SetActive(false);
        burst->SetParent(stage.set(), Keep::LocalPose);
        burst->SetLocalPosition(Home(x, 0.8f, 0.5f));
    }

    ActorTrack& villain = stage.Rival("Kidnapper").Place(0, Home(3, 3.4f), 200).Play(0, RageClip());
    // The balloons are the villain's children, so his one move lifts them both.
    BuildBalloonsModel(villain.target)->SetLocalPosition({0, 1.5f, -0.3f});
    villain.Play(2.9f, FlailClip()).Move(2.9f, kDanceSeconds, Home(0.5f, 9, 7), Ease::InQuad);
    stage.Sound(2.9f, "balloonEscape");

    const Vec3 pair = Home(0, 0, 1.4f);
    stage.Film(0, 2.6f, {.path = {Home(-3.5f, -4, 0.8f), Home(-0.5f, -4.6f, 1.4f)}, .lookAtOffset = pair});
    // Cuts to him 0.3 s before he leaves the ground at 2.9 s and keeps aiming at him as he rises.
    stage.Film(2.6f, 4.8f,
               {.path = {Home(4.8f, -1.6f, 1), Home(4.6f, -0.8f, 0.7f)},
                .lookAt = villain.target,
                .lookAtOffset = kUp * 1.8f,
                .fieldOfView = 52});
    stage.Film(4.8f, kDanceSeconds,
               {.path = {Home(0.4f, -3.4f, 0.8f), Home(0, -5.6f, 0.9f)},
                .lookAtOffset = pair + kUp * 0.5f,
                .fieldOfView = 52});
    stage.Caption(4.9f, kDanceSeconds, "I knew you would come!");
    return stage.root();
}

/// A small cloud that rains on one person.
void AddRainCloud(Stage& stage, float start) {
    constexpr float kHeight = 2.7f;
    constexpr float kDropSeconds = 0.45f;
    constexpr int kDrops = 12;
    ActorTrack& cloud = stage.Prop("Cloud", Home(0, 0, kHeight));
    // Nearly nothing in size until `start`, the cloud hides its drops too, as they are its
    // children and shrink with it.
    cloud.Scale(0, 0, Vec3(0.001f)).Scale(start, start + 0.4f, Vec3(1), Ease::OutBack);
    const Shape puffs =
        Egg({0.55f, 0.42f, 0.5f}).At({0, 0.12f, 0}) + Egg({0.42f, 0.28f, 0.4f}).At({0.55f, 0, 0}).Paired();
    AddShape(cloud.target, "Puffs", puffs.Graded(Rgb(0x59628a), Rgb(0xaab4d4)), Matte());

    Generator random;
    for (int i = 0; i < kDrops; ++i) {
        const Vec3 top{random.Range(-0.7f, 0.7f), -0.1f, random.Range(-0.35f, 0.35f)};
        const Ref<Object> drop =
            AddShape(cloud.target, "Drop", Egg({0.025f, 0.1f, 0.025f}, 6).Painted(0x9fe0ff), Glowing(), top);
        ActorTrack& fall = stage.timeline().Actor("Drop", drop);
        // The drops start 0.0375 s apart, so they are spread evenly over one fall. With a start of
        // 2.8 s, drop 0 begins at 3.1 s and repeats every 0.46 s; the spare 0.01 s keeps the end
        // of one fall apart from the jump back to the top.
        for (float time = start + 0.3f + kDropSeconds * i / kDrops; time < kSulkSeconds; time += kDropSeconds + 0.01f) {
            // A move of no length puts the drop back at the top. It then falls from 2.6 to -0.1,
            // just below the ground, so the jump back is not seen.
            fall.Move(time, time, top).Move(time, time + kDropSeconds, top - kUp * kHeight, Ease::Linear);
        }
    }
}

}  // namespace

Ref<Object> BuildCelebration() {
    const bool isRescue = LevelSystem::LevelConstants::GetCurrentLevel() == Vantor::StoryManager::kKidnappingLevel;
    return isRescue ? BuildRescue() : BuildPodiumDance();
}

Ref<Object> BuildSadCelebration() {
    Stage stage("Sad celebration", kSulkSeconds + 1);
    EndAfter<SadCelebrationCutScene>(stage, kSulkSeconds);
    stage.Hero(false)
        .Place(0, Home(0, 1.4f), kFacing)
        .Play(0, GaitClip(kWalk, Hold::Empty), {.speed = 0.6f})
        .Move(0, 1.4f, kHomeSpot, Ease::Linear)
        .Play(1.4f, SlumpClip());
    stage.Sound(0.2f, "defeat");
    stage.Sound(1.85f, "land");
    stage.Sound(3, "rain", 0.7f);
    AddRainCloud(stage, 2.8f);

    stage.Rival("Gloater").Place(0, Home(-2.5f, 2.6f), 150).Play(0, LaughClip());
    stage.Rival("Dancer").Place(0, Home(2.6f, 2.8f), 205).Play(0, DanceClips()[4]);
    const Vec3 shooter = Home(1, 4.6f);
    stage.Rival("Shooter", WEAPONMESH::RIFLE)
        .Place(0, shooter, 195)
        .Play(0, IdleClip(Hold::RifleAim))
        .Play(1, FiringClip())
        .Play(1.4f, TauntClip());
    stage.Shoot(1, shooter + Vec3(-0.2f, 1.4f, -0.9f), Home(0.9f, -0.6f), kPaintMagenta);
    // The first shot goes to the ground beside the hero. This one is aimed 1.4 high at z = 0.2
    // from home, the very place he has reached at 1.2 s, so a change to his walk means a new
    // target.
    stage.Shoot(1.2f, shooter + Vec3(-0.2f, 1.4f, -0.9f), Home(0, 0.2f, 1.4f), kPaintOrange);

    stage.FilmHero(0, 2.2f, {.path = {Home(-2.6f, -3, 1.2f), Home(-1.2f, -3.8f, 1)}, .lookAtOffset = kUp * 1.15f});
    stage.Film(
        2.2f, kSulkSeconds,
        {.path = {Home(0.5f, -3.7f, 1.5f), Home(0, -5.6f, 2)}, .lookAtOffset = Home(0, 0, 1.45f), .fieldOfView = 48});
    return stage.root();
}

}  // namespace zv::content
