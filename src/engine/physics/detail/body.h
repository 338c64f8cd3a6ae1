#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/detail/proxy.h"

namespace vorn {
class RigidBody;
}

namespace vorn::detail {

struct Tie;

/// What a body is made of.
struct Substance {
    btScalar mass = 1;
    btScalar friction = 0;
    btScalar bounce = 0;
    btScalar drag = 0;
    btScalar angularDrag = 0;
    bool feelsGravity = true;
    bool continuous = true;
};

/// What physics keeps for one rigid body.
struct Body {
    RigidBody* owner = nullptr;
    Substance substance;
    /// Whether the simulation moves it: it is switched on and not kinematic.
    bool loose = false;
    /// The world pose of its object.
    btTransform pose = btTransform::getIdentity();
    /// What the object's transform said when the two last agreed. A difference means that somebody has moved it.
    Vec3 knownPosition;
    Quat knownRotation;
    bool changed = false;
    /// In the frame of `pose`.
    btVector3 centerOfMass{0, 0, 0};
    /// Its solid colliders, while it is loose.
    std::vector<Proxy*> parts;
    std::vector<Tie*> ties;

    btCompoundShape compound{false};
    btRigidBody rigid{0, nullptr, &compound};
    bool awaitsAssembly = false;
    /// The velocity that it brought into the last step.
    btVector3 approachVelocity{0, 0, 0};

    btTransform MassFrame() const { return btTransform{pose.getBasis(), pose * centerOfMass}; }
};

/// A ball joint between two bodies. Its frames are relative to each body's pose and twist about their x axis.
struct Tie {
    Body* limb = nullptr;
    Body* base = nullptr;
    btTransform frameInLimb;
    btTransform frameInBase;
    btScalar swingRadians = 0;
    btScalar twistRadians = 0;
    /// Exists while either body is loose.
    std::unique_ptr<btConeTwistConstraint> constraint;
};

}  // namespace vorn::detail
