/*
 * Steps a particle emitter through time. Update hands the frame's delta to Simulate, which ages,
 * moves and expires the live particles before adding new ones from Emit. Play and Stop set the
 * flags that Simulate reads; particles move whether or not emission is on. While enabled, a system
 * is listed in the engine's ParticleSystemList.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/ParticleSystemList.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

void ParticleSystem::OnEnable()
{
    ParticleSystemList::Of(Engine::Require()).Add(*this);
}

void ParticleSystem::OnDisable()
{
    // The engine or its list may already be gone here; Find is used so that disabling never
    // creates a list.
    if (Engine* engine = Engine::Current())
    {
        if (ParticleSystemList* list = ParticleSystemList::Find(*engine))
        {
            list->Remove(*this);
        }
    }
}

void ParticleSystem::SetRandomSeed(std::int32_t seed)
{
    _randomSeed = seed;
    _random.InitState(seed);
    _seeded = true;
}

Particle ParticleSystem::Emit()
{
    // Seeding waits for the first particle, so a copy, which takes the seed but not the random
    // state, starts the sequence from its beginning.
    if (!_seeded)
    {
        SetRandomSeed(_randomSeed);
    }
    Particle particle;
    // The clamp stops short of 90 degrees, where the tangent has no finite value.
    const float slope = std::tan(std::clamp(_shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
    const Vector2 point = _random.InsideUnitCircle();
    // With a radius, one point serves for both place and tilt, so particles head away from the
    // centre. At radius 0 a second draw supplies the tilt.
    Vector2 tilt = point;
    if (_shapeRadius > 0.0f)
    {
        particle.Position = Vector3(point.x * _shapeRadius, point.y * _shapeRadius, 0.0f);
    }
    else
    {
        tilt = _random.InsideUnitCircle();
    }
    particle.Velocity = Vector3(tilt.x * slope, tilt.y * slope, 1.0f).Normalized() * _startSpeed;
    return particle;
}

void ParticleSystem::Awake()
{
    if (_playOnAwake)
    {
        // Starts this system alone; those below decide by their own flag.
        Play(false);
    }
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren)
{
    if (!withChildren)
    {
        return {this};
    }
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* system : Systems(withChildren))
    {
        // A system already playing keeps its time and pending fraction; after a Stop both start
        // from zero.
        if (!system->_playing)
        {
            system->_time = 0.0f;
            system->_pendingEmission = 0.0f;
        }
        system->_playing = true;
        system->_emitting = true;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    for (ParticleSystem* system : Systems(withChildren))
    {
        system->_playing = false;
        system->_emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
        {
            system->_particles.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : Systems(withChildren))
    {
        system->_particles.clear();
    }
}

void ParticleSystem::Update()
{
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds)
{
    const float step = seconds * _simulationSpeed;
    if (step <= 0.0f)
    {
        return;
    }
    const Vector3 drift = _velocityOverLifetimeEnabled ? _velocityOverLifetime : Vector3::Zero();
    for (Particle& particle : _particles)
    {
        particle.Age += step;
        particle.Position += (particle.Velocity + drift) * step;
    }
    // Expiry keeps the remaining order, so the oldest stay first.
    std::erase_if(_particles, [this](const Particle& particle) { return particle.Age >= _startLifetime; });
    if (!_emitting)
    {
        return;
    }
    const float rate = _emissionEnabled ? std::max(0.0f, _rateOverTime * _rateOverTimeMultiplier) : 0.0f;
    float emitting = step;
    if (!_looping)
    {
        // Only the part of the step inside the duration emits: at time 4.9 of 5, a step of 0.25
        // emits for 0.1 seconds.
        emitting = std::max(0.0f, std::min(step, _duration - _time));
    }
    _time += step;
    _pendingEmission += emitting * rate;
    // The fraction is carried over: 10 a second over 0.25 seconds gives 2.5, so two particles now
    // and 0.5 kept. Particles refused by the maximum are dropped, not carried.
    const float whole = std::floor(_pendingEmission);
    _pendingEmission -= whole;
    for (int i = 0; i < static_cast<int>(whole) && static_cast<int>(_particles.size()) < _maxParticles; ++i)
    {
        _particles.push_back(Emit());
    }
    if (!_looping && _time >= _duration)
    {
        // The play is over; the particles alive fade out.
        _emitting = false;
        _playing = false;
    }
}

} // namespace Vantrel::Platform
