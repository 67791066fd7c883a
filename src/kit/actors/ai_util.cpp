/*
 * Finds the actors around a point by their colliders, and tells whether a place in cover is taken.
 * Both searches share Collect, which replaces the contents of the caller's list; they differ in
 * whether triggers count and whether the dead are filtered out.
 */
#include "kit/actors/ai_util.h"

#include "engine/physics/queries.h"
#include "kit/actors/actor.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"
#include "kit/cover/cover.h"

namespace zv::Kelvro::AIUtil {
namespace {

void Collect(std::vector<Ref<Actor>>& actors, Vec3 position, float radius, Ref<Actor> ignore, Triggers triggers) {
    Scratch<Ref<Collider>> bodies;
    OverlapSphere(*bodies, position, radius, Layers::Character, triggers);
    actors.clear();
    for (const Ref<Collider>& body : *bodies) {
        // Yields nothing for a collider whose object has no enabled actor of its own, so such
        // bodies are skipped.
        const Ref<Actor> actor = Actors::Get(body->object());
        if (actor && actor != ignore) actors.push_back(actor);
    }
}

}  // namespace

void FindActors(std::vector<Ref<Actor>>& actors, Vec3 position, float radius, Ref<Actor> ignore) {
    Collect(actors, position, radius, ignore, Triggers::Skip);
    std::erase_if(actors, [](const Ref<Actor>& actor) { return !actor->IsAlive(); });
}

void FindActorsIncludingDead(std::vector<Ref<Actor>>& actors, Vec3 position, float radius, Ref<Actor> ignore) {
    // A dead fighter's capsule is a trigger.
    Collect(actors, position, radius, ignore, Triggers::Include);
}

bool IsJustThisCoverPositionFree(const Cover& cover, Vec3 position, float threshold, Ref<Actor> newcomer) {
    // The limit is inclusive: at a threshold of 0.5, a user exactly 0.5 away blocks the place. The
    // newcomer never blocks itself, and entries without an actor don't count.
    return std::ranges::none_of(cover.Users(), [&](const CoverUser& user) {
        return user.Actor && user.Actor != newcomer && Distance(user.Position, position) <= threshold;
    });
}

bool IsCoverPositionFree(const Cover& cover, Vec3 position, float threshold, Ref<Actor> newcomer) {
    const auto isFree = [&](const Cover* one) {
        // A missing neighbour counts as free.
        return !one || IsJustThisCoverPositionFree(*one, position, threshold, newcomer);
    };
    return isFree(&cover) && isFree(cover.LeftAdjacent.get()) && isFree(cover.RightAdjacent.get());
}

}  // namespace zv::Kelvro::AIUtil
