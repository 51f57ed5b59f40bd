#pragma once
// Transform shortcuts: set one position component, move a component towards zero,
// interpolate towards a target pose, reset a pose. Interpolation factors are limited to 0..1.
//
//   Extensions::SetLocalPosY(transform, 0.0f);
//   Extensions::LerpPosition(transform, target, 5.0f * Time::deltaTime());
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// Replaces x of the local position.
void SetLocalPosX(Engine::Transform& transform, float x);
/// Replaces y of the local position.
void SetLocalPosY(Engine::Transform& transform, float y);
/// Replaces z of the local position.
void SetLocalPosZ(Engine::Transform& transform, float z);
/// Replaces x of the world position.
void SetWorldPosX(Engine::Transform& transform, float x);
/// Replaces y of the world position.
void SetWorldPosY(Engine::Transform& transform, float y);
/// Replaces z of the world position.
void SetWorldPosZ(Engine::Transform& transform, float z);
/// Local x moved towards 0 by delta (MoveTowardsZero).
void MoveLocalXTowardsZero(Engine::Transform& transform, float delta);
/// Local y moved towards 0 by delta (MoveTowardsZero).
void MoveLocalYTowardsZero(Engine::Transform& transform, float delta);
/// Local z moved towards 0 by delta (MoveTowardsZero).
void MoveLocalZTowardsZero(Engine::Transform& transform, float delta);
/// World position moved the fraction t of the way to target; set and returned.
Engine::Vector3 LerpPosition(Engine::Transform& transform, Engine::Vector3 target, float t);
/// Local position moved the fraction t of the way to target; set and returned.
Engine::Vector3 LerpLocalPosition(Engine::Transform& transform, Engine::Vector3 target, float t);
/// Local scale moved the fraction t of the way to target; set and returned.
Engine::Vector3 LerpLocalScale(Engine::Transform& transform, Engine::Vector3 target, float t);
/// World rotation turned spherically the fraction t of the way to target; set and returned.
Engine::Quaternion SlerpRotation(Engine::Transform& transform, Engine::Quaternion target, float t);
/// Local rotation turned spherically the fraction t of the way to target; set and returned.
Engine::Quaternion SlerpLocalRotation(Engine::Transform& transform, Engine::Quaternion target, float t);
/// World position zero and world rotation identity.
void ResetWorldPosRot(Engine::Transform& transform);
/// Local position zero and local rotation identity.
void ResetLocalPosRot(Engine::Transform& transform);

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
