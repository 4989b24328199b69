#pragma once

namespace Vantrel::Platform
{

// What stopping a particle system does to the particles alive.
enum class ParticleSystemStopBehavior
{
    // They keep flying and fade out over their life time.
    StopEmitting = 0,
    // They are removed at once.
    StopEmittingAndClear = 1,
};

} // namespace Vantrel::Platform
