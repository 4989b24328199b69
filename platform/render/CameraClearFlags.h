#pragma once

namespace Vantrel::Platform
{

// What a camera clears before it draws.
enum class CameraClearFlags
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

} // namespace Vantrel::Platform
