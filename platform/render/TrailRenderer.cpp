/*
 * Keeps the list of enabled trails and, in each late update, ages a trail's points, drops the
 * expired ones and adds the object's new position.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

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
}

void TrailRenderer::LateUpdate()
{
    const float delta = Time::DeltaTime();
    for (Point& point : _points)
    {
        point.Age += delta;
    }
    // Points join at the back with age 0, so the oldest is in front and the loop can stop at the
    // first one still young enough.
    while (!_points.empty() && _points.front().Age > _time)
    {
        _points.pop_front();
    }
    if (!_emitting)
    {
        return;
    }
    const Vector3 position = transform().Position();
    // Compares squares to spare a square root: at a distance of 0.1, a move of 0.2 gives 0.04
    // against 0.01.
    if (_points.empty() ||
        (position - _points.back().Position).SqrMagnitude() >= _minVertexDistance * _minVertexDistance)
    {
        _points.push_back({position, 0.0f});
    }
}

} // namespace Vantrel::Platform
