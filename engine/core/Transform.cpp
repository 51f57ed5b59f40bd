/*
 * Stores a pose relative to the parent and derives world values by walking the parent chain on
 * each call. Nothing is cached, so a change to an ancestor shows at once and the cost grows with
 * depth. World setters convert through the parent and write only local fields. The hierarchy is
 * held by GameObject and SceneStore: a parent's list owns its children and a scene's list owns its
 * roots, so re-parenting and reordering move ownership between or within those lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneStore.h"

namespace Engine {

namespace {

// Returns 0 for a scale too close to zero to divide by, so a flattened axis maps to 0 instead of
// infinity or NaN.
float SafeInverse(float v) {
    return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject()._parent;
    return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

// Multiplies full matrices, so skew from a rotated child under a non-uniformly scaled parent is
// kept here, while TransformPoint, built on lossyScale, drops it.
Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    Vector3 p = _localPosition;
    // Applies scale, then rotation, then offset of each ancestor, nearest first. Local (1, 0, 0)
    // under an unrotated root at (0, 5, 0) with scale 2 gives (2, 5, 0).
    for (const Transform* t = parent(); t; t = t->parent())
        p = t->_localPosition + t->_localRotation * Vector3::Scale(t->_localScale, p);
    return p;
}

void Transform::SetPosition(Vector3 p) {
    const Transform* parentTransform = parent();
    _localPosition = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    Quaternion r = _localRotation;
    for (const Transform* t = parent(); t; t = t->parent()) r = t->_localRotation * r;
    return r;
}

void Transform::SetRotation(Quaternion q) {
    const Transform* parentTransform = parent();
    // Solves parentRotation * local = q for local; normalizing stops rounding errors from building
    // up over repeated calls.
    _localRotation =
        (parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * q : q).Normalized();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(t->_localScale, s);
    return s;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation is left as it
    // was.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    // TransformDirection rotates without scaling, so a Self offset is still measured in world
    // units under a scaled parent.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDeg, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDeg);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world axes.
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. On an axis with zero scale
// the result is 0, as the original coordinate can't be recovered.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = lossyScale();
    Vector3 unrotated = Quaternion::Inverse(rotation()) * (world - position());
    return {unrotated.x * SafeInverse(s.x), unrotated.y * SafeInverse(s.y), unrotated.z * SafeInverse(s.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (newParent == parent()) return;
    // A cycle would leave the subtree owning itself, detached from its scene, and the parent walks
    // would not end.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("Transform '" + self.name() + "' can't become a child of its own descendant '" +
                   newParent->gameObject().name() + "'");
        return;
    }
    // The world pose has to be read before the links change, because it is derived from the old
    // parent chain.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    // Take ownership of self from the old owner.
    std::unique_ptr<GameObject> owned;
    if (GameObject* oldParent = self._parent) {
        auto& siblings = oldParent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &self; });
        // Relies on a child with _parent set being present in that parent's list. The pointer is
        // moved out before the erase, which would otherwise destroy the object.
        owned = std::move(*it);
        siblings.erase(it);
    } else if (SceneStore::SceneData* scene = SceneStore::Find(self._sceneHandle)) {
        owned = SceneStore::ReleaseRoot(*scene, &self);
    }
    // Without an owner to take the object from, nothing has been changed yet and the call has no
    // effect.
    if (!owned) return;

    if (newParent) {
        GameObject& p = newParent->gameObject();
        self._parent = &p;
        int sceneHandle = p._sceneHandle;
        // Descendants store the scene handle too, so the subtree has to follow the new parent's
        // scene.
        self.VisitHierarchy([&](GameObject& go) {
            go._sceneHandle = sceneHandle;
            return true;
        });
        p._children.push_back(std::move(owned));
    } else {
        self._parent = nullptr;
        SceneStore::SceneData* scene = SceneStore::Find(self._sceneHandle);
        // A detached object stays in the scene it was in; the active scene takes it only if that
        // one can't be found.
        SceneStore::AdoptRoot(scene ? *scene : SceneStore::ActiveOrDefault(), std::move(owned), &self);
    }

    // Local values are recomputed against the new parent: world scale 2 under a parent of scale 4
    // becomes local 0.5. When this is skipped the local values stay, and the object moves with its
    // new parent's frame.
    if (worldPositionStays) {
        Transform* p = parent();
        Vector3 parentScale = p ? p->lossyScale() : Vector3::One();
        _localScale = {worldScale.x * SafeInverse(parentScale.x), worldScale.y * SafeInverse(parentScale.y),
                       worldScale.z * SafeInverse(parentScale.z)};
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }

    // An object is active in the hierarchy when its own flag and its parent's effective state both
    // are, so a move can switch the subtree on or off. When the result is unchanged nothing is
    // propagated.
    bool nowActive = self._activeSelf && (!self._parent || self._parent->_activeInHierarchy);
    if (nowActive != self._activeInHierarchy) {
        self.SetHierarchyFlag(nowActive);
        self.PropagateActivity(nowActive);
    }
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()._children.size());
}

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject()._children;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->transform();
}

namespace {

template <class List>
int IndexIn(const List& list, const GameObject* go) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return -1;
}

template <class List>
void MoveTo(List& list, int from, int to) {
    // Clamping lets SetAsLastSibling pass a huge index to mean the end of the list.
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    // The item leaves the list before the erase so that it survives it. The target index counts
    // after removal: moving 0 to 2 in A B C D gives B C A D.
    auto item = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    if (self._parent) return IndexIn(self._parent->_children, &self);
    SceneStore::SceneData* scene = SceneStore::Find(self._sceneHandle);
    return scene ? IndexIn(scene->roots, &self) : 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    if (self._parent) {
        MoveTo(self._parent->_children, GetSiblingIndex(), index);
    } else if (SceneStore::SceneData* scene = SceneStore::Find(self._sceneHandle)) {
        MoveTo(scene->roots, GetSiblingIndex(), index);
    }
}

// Descends one name per '/'. The first child with a matching name is taken at each level, without
// going back to try a namesake if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject()._children)
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // current is still this only when the path was empty, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace Engine
