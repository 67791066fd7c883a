#pragma once

#include <optional>
#include <string>

#include "content/theme/node.h"
#include "engine/animation/timeline.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv::VantorCutScenes {
class PlayerSetupForCustscene;
}

namespace zv::content {

/// An intro's set is struck this long after its hold time, when the real player has taken the puppet's place.
inline constexpr float kHandOverSeconds = 0.3f;

/// Gives `figure` the model of `character` and the look of `original`, a rig of the same character: each part takes the
/// switch and the material of its namesake there, as they are now. Without an original the model dresses itself.
void BuildDouble(CharacterName character, Ref<Object> original, Ref<Object> figure);

/// A cutscene being written: a tagged template, switched off, with a timeline, a camera in front of the play camera and
/// black bars. Times are seconds from its start and places are in its own space.
///
///     Stage stage("Ambush", 5);
///     stage.Hero().Place(0, {0, 0, -9}).Travel(0, 2, {}, GaitClip(kRun, Hold::Rifle)).Play(2,
///     IdleClip(Hold::RifleAim)); stage.Rival("Lookout", WEAPONMESH::RIFLE).Place(0, {2, 0, 8}, 180).Play(0,
///     TauntClip()).Play(3, KnockDownClip()); stage.FilmHero(0, 2, {.path = {{3, 1, -4}, {2, 1.5f, 3}}, .lookAtOffset =
///     kUp}); stage.Shoot(2.7f, {0.2f, 1.4f, 1}, {2, 1.4f, 8}, kPaintCyan); stage.HandOver(3.5f, {}, 0); return
///     stage.root();
///
/// A mode binds the puppet to every track with "char" or "rif" in its name, so keep those out of other actors' names.
class Stage {
public:
    /// The bars slide away as `seconds` run out. `timelineOnChild` makes child 0 carry the timeline.
    Stage(std::string name, float seconds, bool timelineOnChild = false);

    Ref<Object> root() const { return root_; }
    /// Holds the actors, the props and the camera.
    Ref<Object> set() const { return set_; }
    Ref<Object> camera() const { return camera_; }
    Timeline& timeline() const { return *timeline_; }
    VantorCutScenes::PlayerSetupForCustscene& puppetRig() const;

    // The cast. Each returns its track, whose `target` is the actor.

    /// The puppet of the player's character. Unless told otherwise it holds its gun, in an intro.
    ActorTrack& Hero(bool armed = true);
    /// Dressed like the level's enemies.
    ActorTrack& Rival(std::string name, std::optional<WEAPONMESH> gun = {});
    ActorTrack& Friend(std::string name, CharacterName character, std::optional<WEAPONMESH> gun = {});
    /// A friend who stands in for `original`, a rig of the same character, and wears its look (`BuildDouble`).
    ActorTrack& Double(std::string name, CharacterName character, Ref<Object> original,
                       std::optional<WEAPONMESH> gun = {});
    /// An empty object to put a model under.
    ActorTrack& Prop(std::string name, Vec3 position = {});

    // The camera.

    Ref<VirtualCamera> Film(float start, float end, const ShotPlan& plan) { return timeline_->Film(start, end, plan); }
    /// A shot that keeps the hero in view; `lookAtOffset` is in the hero's space.
    Ref<VirtualCamera> FilmHero(float start, float end, const ShotPlan& plan);
    /// A jolt that dies away. A shot takes one.
    void Shake(Ref<VirtualCamera> shot, float time, float degrees = 1.5f, float seconds = 0.5f);
    /// Ends an intro: from `start` the view swings in behind a player who stands there, and then the set is struck.
    void HandOver(float start, Vec3 playerPosition, float heading);

    // Everything else.

    /// By its name; silent while the player has sound switched off.
    void Sound(float time, const std::string& name, float volume = 1);
    /// Repeats a looping sound; the last lap starts before `end`.
    void Drone(float start, float end, const std::string& name, float volume = 1);
    /// Takes an effect of effects.h, or any other template, and switches it on at that time and place. Returns it.
    Ref<Object> Effect(float time, Ref<Object> effect, Vec3 position, float until = kInfinity);
    /// A paint ball with its puff, sounds and splash. Returns the time at which it lands.
    float Shoot(float time, Vec3 from, Vec3 to, Color paint);
    /// A line on the lower bar.
    void Caption(float start, float end, std::string text);
    /// Large capitals, stamped over the picture.
    void Headline(float start, float end, std::string text);
    void SkipButton(Handler<> onSkip);
    /// Marks an intro, which its mode strikes before any menu can open over it: while its own camera films, the one
    /// that the menus share rests. Not for an ending, behind which the result menus show their models.
    void IsIntro();

private:
    ActorTrack& Cast(std::string name, Ref<Object> figure, std::optional<WEAPONMESH> gun);
    void ShowDuring(Ref<Object> object, float start, float end);
    void AddBars();

    float seconds_;
    Ref<Object> root_;
    Ref<Object> set_;
    Ref<Object> camera_;
    Ref<Timeline> timeline_;
    theme::Node screen_;
};

}  // namespace zv::content
