/*
 * Casts one ray per update along a stored direction and draws a two-point line from the object's
 * position to the hit point, or to full reach when nothing is hit. Init supplies the reach, mask,
 * session and callback, and Start styles the line. Drawing goes through DrawTo, which does nothing
 * without a live renderer, while the ray and the callback still run.
 */
#include "levelobjects/laser/LineOfSight.h"

#include "levelobjects/laser/LaserRay.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Engine::LevelObjects
{

// The reach, mask, direction, session and callback are not copied: a clone has mask 0, reach 10
// and nothing to report to until its own Init.
LineOfSight::LineOfSight(const LineOfSight& other)
    : Cloneable(other), _lineRenderer(other._lineRenderer), _lineStartWidth(other._lineStartWidth),
      _lineEndWidth(other._lineEndWidth), _lineColor(other._lineColor), _blink(other._blink)
{
}

void LineOfSight::OnCloned(const Platform::CloneMap& map)
{
    // Until mapped, the copied references still name the source's components.
    _lineRenderer = map.Map(_lineRenderer);
    _blink = map.Map(_blink);
}

void LineOfSight::Init(HitCallback onLineOfSightHit, float lineMaxLength, int lineOfSightCollisionMask,
                       const Platform::Net::NetworkRunner* session)
{
    _onLineOfSightHit = std::move(onLineOfSightHit);
    _lineMaxLength = lineMaxLength;
    _lineOfSightCollisionMask = lineOfSightCollisionMask;
    _session = session;
}

void LineOfSight::Start()
{
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        line->SetStartWidth(_lineStartWidth);
        line->SetEndWidth(_lineEndWidth);
        line->SetColor(_lineColor);
        line->SetUseWorldSpace(true);
    }
}

void LineOfSight::DrawTo(const Platform::Vector3& end)
{
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        line->SetPositions({transform().Position(), end});
    }
}

Platform::Vector3 LineOfSight::LineEnd() const
{
    const Platform::LineRenderer* line = _lineRenderer.Get();
    return line != nullptr && line->PositionCount() == 2 ? line->Positions()[1] : transform().Position();
}

void LineOfSight::SetLine()
{
    // The direction is scaled as it stands, so the reach holds only for a unit vector: (0, 1, 0)
    // times 10 ends 10 units up.
    DrawTo(transform().Position() + _curLineDirection * _lineMaxLength);
}

void LineOfSight::DrawLineOfSight()
{
    const Platform::Vector3 origin = transform().Position();
    Platform::RaycastHit hit;
    if (LaserRay::Cast(origin, _curLineDirection, _lineMaxLength, _lineOfSightCollisionMask, _session, hit))
    {
        DrawTo(hit.point);
        // Runs on every update in which the ray hits, not just the first.
        if (_onLineOfSightHit)
        {
            _onLineOfSightHit();
        }
        return;
    }
    DrawTo(origin + _curLineDirection * _lineMaxLength);
}

void LineOfSight::Blinking(bool value)
{
    Platform::BlinkFeedback* blink = _blink.Get();
    // Acts only on a change, so repeating the same value does not restart the feedback.
    if (blink == nullptr || blink->IsBlinking() == value)
    {
        return;
    }
    if (value)
    {
        blink->PlayFeedback(transform().Position(), 1.0f);
    }
    else
    {
        blink->StopFeedback();
    }
}

bool LineOfSight::IsBlinking() const
{
    const Platform::BlinkFeedback* blink = _blink.Get();
    return blink != nullptr && blink->IsBlinking();
}

void LineOfSight::OnDisable()
{
    // Shrinks the line to zero length, since no later update will redraw it while disabled.
    DrawTo(transform().Position());
    Blinking(false);
}

} // namespace Vantrel::Engine::LevelObjects
