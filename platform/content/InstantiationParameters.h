#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <optional>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Platform::Content
{

// Where a new instance goes: under Parent (the scene root when null), keeping its world placement when
// InstantiateInWorldSpace, and then at Position / Rotation (world space) when given.
struct InstantiationParameters
{
    Transform* Parent = nullptr;
    bool InstantiateInWorldSpace = false;
    std::optional<Vector3> Position;
    std::optional<Quaternion> Rotation;

    static InstantiationParameters At(const Vector3& position, const Quaternion& rotation,
                                      Transform* parent = nullptr)
    {
        InstantiationParameters parameters;
        parameters.Parent = parent;
        parameters.Position = position;
        parameters.Rotation = rotation;
        return parameters;
    }
};

} // namespace Vantrel::Platform::Content
