#include "platform/render/ParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

void ParticleSystem::Awake()
{
    if (_playOnAwake)
    {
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
            system->_ages.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : Systems(withChildren))
    {
        system->_ages.clear();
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
    for (float& age : _ages)
    {
        age += step;
    }
    std::erase_if(_ages, [this](float age) { return age >= _startLifetime; });
    if (!_emitting)
    {
        return;
    }
    const float rate = _emissionEnabled ? std::max(0.0f, _rateOverTime * _rateOverTimeMultiplier) : 0.0f;
    float emitting = step;
    if (!_looping)
    {
        emitting = std::max(0.0f, std::min(step, _duration - _time));
    }
    _time += step;
    _pendingEmission += emitting * rate;
    const float whole = std::floor(_pendingEmission);
    _pendingEmission -= whole;
    for (int i = 0; i < static_cast<int>(whole) && static_cast<int>(_ages.size()) < _maxParticles; ++i)
    {
        _ages.push_back(0.0f);
    }
    if (!_looping && _time >= _duration)
    {
        // The play is over; the particles alive fade out.
        _emitting = false;
        _playing = false;
    }
}

} // namespace Vantrel::Platform
