#pragma once

#include "levelobjects/pickups/OrbAcquireEffectUIEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "session/scenes/IUIObject.h"
#include "ui/hud/HudPeer.h"

#include <string>

namespace Vantrel::UI
{

// The icon of a taken orb flying from the orb's screen point to the HUD element it refills, along a
// quadratic curve whose control point lies on the circle through both ends, 45 to 60 degrees off the start,
// on a random side; the flight eases out and puts the icon away when its time is up (without a last
// placement at the end). The level scene's copy makes the one-icon pool named after its kind and hides
// itself. The curve's draws come from a source of its own, so the looks never take gameplay draws.
class OrbAcquireEffectUI : public Platform::Behaviour, public Engine::IUIObject
{
public:
    using Kind = Engine::LevelObjects::OrbAcquireEffectUIEvent::E;

    static std::string PoolName(Kind kind);
    // The control point for a turn of `angle` degrees, on the counter-clockwise side when coin > 0.5.
    static Platform::Vector2 ControlPoint(const Platform::Vector2& start, const Platform::Vector2& end,
                                          float angle, float coin);
    static Platform::Vector2 CalculateQuadraticBezierPoint(float t, const Platform::Vector2& start,
                                                           const Platform::Vector2& control,
                                                           const Platform::Vector2& end);

    void Initialization(Platform::Transform& uiLayer, Platform::GameObject& original) override;
    void Show(const Platform::Vector3& worldPosition, float duration);
    Platform::Vector2 GetControlPoint(const Platform::Vector2& start, const Platform::Vector2& end);

    virtual Kind EffectType() const = 0;
    // The screen point the icon flies to.
    virtual Platform::Vector2 EndPoint() = 0;

    bool IsFlying() const { return _flying; }
    const Platform::Vector2& FlightStart() const { return _start; }
    const Platform::Vector2& FlightEnd() const { return _end; }
    const Platform::Vector2& FlightControl() const { return _control; }
    void SeedCurve(std::int32_t seed) { _random.InitState(seed); }
    HudPeer& Peer() { return _peer; }

    float MinAngle = 45.0f;
    float MaxAngle = 60.0f;

protected:
    OrbAcquireEffectUI() = default;
    OrbAcquireEffectUI(const OrbAcquireEffectUI& other);

    void Awake() override { _peer.Take(); }
    void Update() override;
    void OnDisable() override { _flying = false; }

private:
    void Place(float eased);

    HudPeer _peer;
    Platform::Random _random;
    bool _flying = false;
    int _shownFrame = -1;
    float _elapsed = 0.0f;
    float _duration = 0.0f;
    Platform::Vector2 _start;
    Platform::Vector2 _control;
    Platform::Vector2 _end;
};

} // namespace Vantrel::UI
