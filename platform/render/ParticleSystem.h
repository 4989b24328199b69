#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleSystemStopBehavior.h"

#include <cstdint>

#include <vector>

namespace Vantrel::Platform
{

// A particle emitter kept as data: while playing and emitting it gives off RateOverTime particles a second
// (up to MaxParticles alive), each living StartLifetime seconds; a system that does not loop stops emitting
// after Duration seconds. All of its time runs at SimulationSpeed times the scaled frame time. Play, Stop and
// Clear act on the systems below as well unless told otherwise.
//
// Particles live in the system's own space. Each is given off from the cone shape: at a point of a disc of
// ShapeRadius on the system's XY plane, heading along +Z tilted outwards by up to ShapeAngle degrees (the
// tilt grows with the distance from the centre; at radius 0 the heading is any within the angle), at
// StartSpeed. The velocity-over-lifetime drift adds to that while its module is on. The draws come from the
// system's own random source (RandomSeed), never the engine's, so showing particles leaves the game's draws
// alone. The window draws each particle as a StartSize square of StartColor facing the camera, or, with a
// LengthScale above 0, as a streak behind it LengthScale times its velocity long; headless they move the
// same.
class ParticleSystem final : public Cloneable<ParticleSystem>
{
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other)
        : Cloneable(other), _duration(other._duration), _looping(other._looping),
          _playOnAwake(other._playOnAwake), _startLifetime(other._startLifetime),
          _rateOverTime(other._rateOverTime), _maxParticles(other._maxParticles),
          _simulationSpeed(other._simulationSpeed), _emissionEnabled(other._emissionEnabled),
          _rateOverTimeMultiplier(other._rateOverTimeMultiplier),
          _velocityOverLifetimeEnabled(other._velocityOverLifetimeEnabled),
          _velocityOverLifetime(other._velocityOverLifetime), _startSpeed(other._startSpeed),
          _startSize(other._startSize), _startColor(other._startColor), _shapeRadius(other._shapeRadius),
          _shapeAngle(other._shapeAngle), _lengthScale(other._lengthScale), _randomSeed(other._randomSeed)
    {
    }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the live particles; emission goes on.
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // The live particles, oldest first.
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds of the current play (simulation time).
    float PlaybackTime() const { return _time; }

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _looping; }
    void SetLoop(bool looping) { _looping = looping; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float rate) { _rateOverTime = rate; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count) { _maxParticles = count; }
    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed < 0.0f ? 0.0f : speed; }

    // The emission module: while it is off no particle is given off; while on, RateOverTime times the
    // multiplier particles a second.
    bool EmissionEnabled() const { return _emissionEnabled; }
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    float RateOverTimeMultiplier() const { return _rateOverTimeMultiplier; }
    void SetRateOverTimeMultiplier(float multiplier) { _rateOverTimeMultiplier = multiplier; }
    // The velocity-over-lifetime module: a constant drift of the live particles (units a second, in the
    // system's space) while the module is on.
    bool VelocityOverLifetimeEnabled() const { return _velocityOverLifetimeEnabled; }
    void SetVelocityOverLifetimeEnabled(bool enabled) { _velocityOverLifetimeEnabled = enabled; }
    const Vector3& VelocityOverLifetime() const { return _velocityOverLifetime; }
    void SetVelocityOverLifetime(const Vector3& velocity) { _velocityOverLifetime = velocity; }

    float StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    float StartSize() const { return _startSize; }
    void SetStartSize(float size) { _startSize = size; }
    const Color& StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    float ShapeRadius() const { return _shapeRadius; }
    void SetShapeRadius(float radius) { _shapeRadius = radius < 0.0f ? 0.0f : radius; }
    float ShapeAngle() const { return _shapeAngle; }
    void SetShapeAngle(float degrees) { _shapeAngle = degrees; }
    float LengthScale() const { return _lengthScale; }
    void SetLengthScale(float scale) { _lengthScale = scale; }
    // Starts the system's random source again from the seed.
    void SetRandomSeed(std::int32_t seed);

    // Moves the system on by `seconds` of scaled time (the frame does this by itself).
    void Simulate(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Systems(bool withChildren);
    Particle Emit();

    float _duration = 5.0f;
    VANTREL_FIELD(ParticleSystem, _duration);
    bool _looping = true;
    VANTREL_FIELD_NAMED(ParticleSystem, _looping, "loop");
    bool _playOnAwake = true;
    VANTREL_FIELD(ParticleSystem, _playOnAwake);
    float _startLifetime = 1.0f;
    VANTREL_FIELD(ParticleSystem, _startLifetime);
    float _rateOverTime = 10.0f;
    VANTREL_FIELD(ParticleSystem, _rateOverTime);
    int _maxParticles = 1000;
    VANTREL_FIELD(ParticleSystem, _maxParticles);
    float _simulationSpeed = 1.0f;
    VANTREL_FIELD(ParticleSystem, _simulationSpeed);
    bool _emissionEnabled = true;
    VANTREL_FIELD(ParticleSystem, _emissionEnabled);
    float _rateOverTimeMultiplier = 1.0f;
    VANTREL_FIELD(ParticleSystem, _rateOverTimeMultiplier);
    bool _velocityOverLifetimeEnabled = false;
    VANTREL_FIELD(ParticleSystem, _velocityOverLifetimeEnabled);
    Vector3 _velocityOverLifetime;
    VANTREL_FIELD(ParticleSystem, _velocityOverLifetime);
    float _startSpeed = 5.0f;
    VANTREL_FIELD(ParticleSystem, _startSpeed);
    float _startSize = 1.0f;
    VANTREL_FIELD(ParticleSystem, _startSize);
    Color _startColor = Color::White();
    VANTREL_FIELD(ParticleSystem, _startColor);
    float _shapeRadius = 1.0f;
    VANTREL_FIELD(ParticleSystem, _shapeRadius);
    float _shapeAngle = 25.0f;
    VANTREL_FIELD(ParticleSystem, _shapeAngle);
    float _lengthScale = 0.0f;
    VANTREL_FIELD(ParticleSystem, _lengthScale);
    std::int32_t _randomSeed = 0;
    VANTREL_FIELD(ParticleSystem, _randomSeed);

    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _pendingEmission = 0.0f;
    std::vector<Particle> _particles;
    Random _random;
    bool _seeded = false;
};

} // namespace Vantrel::Platform
