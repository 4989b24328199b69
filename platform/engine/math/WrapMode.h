#pragma once

namespace Vantrel::Platform
{

// How a curve is read outside its first and last keys.
enum class WrapMode
{
    Default = 0,
    Once = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

} // namespace Vantrel::Platform
