#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

#include <deque>
#include <vector>

namespace Vantrel::Platform
{

// A ribbon left behind its moving object: each frame (after Update) the object's position is added when it
// has moved at least MinVertexDistance from the last point, and points older than Time seconds fall away.
// Width and colour run from the start values at the newest point to the end values at the oldest. Unlit.
class TrailRenderer : public Cloneable<TrailRenderer>
{
public:
    struct Point
    {
        Vector3 position;
        float time = 0.0f;
    };

    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);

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

    // The points, oldest first.
    const std::deque<Point>& Points() const { return _points; }
    void Clear() { _points.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float _time = 5.0f;
    float _minVertexDistance = 0.1f;
    float _startWidth = 1.0f;
    float _endWidth = 0.0f;
    Color _startColor = Color::White();
    Color _endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool _emitting = true;
    std::deque<Point> _points;
};

} // namespace Vantrel::Platform
