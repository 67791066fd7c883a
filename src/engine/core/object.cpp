/*
 * Keeps a node's local pose as the truth and derives its world pose from it only when somebody
 * reads it. Setters store the local value and mark the tree below stale; a read recomputes the
 * stale matrices from the nearest fresh ancestor down. Switching, changing parent and attaching
 * components pass through `Lifecycle`, which runs the callbacks that follow. Searches walk the
 * component and child lists with a type filter, and messages go out over a copy of the component
 * list.
 */
#include "engine/core/object.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace zv {
namespace {

// Divides axis by axis and gives 0 where the divisor is almost zero, so that a flattened parent
// cannot bring in an infinity: (6, 4, 5) by (2, 0, 5) gives (3, 0, 1).
Vec3 SafeDivide(Vec3 value, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(by[axis]) > 1e-12f ? value[axis] / by[axis] : 0;
    return value;
}

}  // namespace

void Object::SetLayer(int layer) {
    // `MaskOf` shifts a 32-bit one by the layer, which is defined only for 0 to 31.
    if (layer < 0 || layer > 31) return Log::Error("There is no layer {}", layer);
    // The exchange stores the new layer and yields the old one, so watchers hear only of a real
    // change.
    if (std::exchange(layer_, layer) != layer && watched_) TellWatchers();
}

void Object::SetLayerOfTree(int layer) {
    SetLayer(layer);
    for (Object* child : children_) child->SetLayerOfTree(layer);
}

std::string Object::path() const {
    return parent_ ? parent_->path() + '/' + name_ : name_;
}

void Object::SetActive(bool on) {
    // Setting the switch to the value it has runs no callbacks.
    if (std::exchange(activeSelf_, on) != on) Use<Lifecycle>().Refresh(*this);
}

bool Object::inTemplate() const {
    // Only the root's flag counts, so an object takes on the state of whatever tree it joins.
    return parent_ ? parent_->inTemplate() : isTemplate_;
}

SceneId Object::scene() const {
    return parent_ ? parent_->scene() : scene_;
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.get() == parent_) return;
    // A cycle would leave the recursive walks, such as `path` and `root`, without an end.
    if (parent && parent->IsWithin(*this)) return Log::Error("{} cannot become its own descendant", path());

    // The world pose has to be copied before the parent changes, since any later refresh would use
    // the new parent. Refreshing also clears the stale flag, without which `MarkMoved` below could
    // return early and tell no watcher.
    const Object& before = Refreshed();
    const Vec3 worldPosition = before.position();
    const Quat worldRotation = before.rotation_;
    const Vec3 worldScale = before.scale_;

    Lifecycle& lifecycle = Use<Lifecycle>();
    lifecycle.Reparent(*this, parent.get());
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(worldPosition, worldRotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(parent ? SafeDivide(worldScale, parent->scale()) : worldScale);
    }
    // This comes last so that the callbacks it runs find the object in its final pose.
    lifecycle.Refresh(*this);
}

Ref<Object> Object::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

std::vector<Ref<Object>> Object::ChildrenSnapshot() const {
    return {children_.begin(), children_.end()};
}

int Object::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Object*>& siblings = parent_->children_;
    // The object is taken out first, so the index counts places in the finished list and is
    // clamped to the shortened one. With A, B, C, moving A to 5 clamps to 2 and gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Matches one name per level: "Panel/Title" looks for "Panel" here, then for "Title" below it. The
// first child with a matching name settles the result, and later siblings of the same name are not
// tried.
Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return {};
}

bool Object::AcceptPose(bool finite) const {
    if (!finite) Log::Error("{} was given a pose that is not finite", path());
    return finite;
}

void Object::SetLocalPosition(Vec3 position) {
    // A NaN never equals the stored value, so it always reaches the check. An unchanged position
    // leaves the cached poses alone.
    if (position == localPosition_ || !AcceptPose(IsFinite(position))) return;
    localPosition_ = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_ || !AcceptPose(IsFinite(rotation))) return;
    // Rotations that are multiplied together every frame drift away from unit length.
    localRotation_ = std::abs(glm::dot(rotation, rotation) - 1) > 1e-5f ? glm::normalize(rotation) : rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale_ || !AcceptPose(IsFinite(scale))) return;
    localScale_ = scale;
    MarkMoved();
}

