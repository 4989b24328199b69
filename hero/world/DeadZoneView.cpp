/*
 * Builds the dead zone's overlay once, in the constructor, and afterwards resizes, shows or hides
 * it and feeds its glow materials. The objects nest as canvas, root, images and bands; the bands
 * are anchored to their image's sides, so SetSize on an image moves its bands too. Sizes are in
 * canvas units, which Scale and Size relate to screen pixels. The view holds plain pointers to the
 * scene objects, so it is usable only while they exist.
 */
#include "hero/world/DeadZoneView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace Vantrel::Engine
{

namespace
{
constexpr Platform::Vector2 kArea{1920.0f, 1080.0f};

Platform::Transform& Anchor(const char* name, Platform::Transform& owner)
{
    return Platform::GameObject::Create(name, &owner).Transform();
}
} // namespace

DeadZoneView::DeadZoneView(Platform::Transform& owner)
    : _glow(std::make_shared<Platform::Material>("DeadZoneGlow", "DeadZoneGlow")),
      _outer(std::make_shared<Platform::Material>("DeadZoneOuter", "DeadZoneOuter"))
{
    _canvas = &Platform::UIFactory::CreateCanvas("DeadZoneCanvas");
    // The canvas lives and goes with the controller's scene, whichever scene was active when it was made.
    if (const Platform::Scene scene = owner.gameObject().GetScene();
        scene.IsValid() && scene != _canvas->gameObject().GetScene())
    {
        Platform::SceneManager::MoveGameObjectToScene(_canvas->gameObject(), scene);
    }
    // The scaler is used without a check, so CreateCanvas has to have put one on the canvas
    // object.
    auto* scaler = _canvas->GetComponent<Platform::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kArea);
    Platform::GameObject& root = Platform::UIFactory::CreateObject("Root", &_canvas->transform());
    _root = &Platform::UIFactory::RectOf(root);
    _root->SetSizeDelta(kArea);
    _rootGroup = &root.AddComponent<Platform::CanvasGroup>();
    Platform::Transform& parent = root.Transform();
    _outerBlur = &Platform::UIFactory::CreateImage("OuterBlur", parent, kArea * 2.0f);
    _aura = &Platform::UIFactory::CreateImage("Aura", parent, kArea * 2.0f);
    _mask = &Platform::UIFactory::CreateImage("Mask", parent, kArea);
    _edge = &Platform::UIFactory::CreateImage("Edge", parent, kArea);
    _margin = &Platform::UIFactory::CreateImage("MarginRect", parent, kArea);
    // The images are frames: the outer blur and aura darken what lies outside the safe rectangle (four bands
    // around the mask's sides) and the edge draws its border, so their own fills stay clear.
    for (Platform::Image* image : {_outerBlur, _aura, _mask, _edge, _margin})
    {
        image->SetColor(Platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    // At 4000 units a band is longer than the reference area is wide, so the area outside the mask
    // stays covered even when the mask has shrunk to nothing.
    AddBands(*_mask, Platform::Color(0.3f, 0.0f, 0.05f, 0.6f), 4000.0f, false);
    AddBands(*_edge, Platform::Color(1.0f, 0.6f, 0.1f, 0.9f), 12.0f, true);
    AddBands(*_margin, Platform::Color(0.0f, 1.0f, 0.0f, 0.5f), 4.0f, true);
    // The edge turns from orange to red as the rectangle shrinks to its minimum.
    const Platform::Gradient edgeColours(
        {{Platform::Color(1.0f, 0.6f, 0.1f, 0.9f), 0.0f}, {Platform::Color(1.0f, 0.05f, 0.05f, 0.9f), 1.0f}});
    // Position 0 of the gradient is the full width and 1 the minimum, as
    // DeadZoneShrink::GradientTime returns them. The colour at 0 equals the one the bars were
    // built with, so they do not change colour when the gradient is first read at full size.
    for (Platform::Image* bar : _edgeBars)
    {
        _gradients.push_back({bar, edgeColours});
    }
    // The anchors hang under the owner and not under the canvas, so hiding the overlay with
    // SetShown leaves them active.
    _top = &Anchor("TopAnchor", owner);
    _bottom = &Anchor("BottomAnchor", owner);
    _left = &Anchor("LeftAnchor", owner);
    _right = &Anchor("RightAnchor", owner);
}

void DeadZoneView::AddBands(Platform::Image& around, const Platform::Color& color, float thickness,
                            bool inside)
{
    struct Side
    {
        const char* name;
        Platform::Vector2 anchorMin, anchorMax, pivot, size;
    };
    // Outside bands reach beyond the corners; inside bars lie along the sides.
    const float reach = inside ? 0.0f : 2.0f * thickness;
    // Along a stretched axis the size is added to the image's own: a mask 1000 wide with 4000
    // thick bands gets a top band 9000 wide. The left and right bands add nothing to the height,
    // so they don't overlap the top and bottom ones and darken the corners twice. The pivot picks
    // the side of the border: 0 on the top band makes it grow upwards from the edge, 1 makes it
    // hang down inside.
    const Side sides[] = {
        {"Top", {0, 1}, {1, 1}, {0.5f, inside ? 1.0f : 0.0f}, {reach, thickness}},
        {"Bottom", {0, 0}, {1, 0}, {0.5f, inside ? 0.0f : 1.0f}, {reach, thickness}},
        {"Left", {0, 0}, {0, 1}, {inside ? 0.0f : 1.0f, 0.5f}, {thickness, 0}},
        {"Right", {1, 0}, {1, 1}, {inside ? 1.0f : 0.0f, 0.5f}, {thickness, 0}},
    };
    for (const Side& side : sides)
    {
        Platform::Image& band = Platform::UIFactory::CreateImage(side.name, around.transform());
        Platform::RectTransform& rect = Platform::UIFactory::RectOf(band.gameObject());
        rect.SetAnchorMin(side.anchorMin);
        rect.SetAnchorMax(side.anchorMax);
        rect.SetPivot(side.pivot);
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta(side.size);
        band.SetColor(color);
        // Compares addresses, so _edge must be assigned before its bands are added. The bars are
        // stored in the order of the table above, which EdgeBars promises to its callers.
        if (&around == _edge)
        {
            _edgeBars.push_back(&band);
        }
    }
}

Platform::RectTransform& DeadZoneView::CanvasRect() const
{
    return Platform::UIFactory::RectOf(_canvas->gameObject());
}

bool DeadZoneView::IsShown() const
{
    return _canvas->gameObject().ActiveSelf();
}

void DeadZoneView::SetShown(bool shown)
{
    _canvas->gameObject().SetActive(shown);
}

Platform::Vector2 DeadZoneView::Scale() const
{
    // Size divides by this, so a factor of 0 or less is replaced by 1. With a factor of 2, a 3840
    // x 2160 screen measures 1920 x 1080 canvas units.
    const float factor = _canvas->ScaleFactor() > 0.0f ? _canvas->ScaleFactor() : 1.0f;
    return {factor, factor};
}

Platform::Vector2 DeadZoneView::Size() const
{
    const Platform::Vector2 scale = Scale();
    return {static_cast<float>(Platform::Screen::Width()) / scale.x,
            static_cast<float>(Platform::Screen::Height()) / scale.y};
}

Platform::Vector2 DeadZoneView::SizeOf(const Platform::Image& image)
{
    // The size delta is the real size only while the image's anchors coincide. For a band,
    // stretched along one axis, it is the extra length there: an edge's top bar reads 0 x 12.
    return Platform::UIFactory::RectOf(image.gameObject()).SizeDelta();
}

void DeadZoneView::SetSize(Platform::Image& image, const Platform::Vector2& size)
{
    Platform::UIFactory::RectOf(image.gameObject()).SetSizeDelta(size);
}

void DeadZoneView::SetGlow(const char* property, float value)
{
    _glow->SetFloat(property, value);
    _outer->SetFloat(property, value);
}

} // namespace Vantrel::Engine
