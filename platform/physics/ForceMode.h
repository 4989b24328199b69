#pragma once

namespace Vantrel::Platform
{

// How Rigidbody::AddForce applies its vector: Force (mass, over the step), Acceleration (over the step),
// Impulse (mass, at once), VelocityChange (at once).
enum class ForceMode
{
    Force = 0,
    Impulse = 1,
    VelocityChange = 2,
    Acceleration = 5,
};

} // namespace Vantrel::Platform
