#pragma once

#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/physics/shape.h"

class btConvexShape;

// Conversions to and from Bullet's types. Internal to physics.
namespace zv {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

/// The shape's form without its pose. It borrows the corners of a hull, so keep `shape` for as long.
std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape);

}  // namespace zv
