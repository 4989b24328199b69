#pragma once

namespace Vantrel::Engine::LevelObjects
{

// The parameters of a laser: its reach, its sweep and its speed steps.
struct LaserPhaseData
{
    // Seconds a phase lasts (phase-driven lasers only).
    float PhaseDuration = 0.0f;
    // World units the sight line and the beam reach.
    float LaserLength = 10.0f;
    // Degrees per second of the sweep.
    float LineOfSightRotateSpeed = 2.0f;
    // Seconds a sweep lasts before firing anyway (phase-driven lasers only).
    float FindTargetTime = 5.0f;
    // Seconds from the start of the round to the first sweep.
    float StartDelay = 0.0f;
    // Seconds between two speed steps; 0 or less means none.
    float IntervalTime = 0.0f;
    // Degrees per second one speed step adds.
    float IntervalStep = 0.0f;
};

} // namespace Vantrel::Engine::LevelObjects
