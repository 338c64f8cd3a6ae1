/*
 * Registers the physics components and the settings asset in one call, so that content can use
 * them by type.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/ball_joint.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_settings.h"

namespace vorn {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody, BallJoint,
              PhysicsSettings>();
}

}  // namespace vorn
