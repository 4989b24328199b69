#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/LineRenderer.h"

#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// The damped spring that makes a shot wire rope wobble: once per rendered frame the spring's value moves
// towards its target, and the rope's Quality + 1 points lie on the line from the runner to the hook, pushed
// sideways by a sine wave of WaveCount half-waves scaled by the value and the affect curve. The rope's ends
// stay on the two positions.
class WireRopeSpring
{
public:
    struct Settings
    {
        int Quality = 10;
        int WaveCount = 3;
        int WaveHeight = 1;
        Platform::AnimationCurve AffectCurve = Platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        float Strength = 800.0f;
        float Damper = 14.0f;
        float StartVelocity = 15.0f;
        float Target = 0.0f;
    };

    WireRopeSpring() = default;
    explicit WireRopeSpring(Settings settings, Platform::LineRenderer* rope = nullptr);

    int Quality() const { return _quality; }
    float Velocity() const { return _velocity; }
    float Value() const { return _value; }
    // The rope's points of the last update.
    const std::vector<Platform::Vector3>& Points() const { return _points; }

    // The wire was shot: the spring starts with its start velocity.
    void Active();
    void Reset();
    // One frame: the spring steps by deltaTime and the rope's points follow (into the line renderer when
    // there is one).
    void Update(float deltaTime, const Platform::Vector3& startPos, const Platform::Vector3& hookedPos);

private:
    int _quality = 10;
    int _waveCount = 3;
    int _waveHeight = 1;
    Platform::AnimationCurve _affectCurve = Platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float _strength = 800.0f;
    float _damper = 14.0f;
    float _startVelocity = 15.0f;
    float _target = 0.0f;
    float _velocity = 0.0f;
    float _value = 0.0f;
    Platform::Ref<Platform::LineRenderer> _rope;
    std::vector<Platform::Vector3> _points;
};

} // namespace Vantrel::Engine::LevelObjects