// Watchers may be told between the two calls, when the rotation is still the old one. If one reads
// the pose then, the stale flag clears and the second call tells it again.
void Object::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Under a parent turned 90 degrees about y, a world yaw of 120 is stored as a local yaw of 30.
    SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    if (!NearlyEqual(point, position())) SetRotation(LookRotation(point - position(), up));
}

Vec3 Object::PointToLocal(Vec3 world) const {
    // `position` refreshes the pose, so the cached fields read directly below are current.
    const Vec3 offset = world - position();
    const glm::mat3 axes(matrix_);
    if (std::abs(glm::determinant(axes)) > 1e-20f) return glm::inverse(axes) * offset;
    // A flattened matrix has no inverse, so rotation and scale are undone separately, with 0 on
    // the flat axis.
    return SafeDivide(Inverse(rotation_) * offset, scale_);
}

void Object::RefreshPose() const {
    matrix_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    scale_ = localScale_;
    if (parent_) {
        // Calling `matrix()` refreshes the parent first, which is why its other two fields can
        // then be read directly. It also means that a fresh object never has a stale ancestor.
        matrix_ = parent_->matrix() * matrix_;
        rotation_ = parent_->rotation_ * rotation_;
        scale_ *= parent_->scale_;
    }
    poseStale_ = false;
}

// The descendants of a stale object are stale too, so the walk can stop at the first one.
void Object::MarkMoved() {
    // The flag is set before watchers are told, so a pose read inside `OnMoved` is recomputed.
    // Further moves stay silent until somebody reads the pose.
    if (std::exchange(poseStale_, true)) return;
    if (watched_) TellWatchers();
    for (Object* child : children_) child->MarkMoved();
}

void Object::TellWatchers() {
    for (Component* component : components_) {
        if (component->state_.watchesMoves) component->OnMoved();
    }
}

void Object::Adopt(Component* component) {
    Use<Lifecycle>().Attach(*this, component);
}

Ref<Component> Object::AddCopy(const Component& original) {
    // After `release` no smart pointer owns the copy, so it must be adopted at once.
    Component* copy = original.Clone().release();
    Adopt(copy);
    return copy;
}

Component* Object::First(detail::TypeFilter& filter) const {
    // A replacement that was added after `Destroy` takes precedence over the component it replaces.
    Component* doomed = nullptr;
    for (Component* component : components_) {
        if (!filter(*component)) continue;
        if (!component->doomed()) return component;
        if (!doomed) doomed = component;
    }
    return doomed;
}

// Only the switches of children are tested, so the search also works from an inactive object or
// inside a template.
Component* Object::FirstInTree(detail::TypeFilter& filter, Inactive inactive) const {
    if (Component* own = First(filter)) return own;
    for (const Object* child : children_) {
        if (inactive == Inactive::Skip && !child->activeSelf_) continue;
        if (Component* found = child->FirstInTree(filter, inactive)) return found;
    }
    return nullptr;
}

Component* Object::FirstUpward(detail::TypeFilter& filter) const {
    Component* own = First(filter);
    return own || !parent_ ? own : parent_->FirstUpward(filter);
}

// Doomed components are included, in their usual place.
std::vector<Component*> Object::All(detail::TypeFilter& filter) const {
    std::vector<Component*> found;
    for (Component* component : components_) {
        if (filter(*component)) found.push_back(component);
    }
    return found;
}

std::vector<Component*> Object::AllInTree(detail::TypeFilter& filter, Inactive inactive) const {
    std::vector<Component*> found = All(filter);
    for (const Object* child : children_) {
        if (inactive == Inactive::Skip && !child->activeSelf_) continue;
        const std::vector<Component*> below = child->AllInTree(filter, inactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

void Object::Notify(const std::function<void(Component&)>& call) {
    if (!active_) return;
    // The loop runs over a copy because a call may add components, which then miss this round.
    // Doom is tested just before each call, so a component destroyed by an earlier one is skipped.
    for (Component* component : std::vector(components_)) {
        if (!component->doomed()) Guarded(component, [&] { call(*component); });
    }
}

void Object::Send(const Envelope& envelope) {
    Notify([&envelope](Component& component) { component.Receive(envelope); });
}

}  // namespace zv
