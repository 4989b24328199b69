#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace Vantrel::Platform
{

// A polyline through its points, drawn as a ribbon that faces the camera, its width and colour going from
// the start values at the first point to the end values at the last. Points are in world space, or in the
// object's space when UseWorldSpace is off. Unlit; the colours are multiplied by the material's base colour.
// Plain data: the window's renderer draws it, and it loads and runs the same headless.
class LineRenderer : public Cloneable<LineRenderer, Renderer>
{
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    static const std::vector<LineRenderer*>& All();

    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    void SetWidth(float width) { _startWidth = _endWidth = width; }
    const Color& StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    const Color& EndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }
    void SetColor(const Color& color) { _startColor = _endColor = color; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool value) { _useWorldSpace = value; }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> _positions;
    VANTREL_FIELD(LineRenderer, _positions);
    float _startWidth = 0.1f;
    VANTREL_FIELD(LineRenderer, _startWidth);
    float _endWidth = 0.1f;
    VANTREL_FIELD(LineRenderer, _endWidth);
    Color _startColor = Color::White();
    VANTREL_FIELD(LineRenderer, _startColor);
    Color _endColor = Color::White();
    VANTREL_FIELD(LineRenderer, _endColor);
    bool _useWorldSpace = true;
    VANTREL_FIELD(LineRenderer, _useWorldSpace);
};

} // namespace Vantrel::Platform
