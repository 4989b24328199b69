#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

// Conversions between the engine's math types and Bullet's. Both use the same component order and the same
// quaternion algebra, so values map one to one.
namespace Vantrel::Platform::BulletConvert
{

inline btVector3 ToBullet(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

inline Vector3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline btQuaternion ToBullet(const Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}

inline Quaternion FromBullet(const btQuaternion& q)
{
    return {q.x(), q.y(), q.z(), q.w()};
}

inline btTransform MakeTransform(const Vector3& position, const Quaternion& rotation)
{
    btQuaternion q = ToBullet(rotation);
    const btScalar length2 = q.length2();
    if (length2 < btScalar(1e-12))
    {
        q = btQuaternion::getIdentity();
    }
    else
    {
        q /= btSqrt(length2);
    }
    return btTransform(q, ToBullet(position));
}

} // namespace Vantrel::Platform::BulletConvert
