/*
 * Makes the colliders and Rigidbody known to ComponentRegistry, tying each registered name to a
 * member or to a getter and setter. The fields common to the colliders are bound in one template,
 * which returns the builder so that each kind can chain its own.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {
namespace {

template <class T>
ComponentTypeBuilder<T> RegisterCollider(const char* name) {
  return ComponentRegistry::Register<T>(name)
      .Field("isTrigger", &T::isTrigger)
      .Field("center", &T::center)
      .Field("friction", &T::friction)
      .Field("bounciness", &T::bounciness);
}

}  // namespace

void RegisterPhysicsComponents() {
  RegisterCollider<BoxCollider>("BoxCollider").Field("size", &BoxCollider::size);
  RegisterCollider<SphereCollider>("SphereCollider").Field("radius", &SphereCollider::radius);
  RegisterCollider<CapsuleCollider>("CapsuleCollider")
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  // Rigidbody is bound through its accessors, so a value set by the registry takes the same path
  // as a call to the setter. The registered names stand apart from the C++ ones: "isKinematic"
  // goes to SetKinematic.
  ComponentRegistry::Register<Rigidbody>("Rigidbody")
      .Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
      .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
      .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
      .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
      .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic);
}

}  // namespace engine
