/*
 * Flies a pooled icon along a curve from a world position's screen point to the end point its
 * subclass names. Show fixes start, end, control point and duration once; Update then only
 * advances the time and places the icon until it puts the object away. Disabling the object also
 * ends the flight, so enabling it again does not resume it without a new Show.
 */
#include "ui/hud/OrbAcquireEffectUI.h"

#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/hud/ScreenPoint.h"

#include <cmath>

namespace Vantrel::UI
{

// Only the angle limits are taken over; the flight state, the peer and the random source start
// fresh in the copy.
OrbAcquireEffectUI::OrbAcquireEffectUI(const OrbAcquireEffectUI& other)
    : Platform::Behaviour(other), Engine::IUIObject(), MinAngle(other.MinAngle), MaxAngle(other.MaxAngle)
{
}

// Initialization and the handler both take the pool's name from here, which keeps the made pool
// and the requested one the same.
std::string OrbAcquireEffectUI::PoolName(Kind kind)
{
    return kind == Kind::SkillGaugeRecovered ? "SkillGaugeRecovered" : "LifeGaugeRecovered";
}

void OrbAcquireEffectUI::Initialization(Platform::Transform& uiLayer, Platform::GameObject& original)
{
    Engine::PoolManager::Instance().MakePool(PoolName(EffectType()), &uiLayer.gameObject(), original, 1);
    original.SetActive(false);
}

void OrbAcquireEffectUI::Show(const Platform::Vector3& worldPosition, float duration)
{
    const Platform::Vector3 screen = ScreenPoint::Of(worldPosition);
    _start = Platform::Vector2(screen.x, screen.y);
    // The end must be in the same coordinates as the start, since one curve mixes both. The
    // control point is computed from these two and so comes after them.
    _end = EndPoint();
    _control = GetControlPoint(_start, _end);
    _elapsed = 0.0f;
    _duration = duration;
    _flying = true;
    _shownFrame = Platform::Time::FrameCount();
    // A flight without time is put away at once, which also keeps Update from dividing by zero.
    if (_duration <= 0.0f)
    {
        _flying = false;
        gameObject().SetActive(false);
        return;
    }
    Place(0.0f);
}

Platform::Vector2 OrbAcquireEffectUI::GetControlPoint(const Platform::Vector2& start,
                                                      const Platform::Vector2& end)
{
    // The two draws are separate statements because C++ leaves the evaluation order of arguments
    // open; this way a given seed repeats the same curve.
    const float angle = _random.Range(MinAngle, MaxAngle);
    const float coin = _random.Value();
    return ControlPoint(start, end, angle, coin);
}

Platform::Vector2 OrbAcquireEffectUI::ControlPoint(const Platform::Vector2& start,
                                                   const Platform::Vector2& end, float angle, float coin)
{
    // Turns the start around the midpoint. From (0, 0) to (200, 0) with 60 degrees, the midpoint
    // is (100, 0) and the radius 100: a coin of 0.7 gives about (50, -86.6), a coin of 0.3 about
    // (50, 86.6). When both ends coincide the direction is zero and the midpoint itself is
    // returned.
    const Platform::Vector2 mid((start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f);
    const float dx = start.x - mid.x;
    const float dy = start.y - mid.y;
    const float half = std::sqrt(dx * dx + dy * dy);
    const Platform::Vector2 dir =
        half > 0.00001f ? Platform::Vector2(dx / half, dy / half) : Platform::Vector2();
    const float degrees = coin > 0.5f ? angle : 360.0f - angle;
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Platform::Vector2 turned(dir.x * c - dir.y * s, dir.x * s + dir.y * c);
    return Platform::Vector2(mid.x + half * turned.x, mid.y + half * turned.y);
}

Platform::Vector2 OrbAcquireEffectUI::CalculateQuadraticBezierPoint(float t, const Platform::Vector2& start,
                                                                    const Platform::Vector2& control,
                                                                    const Platform::Vector2& end)
{
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the control point pulls
    // the curve without lying on it.
    const float u = 1.0f - t;
    return Platform::Vector2(u * u * start.x + 2.0f * u * t * control.x + t * t * end.x,
                             u * u * start.y + 2.0f * u * t * control.y + t * t * end.y);
}

void OrbAcquireEffectUI::Update()
{
    // The frame of Show is left out, so its frame time is not charged to the flight and the icon
    // is first seen at its start.
    if (!_flying || Platform::Time::FrameCount() == _shownFrame)
    {
        return;
    }
    _elapsed += Platform::Time::DeltaTime();
    if (_elapsed >= _duration)
    {
        _flying = false;
        gameObject().SetActive(false);
        return;
    }
    // The eased value runs ahead of time and slows toward the end: half the duration gives 1 - 0.5
    // * 0.5 = 0.75 of the curve parameter.
    const float left = 1.0f - _elapsed / _duration;
    Place(1.0f - left * left);
}

void OrbAcquireEffectUI::Place(float eased)
{
    const Platform::Vector2 at = CalculateQuadraticBezierPoint(eased, _start, _control, _end);
    transform().SetPosition(Platform::Vector3(at.x, at.y, 0.0f));
}

} // namespace Vantrel::UI
