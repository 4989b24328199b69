/*
 * Keeps a time-ordered list of points behind each enabled object: OnEnable and OnDisable maintain
 * the shared list that All() returns, and LateUpdate first drops expired points, then records the
 * current position.
 */
#include "platform/render/gl/TrailRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
std::vector<TrailRenderer*>& EnabledRenderers()
{
    static std::vector<TrailRenderer*> renderers;
    return renderers;
}
} // namespace

// The points are left out, so a clone starts with an empty trail.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Cloneable(other), _time(other._time), _minVertexDistance(other._minVertexDistance),
      _startWidth(other._startWidth), _endWidth(other._endWidth), _startColor(other._startColor),
      _endColor(other._endColor), _emitting(other._emitting)
{
}

const std::vector<TrailRenderer*>& TrailRenderer::All()
{
    return EnabledRenderers();
}

void TrailRenderer::OnEnable()
{
    EnabledRenderers().push_back(this);
}

void TrailRenderer::OnDisable()
{
    std::erase(EnabledRenderers(), this);
    _points.clear();
}

void TrailRenderer::LateUpdate()
{
    const float now = Platform::Time::GetTime();
    // Points are appended in time order, so the loop can stop at the first one young enough.
    while (!_points.empty() && now - _points.front().time > _time)
    {
        _points.pop_front();
    }
    if (!_emitting)
    {
        return;
    }
    const Vector3 position = transform().Position();
    if (_points.empty() || Vector3::Distance(_points.back().position, position) >= _minVertexDistance)
    {
        _points.push_back(Point{position, now});
    }
}

} // namespace Vantrel::Platform
