#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <deque>
#include <vector>

namespace Vantrel::Platform
{

// The trail an object leaves: every frame (while emitting) the object's world position joins the trail when
// it has moved at least MinVertexDistance since the last point, and points older than Time seconds (scaled
// time) fall away. Clear removes every point at once, so a reused object does not draw a streak from where
// it was. Width and colour run from the start values at the newest point to the end values at the oldest.
// Plain data: kept and run the same headless; the window's renderer draws every enabled trail.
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
          _startWidth(other._startWidth), _endWidth(other._endWidth), _startColor(other._startColor),
          _endColor(other._endColor), _emitting(other._emitting)
    {
    }

    // The enabled trails, in the order they were enabled.
    static const std::vector<TrailRenderer*>& All();

    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    const Color& StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    const Color& EndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    const std::deque<Point>& Points() const { return _points; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float _time = 0.5f;
    VANTREL_FIELD(TrailRenderer, _time);
    float _minVertexDistance = 0.1f;
    VANTREL_FIELD(TrailRenderer, _minVertexDistance);
    float _startWidth = 1.0f;
    VANTREL_FIELD(TrailRenderer, _startWidth);
    float _endWidth = 0.0f;
    VANTREL_FIELD(TrailRenderer, _endWidth);
    Color _startColor = Color::White();
    VANTREL_FIELD(TrailRenderer, _startColor);
    Color _endColor{1.0f, 1.0f, 1.0f, 0.0f};
    VANTREL_FIELD(TrailRenderer, _endColor);
    bool _emitting = true;
    VANTREL_FIELD(TrailRenderer, _emitting);
    std::deque<Point> _points;
};

} // namespace Vantrel::Platform
