#pragma once

#include "engine/async/ref.h"
#include "engine/math/math.h"

namespace vorn {

class SceneObject;
class Transform;

/// Told when a transform's world pose changes, its ancestors' moves included, so that nobody has to poll idle objects.
class MoveListener {
public:
    /// Called for the first change after the world pose was last read. Only take a note here; read the pose later.
    virtual void OnMoved(Transform& transform) = 0;

protected:
    ~MoveListener() = default;
};

/// The pose of a scene object. What is not called "local" is in world space.
class Transform final : public Tracked {
public:
    explicit Transform(SceneObject& object) : object(object) {}

    SceneObject& GetObject() const { return object; }
    /// Null for a root.
    Transform* Parent() const;
    /// Keeps the world pose.
    void SetParent(const Ref<Transform>& parent);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    /// In [0, 360). Angles that were set as angles read back as they were set.
    Vec3 LocalEuler() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees);

    Vec3 Position() const { return Vec3{LocalToWorld()[3]}; }
    Quat Rotation() const { return WorldPose().rotation; }
    /// Exact unless an unevenly scaled ancestor has a turned child.
    Vec3 Scale() const { return WorldPose().scale; }
    Vec3 Euler() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetScale(Vec3 scale);
    void SetEuler(Vec3 degrees);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Does nothing when the point is the transform's own position.
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& LocalToWorld() const { return WorldPose().matrix; }
    Vec3 PointToWorld(Vec3 local) const { return Vec3{LocalToWorld() * Vec4{local, 1}}; }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// A listener removes itself before it dies.
    void AddMoveListener(MoveListener& listener);
    void RemoveMoveListener(MoveListener& listener);

    std::string DebugName() const override;

private:
    friend class SceneObject;

    struct Pose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
    };

    const Pose& WorldPose() const {
        if (stale) Recompute();
        return worldPose;
    }
    void Recompute() const;
    void MarkMoved();

    SceneObject& object;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    Vec3 localEuler;
    bool localEulerKnown = true;
    /// When set, it is set for all descendants too.
    mutable bool stale = true;
    mutable Pose worldPose;
    std::vector<MoveListener*> listeners;
};

}  // namespace vorn
