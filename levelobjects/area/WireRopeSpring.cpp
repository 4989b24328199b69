/*
 * Steps a damped spring and bends a rope by the spring's value. Active only sets the velocity, so
 * the wobble itself comes from the Update calls that follow; Reset clears velocity and value but
 * leaves the last points as they are.
 */
#include "levelobjects/area/WireRopeSpring.h"

#include "platform/engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantrel::Engine::LevelObjects
{

WireRopeSpring::WireRopeSpring(Settings settings, Platform::LineRenderer* rope)
    : _quality(std::max(1, settings.Quality)), _waveCount(settings.WaveCount),
      _waveHeight(settings.WaveHeight), _affectCurve(std::move(settings.AffectCurve)),
      _strength(settings.Strength), _damper(settings.Damper), _startVelocity(settings.StartVelocity),
      _target(settings.Target), _rope(rope)
{
}

void WireRopeSpring::Active()
{
    _velocity = _startVelocity;
}

void WireRopeSpring::Reset()
{
    _velocity = 0.0f;
    _value = 0.0f;
}

void WireRopeSpring::Update(float deltaTime, const Platform::Vector3& startPos,
                            const Platform::Vector3& hookedPos)
{
    // The new velocity already moves the value in the same step. With the default settings, Active
    // and a deltaTime of 0.02, the velocity goes from 15 to 10.8 and the value from 0 to 0.216.
    _velocity += (_strength * (_target - _value) - _velocity * _damper) * deltaTime;
    _value += _velocity * deltaTime;

    const Platform::Vector3 d = hookedPos - startPos;
    const float length = d.Magnitude();
    // When both positions coincide there is no direction, and dividing by the length would divide
    // by zero.
    const Platform::Vector3 direction = length > 0.00001f ? d / length : Platform::Vector3();
    const Platform::Vector3 up = Platform::Quaternion::LookRotation(direction) * Platform::Vector3::Up();

    _points.resize(static_cast<std::size_t>(_quality) + 1);
    for (int i = 0; i <= _quality; ++i)
    {
        // The constructor keeps _quality at 1 or more, so this never divides by zero.
        const float t = static_cast<float>(i) / static_cast<float>(_quality);
        // With 3 half-waves, t = 0.5 gives sin(1.5 pi) = -1: the middle is pushed fully against
        // up.
        const float wave = static_cast<float>(_waveHeight) *
                           std::sin(t * static_cast<float>(_waveCount) * std::numbers::pi_v<float>) * _value *
                           _affectCurve.Evaluate(t);
        // The sine is zero at both ends: the rope starts and ends exactly on the two positions.
        _points[static_cast<std::size_t>(i)] = i == 0 ? startPos
                                               : i == _quality
                                                   ? hookedPos
                                                   : startPos + d * std::clamp(t, 0.0f, 1.0f) + up * wave;
    }
    // The points are computed without a renderer too, so Points() stays current.
    if (Platform::LineRenderer* rope = _rope.Get())
    {
        rope->SetPositions(_points);
    }
}

} // namespace Vantrel::Engine::LevelObjects
