#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zv {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

enum class SceneId : int {};

/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search below an object enters children that are switched off.
enum class Inactive { Skip, Include };

/// A named node of a scene with a pose, children and components. Its scene owns it; hold it by `Ref`.
class Object final : public Entity {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    /// Counts as a move for components that watch moves.
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);
    /// The names from the root down, for messages.
    std::string path() const;

    /// The object's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Switched on, as are all its ancestors, and neither part of a template nor doomed.
    bool active() const { return active_; }
    /// Runs the creation, enable or disable callbacks of the whole tree before it returns.
    void SetActive(bool on);
    /// Destroyed, but readable until the frame ends.
    bool doomed() const { return doomed_; }
    bool inTemplate() const;
    SceneId scene() const;

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// A template that is given a parent becomes part of that tree, and runs if that tree does.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Empty when there is no such child.
    Ref<Object> child(int index) const;
    /// The live list: loop over `ChildrenSnapshot` if the loop may add, move or remove children.
    const std::vector<Object*>& children() const { return children_; }
    std::vector<Ref<Object>> ChildrenSnapshot() const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    /// A child by name, or a descendant by a path such as "Panel/Title". Finds inactive ones too.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first descendant of that name, depth first. Finds inactive ones too.
    Ref<Object> FindDescendant(std::string_view name) const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    // A pose that is not finite is refused with an error.
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return Refreshed().rotation_; }
    /// Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 scale() const { return Refreshed().scale_; }
    /// From this object's space to the world's.
    const Mat4& matrix() const { return Refreshed().matrix_; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Does nothing when the point is where the object is.
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 PointToWorld(Vec3 local) const { return Vec3(matrix() * Vec4(local, 1)); }
    Vec3 PointToLocal(Vec3 world) const;

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return component;
    }
    /// Adds a component of the same class with the same fields; its handles still point where the original's do.
    Ref<Component> AddCopy(const Component& original);
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    /// The first component that is a `T`, which may be a base class or an interface. Works on inactive objects.
    template <class T>
    Ref<T> Get() const {
        return detail::Downcast<T>(First(detail::FilterFor<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return detail::Downcast<T>(All(detail::FilterFor<T>()));
    }
    /// Searches this object, then its descendants, depth first.
    template <class T>
    Ref<T> GetInTree(Inactive inactive = Inactive::Skip) const {
        return detail::Downcast<T>(FirstInTree(detail::FilterFor<T>(), inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInTree(Inactive inactive = Inactive::Skip) const {
        return detail::Downcast<T>(AllInTree(detail::FilterFor<T>(), inactive));
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> GetUpward() const {
        return detail::Downcast<T>(FirstUpward(detail::FilterFor<T>()));
    }
    /// The live list, in the order they were attached.
    const std::vector<Component*>& components() const { return components_; }

    /// Calls each component, enabled or not, in the order they were attached, guarding each call. Skips doomed ones and
    /// does nothing on an inactive object.
    void Notify(const std::function<void(Component&)>& call);
    /// Delivers at once, as `Notify` does, to the sender too.
    void Send(const Envelope& envelope);
    void Send(const Message<>& message) { Send(Envelope(message)); }
    template <class Payload>
    void Send(const Message<Payload>& message, const std::type_identity_t<Payload>& payload) {
        Send(Envelope(message, payload));
    }

private:
    friend class Component;
    friend class Lifecycle;

    explicit Object(std::string name) : name_(std::move(name)) {}

    void Adopt(Component* component);
    Component* First(detail::TypeFilter& filter) const;
    Component* FirstInTree(detail::TypeFilter& filter, Inactive inactive) const;
    Component* FirstUpward(detail::TypeFilter& filter) const;
    std::vector<Component*> All(detail::TypeFilter& filter) const;
    std::vector<Component*> AllInTree(detail::TypeFilter& filter, Inactive inactive) const;

    const Object& Refreshed() const {
        if (poseStale_) RefreshPose();
        return *this;
    }
    void RefreshPose() const;
    void MarkMoved();
    void TellWatchers();
    bool AcceptPose(bool finite) const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 matrix_;
    mutable Quat rotation_;
    mutable Vec3 scale_;
    mutable bool poseStale_ = true;
    bool watched_ = false;

    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    // These three mean something on a root only.
    bool isTemplate_ = false;
    bool held_ = false;
    SceneId scene_{};

    int layer_ = 0;
    std::string name_;
    std::string tag_;
};

/// A new object, switched on, on its parent's layer. Without a parent it is a live root of the active scene; objects
/// made by a scene's builder wake together when the builder returns.
Ref<Object> NewObject(std::string name, Ref<Object> parent = {}, Vec3 localPosition = {});
/// The root of a tree that never runs but can be read, edited and copied. It goes when its scene does.
Ref<Object> NewTemplate(std::string name);
/// Turns a template into an ordinary root of its scene, without copying it. Returns it.
Ref<Object> Place(Ref<Object> templateRoot);

/// Copies any tree, live or template; handles into the tree follow to the copies. The copy keeps the original's name,
/// switch and local pose, and if it is active its creation and enable callbacks have run on return.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent = {});
/// Copies a tree as a new template.
Ref<Object> CopyAsTemplate(Ref<Object> original);

/// Disables an object or component now and removes it when the frame ends. Until then it can be read through handles
/// but gets no callbacks and is not found. Destroying twice, or a dead handle, is harmless.
void Destroy(Ref<Entity> target);
/// After that much game time, active or not.
void Destroy(Ref<Entity> target, float seconds);
/// Removes it at once: its handles are dead on return.
void DestroyNow(Ref<Entity> target);
/// Lets the tree that holds the object survive scene loads.
void KeepAcrossScenes(Ref<Object> object);

namespace detail {
std::vector<Component*> ActiveComponents(TypeFilter& filter);
}

/// A snapshot of the components, enabled or not, on active objects, in creation order.
template <class T>
std::vector<Ref<T>> FindAll() {
    return detail::Downcast<T>(detail::ActiveComponents(detail::FilterFor<T>()));
}
template <class T>
Ref<T> Find() {
    const std::vector<Component*> all = detail::ActiveComponents(detail::FilterFor<T>());
    return all.empty() ? nullptr : detail::Downcast<T>(all.front());
}
// These see active objects only, too.
Ref<Object> FindNamed(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);
/// Every object that exists, templates included.
int ObjectCount();

}  // namespace zv
