#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <deque>

namespace Vantrel::Platform
{

// The trail an object leaves: every frame (while emitting) the object's world position joins the trail when
// it has moved at least MinVertexDistance since the last point, and points older than Time seconds (scaled
// time) fall away. Clear removes every point at once, so a reused object does not draw a streak from where
// it was. Plain data: kept and run the same headless.
class TrailRenderer final : public Cloneable<TrailRenderer, Renderer>
{
public:
    struct Point
    {
        Vector3 Position;
        float Age = 0.0f;
    };

    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other)
        : Cloneable(other), _time(other._time), _minVertexDistance(other._minVertexDistance),
          _emitting(other._emitting)
    {
    }

    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    const std::deque<Point>& Points() const { return _points; }

protected:
    void LateUpdate() override;

private:
    float _time = 0.5f;
    VANTREL_FIELD(TrailRenderer, _time);
    float _minVertexDistance = 0.1f;
    VANTREL_FIELD(TrailRenderer, _minVertexDistance);
    bool _emitting = true;
    VANTREL_FIELD(TrailRenderer, _emitting);
    std::deque<Point> _points;
};

} // namespace Vantrel::Platform
