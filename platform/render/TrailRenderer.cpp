#include "platform/render/TrailRenderer.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Platform
{

void TrailRenderer::LateUpdate()
{
    const float delta = Time::DeltaTime();
    for (Point& point : _points)
    {
        point.Age += delta;
    }
    while (!_points.empty() && _points.front().Age > _time)
    {
        _points.pop_front();
    }
    if (!_emitting)
    {
        return;
    }
    const Vector3 position = transform().Position();
    if (_points.empty() ||
        (position - _points.back().Position).SqrMagnitude() >= _minVertexDistance * _minVertexDistance)
    {
        _points.push_back({position, 0.0f});
    }
}

} // namespace Vantrel::Platform
