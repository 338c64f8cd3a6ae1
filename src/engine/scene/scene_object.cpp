/*
 * Keeps the object hierarchy consistent and answers searches through it. Changes of parent go
 * through `Relink`, which edits the sibling lists, and then as a rule through `FinishReparenting`,
 * which settles the active flags and announces the move. Flag changes reach components through
 * `Scene::Refresh`, and component lookups rest on `CastComponent`.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace vorn {

// Remembers, per class and role, how far the role's part lies from the `Component` part, which is
// the same in all instances of a class. A part 16 bytes in is stored as 16 and later answered as
// `base + 16`. An empty optional records that the class lacks the role, which differs from a valid
// offset of 0.
void* detail::CastComponent(Component& component, const Role& role) {
    auto* base = reinterpret_cast<std::byte*>(&component);
    auto& known = component.GetTypeInfo().roleOffsets;
    for (const auto& [knownRole, offset] : known) {
        if (knownRole == &role) return offset ? base + *offset : nullptr;
    }
    void* cast = role.cast(component);
    known.emplace_back(&role, cast ? std::optional{static_cast<std::byte*>(cast) - base} : std::nullopt);
    return cast;
}

SceneObject* FindNearest(std::vector<SceneObject*> queue, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject* candidate = queue[next];
        const std::vector<SceneObject*>& below = candidate->Children();
        if (candidate->Name() == path.substr(0, slash)) {
            // The first match is final: for "A/B" the nearest A is taken, and B is sought only
            // below it.
            return slash == std::string_view::npos ? candidate : FindNearest(below, path.substr(slash + 1));
        }
        queue.insert(queue.end(), below.begin(), below.end());
    }
    return nullptr;
}

SceneObject::SceneObject(World& world, std::string name) : world(world), name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLayer(Layer value) {
    if (std::exchange(layer, value) != value) OnLayerChanged.Raise();
}

void SceneObject::SetLayerWithDescendants(Layer value) {
    SetLayer(value);
    for (SceneObject* child : children) child->SetLayerWithDescendants(value);
}

void SceneObject::SetActive(bool value) {
    selfActive = value;
    // Flags of the whole subtree settle before any component step runs. Below an inactive parent
    // nothing changes but the own switch.
    if (UpdateActiveFlags()) world.GetScene().Refresh(*this);
}

bool SceneObject::UpdateActiveFlags() {
    const bool now = selfActive && (!parent || parent->active);
    // An unchanged flag ends the descent, as descendants depend on this object only through
    // `active`.
    if (std::exchange(active, now) == now) return false;
    for (SceneObject* child : children) child->UpdateActiveFlags();
    return true;
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent) return;
    // The world pose is read before `Relink`, since afterwards it would follow the new parent. An
    // object at x = 5 moved under an unturned, unscaled parent at x = 2 gets the local x = 3.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();
    Relink(newParent);
    transform.SetPose(position, rotation);
    transform.SetScale(scale);
    FinishReparenting();
}

void SceneObject::AttachTo(SceneObject* newParent) {
    if (newParent == parent) return;
    Relink(newParent);
    FinishReparenting();
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : world.GetScene().roots; }

void SceneObject::Relink(SceneObject* newParent) {
    // Checked before anything is edited, so a refused move leaves the hierarchy as it was. The
    // object itself counts as within itself.
    if (newParent && newParent->IsWithin(*this)) {
        throw std::logic_error(fmt::format("{} cannot become a child of {}", Path(), newParent->Path()));
    }
    // `Siblings` follows `parent`, so the old list must be edited before the assignment and the
    // new one after it.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    transform.MarkMoved();
}

void SceneObject::FinishReparenting() {
    // Sets the own switch to its present value, just to work out `active` under the new parent; a
    // move below an inactive one disables components here.
    SetActive(selfActive);
    AnnounceHierarchyChange();
}

void SceneObject::AnnounceHierarchyChange() {
    OnHierarchyChanged.Raise();
    // By index: a handler may reparent.
    for (std::size_t index = 0; index < children.size(); ++index) children[index]->AnnounceHierarchyChange();
}

// The index counts after removal: in [A, B, C], moving A to 1 gives [B, A, C], and any index past
// the end puts it last.
void SceneObject::SetSiblingIndex(std::size_t index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    AnnounceHierarchyChange();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const { return FindNearest(children, path); }

// Only takes a note; a repeated call is harmless because `DestroyNow` drops duplicates.
void SceneObject::Destroy() { world.GetScene().doomedObjects.emplace_back(this); }

Task<> SceneObject::DestroyAfter(float gameSeconds) {
    co_await world.WaitSeconds(gameSeconds);
    Destroy();
}

Component& SceneObject::Attach(const TypeInfo& type) {
    Component& component = *components.emplace_back(dynamic_cast<Component*>(type.create()));
    component.status.object = this;
    component.status.type = &type;
    component.JoinWorld(world);
    return component;
}

Component& SceneObject::AddRunning(const TypeInfo& type) {
    Component& component = Attach(type);
    if (ready) {
        world.GetContainer().Inject(component, type);
        component.RunStep(&Component::OnInjected);
        component.Refresh();
    }
    return component;
}

void* SceneObject::FindHere(const detail::Role& role) const {
    for (const auto& component : components) {
        if (void* found = detail::CastComponent(*component, role)) return found;
    }
    return nullptr;
}

void* SceneObject::RequireHere(const detail::Role& role, std::string_view typeName) const {
    void* found = FindHere(role);
    if (!found) throw std::logic_error(fmt::format("{} has no {}", Path(), typeName));
    return found;
}

// The starting object's own flag is not asked. With a list the answer is always null, so the
// recursion never stops early.
void* SceneObject::FindBelow(const detail::Role& role, Search search, std::vector<void*>* all) const {
    for (const auto& component : components) {
        void* found = detail::CastComponent(*component, role);
        if (found && !all) return found;
        if (found) all->push_back(found);
    }
    for (const SceneObject* child : children) {
        if (search == Search::ActiveOnly && !child->active) continue;
        if (void* found = child->FindBelow(role, search, all)) return found;
    }
    return nullptr;
}

void* SceneObject::FindAbove(const detail::Role& role) const {
    void* found = FindHere(role);
    return found || !parent ? found : parent->FindAbove(role);
}

}  // namespace vorn
