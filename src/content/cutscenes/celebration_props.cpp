/*
 * Builds what celebrations share: a light confetti burst, a switched-off child with dances and
 * sounds, and the scene in which a chest lands and spills its gold. The chest runs on two tracks:
 * an animation clip on the box moves the lid and coins and switches effects on, while the stage's
 * timeline has the cameras and the headline. The clip finds its parts by name, so the names given
 * to the children and those in the clip must agree.
 */
#include "content/cutscenes/celebration_props.h"

#include "content/clips/dances.h"
#include "content/clips/gaits.h"
#include "content/cutscenes/staging.h"
#include "content/effects/effects.h"
#include "content/props/props.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/virtual_camera.h"
#include "engine/effects/particle_emitter.h"
#include "foundation/audio/sounds_controller.h"
#include "story/cutscenes/celebrations.h"
#include "story/cutscenes/coins_chest_manager.h"

namespace zv::content {
namespace {

constexpr float kChestScale = 1.5f;
/// The lid flies up and the coins come out on the chest's own sounds.
constexpr float kLidOpens = 1;
constexpr float kCoinsRain = 2.3f;
constexpr int kCoins = 14;

ControllerPtr DanceController() {
    StateMachine machine;
    machine.Add("Rest", IdleClip(Hold::Empty));
    int number = 0;
    for (const ClipPtr& dance : DanceClips()) {
        machine.Add(dance->name(), dance);
        // The number goes up before it is used, so the first dance answers to 1 and a value of 0
        // starts none. The order of DanceClips therefore decides which number plays which dance.
        machine.Link({"Rest"}, dance->name(), {Equals("celebration", ++number)});
    }
    return AnimatorController::Create({.layers = {machine}, .takeOverSeconds = 0.25f});
}

/// A child that the opening clip switches on at that time.
void AddCue(AnimationClip& opening, Ref<Object> chest, Ref<Object> effect, float height, float time) {
    // The child count gives a fresh name because each cue joins the chest before the next is
    // named. The callback looks the child up by name in the object that plays the clip, and so
    // holds no reference to this particular effect.
    const std::string name = fmt::format("Cue {}", chest->childCount());
    effect->SetName(name);
    effect->SetActive(false);
    effect->SetParent(chest, Keep::LocalPose);
    effect->SetLocalPosition(kUp * height);
    opening.Call(time, [name](Object& owner) { owner.FindChild(name)->SetActive(true); });
}

/// The coins hop out one by one and lie round the chest.
void AddCoinFountain(AnimationClip& opening, Ref<Object> chest) {
    constexpr float kHopSeconds = 0.9f;
    const Vec3 inside{0, 0.4f, 0};
    Generator random;
    for (int i = 0; i < kCoins; ++i) {
        const std::string name = fmt::format("Coin {}", i);
        const Ref<Object> coin = BuildCoinModel(chest);
        coin->SetName(name);
        coin->SetLocalPosition(inside);
        coin->SetLocalScale(Vec3(0.5f));
        // Coins land within 110 degrees either side of the front, which leaves the ground behind
        // the chest bare. Distances are in the box's space: 1.8 here is 2.7 m once the box is
        // scaled by 1.5.
        const Vec3 rest =
            Euler(0, random.Range(-110.0f, 110.0f), 0) * kForward * random.Range(0.9f, 1.8f) + kUp * 0.04f;
        // Coin 0 leaves at 1.8 s, half a second ahead of the popper, and coin 13 at 3.23 s; that
        // one lies still from 4.13 s, well inside the clip's 6 s.
        const float start = kCoinsRain - 0.5f + 0.11f * i;
        Curve<Vec3> hop;
        for (int step = 0; step <= 10; ++step) {
            const float share = step / 10.0f;
            // The added parabola is zero at both ends, so the hop starts and finishes exactly on
            // its two points, and it lifts the coin by 1.75 halfway.
            hop.Add(start + share * kHopSeconds, Lerp(inside, rest, share) + kUp * (7 * share * (1 - share)));
        }
        // 810 degrees is two full turns and a quarter, so the coin comes to rest tipped by 90
        // degrees; the second angle gives each coin a different heading.
        opening.Move(name, hop).Turn(name, {{start, Vec3(0)}, {start + kHopSeconds, Vec3(810, 40.0f * i, 0)}});
    }
}

Ref<Animator> AddOpening(Ref<Object> box) {
    const ChestModel model = BuildChestModel(box);
    const std::string body = model.root->name();
    AnimationClip opening("Open", 6);
    // Squash and wobble act on the chest's body and not on the box, because the coins and cues are
    // children of the box and would be distorted too. The wobble is over at 0.9 s, just before the
    // lid opens.
    opening.Scale(body, {{0, Vec3(1.25f, 0.7f, 1.25f)}, {0.4f, Vec3(1), Ease::OutBack}})
        .Turn(body, {{0.5f, Vec3(0)}, {0.62f, Vec3(0, 0, 7)}, {0.76f, Vec3(0, 0, -7)}, {0.9f, Vec3(0)}})
        .Turn("Lid", {{kLidOpens, Vec3(0)}, {kLidOpens + 0.4f, Vec3(-110, 0, 0), Ease::OutBack}});
    AddCue(opening, box, BuildDustPuff(2), 0, 0.01f);
    AddCue(opening, box, BuildSparkleBurst(), 0.8f, kLidOpens);
    AddCue(opening, box, BuildSparkles(0.8f), 0.9f, kLidOpens);
    AddCue(opening, box, BuildPartyPopper(), 0.8f, kCoinsRain);
    AddCoinFountain(opening, box);
    return box->Add<Animator>(AnimatorController::Playing(opening.Share()));
}

}  // namespace

Ref<Object> BuildPartyPopper() {
    const Ref<Object> popper = BuildConfettiBurst();
    // The emitters of the burst just built are changed in place, in all its layers, so the mix of
    // layers stays the same at a quarter of the number.
    for (const Ref<ParticleEmitter>& layer : popper->GetAllInTree<ParticleEmitter>()) layer->emission.burst /= 4;
    return popper;
}

Ref<Celebration_NS::CelebrationSetup> AddCelebrationSetup(Ref<Object> parent) {
    const Ref<Object> host = NewObject("Celebration", parent);
    // Switched off before the component is added, so the setup is filled in while its object is
    // inactive.
    host->SetActive(false);
    const auto setup = host->Add<Celebration_NS::CelebrationSetup>();
    setup->celebrationAnimator = DanceController();
    setup->confetti = BuildPartyPopper();
    setup->celebrationClip = LoadSound("cheer");
    setup->fireWorks = LoadSound("fireworks");
    return setup;
}

Ref<Object> BuildCoinsChest() {
    Stage stage("Coins chest", 12);
    stage.root()->Add<VantorUI::SoundsController>();
    auto& chest = *stage.root()->Add<CoinsChest::CoinsChestManager>();
    chest.coinsChestBox = NewObject("Box", stage.set());
    chest.coinsChestBox->SetLocalScale(Vec3(kChestScale));
    chest.coinsChestBoxAnimator = AddOpening(chest.coinsChestBox);

    chest.onPlayerCamera = NewObject("Player's view", stage.set(), {0, 2.1f, 12});
    const Ref<VirtualCamera> playersView = chest.onPlayerCamera->Add<VirtualCamera>();
    playersView->fieldOfView = 60;
    // The scene opens on the player's own view, and the next shot blends away from it over 1.4 s,
    // so there is no visible cut.
    stage.timeline().Cut(0, playersView);
    stage.Film(0.6f, 4,
               {.path = {{3, 2.4f, 9}, {2, 2, 8}}, .lookAtOffset = kUp * 3.2f, .fieldOfView = 62, .blend = 1.4f});
    stage.Film(
        3.9f, 11,
        {.path = {{2.6f, 1.6f, 5.4f}, {0, 2.8f, 5.2f}, {-2.4f, 3, 4.4f}}, .lookAtOffset = kUp * 1.1f, .blend = 0.7f});
    stage.Headline(5.4f, 10, "THE GOLD IS BACK!");
    return stage.root();
}

}  // namespace zv::content
