#pragma once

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
