#pragma once

#include "hero/world/DeadZoneColorGradient.h"
#include "platform/engine/math/Vector2.h"

#include <memory>
#include <vector>

namespace Vantrel::Platform
{
class Canvas;
struct Color;
class CanvasGroup;
class GameObject;
class Image;
class Material;
class RectTransform;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The dead zone's on-screen parts: an overlay canvas (scaled to the 1920 x 1080 reference area) with the
// moving root and its canvas group, the mask image (the safe rectangle), the edge, outer blur and aura
// images, the colour gradients, the margin rectangle (a debug view) and the two glow materials; and, in the
// world, the four edge anchors that follow the rectangle's sides.
class DeadZoneView
{
public:
    // Builds the parts under `owner` (the anchors) and a new root canvas.
    explicit DeadZoneView(Platform::Transform& owner);

    Platform::Canvas& Canvas() const { return *_canvas; }
    Platform::RectTransform& CanvasRect() const;
    Platform::RectTransform& Root() const { return *_root; }
    Platform::CanvasGroup& RootGroup() const { return *_rootGroup; }
    Platform::Image& Mask() const { return *_mask; }
    Platform::Image& Edge() const { return *_edge; }
    Platform::Image& OuterBlur() const { return *_outerBlur; }
    Platform::Image& Aura() const { return *_aura; }
    Platform::Image& MarginRect() const { return *_margin; }
    std::vector<DeadZoneColorGradient>& Gradients() { return _gradients; }
    Platform::Material& GlowMaterial() const { return *_glow; }
    Platform::Material& OuterMaterial() const { return *_outer; }
    Platform::Transform& TopAnchor() const { return *_top; }
    Platform::Transform& BottomAnchor() const { return *_bottom; }
    Platform::Transform& LeftAnchor() const { return *_left; }
    Platform::Transform& RightAnchor() const { return *_right; }

    bool IsShown() const;
    void SetShown(bool shown);
    // The canvas scale (screen pixels per canvas unit) and the canvas size in canvas units.
    Platform::Vector2 Scale() const;
    Platform::Vector2 Size() const;
    static Platform::Vector2 SizeOf(const Platform::Image& image);
    static void SetSize(Platform::Image& image, const Platform::Vector2& size);
    // The same float on both glow materials.
    void SetGlow(const char* property, float value);

    // The edge's four bars (top, bottom, left, right), whose colour follows the shrink.
    const std::vector<Platform::Image*>& EdgeBars() const { return _edgeBars; }

private:
    // Four images of the colour along the image's sides: bands outside it, or bars inside its border.
    void AddBands(Platform::Image& around, const Platform::Color& color, float thickness, bool inside);

    Platform::Canvas* _canvas = nullptr;
    Platform::RectTransform* _root = nullptr;
    Platform::CanvasGroup* _rootGroup = nullptr;
    Platform::Image* _mask = nullptr;
    Platform::Image* _edge = nullptr;
    Platform::Image* _outerBlur = nullptr;
    Platform::Image* _aura = nullptr;
    Platform::Image* _margin = nullptr;
    std::vector<DeadZoneColorGradient> _gradients;
    std::vector<Platform::Image*> _edgeBars;
    std::shared_ptr<Platform::Material> _glow;
    std::shared_ptr<Platform::Material> _outer;
    Platform::Transform* _top = nullptr;
    Platform::Transform* _bottom = nullptr;
    Platform::Transform* _left = nullptr;
    Platform::Transform* _right = nullptr;
};

} // namespace Vantrel::Engine
