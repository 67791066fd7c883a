// Making, destroying and finding objects.
#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace zv {
namespace {

/// The copy is posed while it is still a template, so its first callbacks see it where it belongs.
Ref<Object> BringToLife(Object& copy, Ref<Object> parent) {
    // The handle is taken first because callbacks run in the calls below may destroy the copy.
    const Ref<Object> handle = copy;
    if (parent) {
        // The copy's pose is already relative to the parent; keeping the world pose would convert
        // it a second time.
        copy.SetParent(parent, Keep::LocalPose);
    } else {
        Use<Lifecycle>().Place(copy);
    }
    return handle;
}

// The arguments are taken by value because the coroutine outlives the call that started it.
Sequence DestroyLater(Ref<Entity> target, float seconds) {
    const float due = Time::now() + seconds;
    // The wait also ends when the target dies some other way, and `Destroy` then does nothing. At
    // time 10 a delay of 2.5 is due at 12.5.
    co_await Until([&] { return !target || Time::now() >= due; });
    Destroy(target);
}

/// Visits active objects depth first until `visit` returns true.
bool VisitActive(const std::vector<Object*>& objects, const std::function<bool(Object&)>& visit) {
    // An inactive object is skipped with its whole subtree, since nothing below it can be active.
    // A true result ends the walk on every level.
    return std::ranges::any_of(objects, [&](Object* object) {
        return object->active() && (visit(*object) || VisitActive(object->children(), visit));
    });
}

// Takes the getter to compare, so names and tags share one search. The first match fills `found`,
// which stops the walk.
Ref<Object> FindActive(const std::string& (Object::*field)() const, std::string_view value) {
    Ref<Object> found;
    VisitActive(Use<Lifecycle>().roots(), [&](Object& object) {
        if ((object.*field)() == value) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

}  // namespace

Ref<Object> NewObject(std::string name, Ref<Object> parent, Vec3 localPosition) {
    Lifecycle& lifecycle = Use<Lifecycle>();
    Object& object = parent ? lifecycle.NewChild(std::move(name), *parent)
                            : lifecycle.NewRoot(std::move(name), Lifecycle::Root::Live);
    object.SetLocalPosition(localPosition);
    return object;
}

Ref<Object> NewTemplate(std::string name) {
    return Use<Lifecycle>().NewRoot(std::move(name), Lifecycle::Root::Template);
}

Ref<Object> Place(Ref<Object> templateRoot) {
    // Any object of the template will do as the argument: its whole tree is placed, and the handle
    // passed in is returned.
    Use<Lifecycle>().Place(templateRoot->root());
    return templateRoot;
}

Ref<Object> CopyAsTemplate(Ref<Object> original) {
    return Use<Lifecycle>().CopyTree(*original);
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    return BringToLife(*CopyAsTemplate(original), parent);
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
    Object& copy = *CopyAsTemplate(original);
    if (parent) {
        // The pose arrives in world space but is stored relative to the parent. With an unturned,
        // unscaled parent at (10, 0, 0), a position of (12, 0, 0) becomes (2, 0, 0). The local
        // scale is left as copied, so the parent's scale still affects the size.
        position = parent->PointToLocal(position);
        rotation = Inverse(parent->rotation()) * rotation;
    }
    copy.SetLocalPose(position, rotation);
    return BringToLife(copy, parent);
}

void Destroy(Ref<Entity> target) {
    if (target) Use<Lifecycle>().Doom(*target);
}

void Destroy(Ref<Entity> target, float seconds) {
    // Without a delay the target is doomed before this returns, and no coroutine is started.
    if (seconds <= 0) return Destroy(target);
    StartDetached(DestroyLater(target, seconds));
}

void DestroyNow(Ref<Entity> target) {
    if (target) Use<Lifecycle>().RemoveNow(*target);
}

void KeepAcrossScenes(Ref<Object> object) {
    // The scene is recorded on the root alone, so the whole tree has to move.
    Use<Lifecycle>().MoveToScene(object->root(), kPersistentScene);
}

std::vector<Component*> detail::ActiveComponents(TypeFilter& filter) {
    return Use<Lifecycle>().ActiveComponents(filter);
}

Ref<Object> FindNamed(std::string_view name) {
    return FindActive(&Object::name, name);
}

Ref<Object> FindTagged(std::string_view tag) {
    return FindActive(&Object::tag, tag);
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    VisitActive(Use<Lifecycle>().roots(), [&](Object& object) {
        if (object.tag() == tag) found.emplace_back(object);
        // Returning false keeps the walk going, so every active match is collected, parents before
        // their children.
        return false;
    });
    return found;
}

int ObjectCount() {
    return Use<Lifecycle>().objectCount();
}

}  // namespace zv
