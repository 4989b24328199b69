#pragma once

#include "platform/engine/FieldEnumNames.h"

namespace Vantrel::Platform
{

// The built-in meshes, each one unit across at scale 1 (the capsule two units tall, as the engine's is).
enum class PrimitiveType
{
    Cube = 0,
    Sphere = 1,
    Capsule = 2,
    Quad = 3,
};

} // namespace Vantrel::Platform

VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::PrimitiveType, {"Cube", Vantrel::Platform::PrimitiveType::Cube},
                         {"Sphere", Vantrel::Platform::PrimitiveType::Sphere},
                         {"Capsule", Vantrel::Platform::PrimitiveType::Capsule},
                         {"Quad", Vantrel::Platform::PrimitiveType::Quad});
