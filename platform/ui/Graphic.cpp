/*
 * Ties a graphic to its object's rect transform, whose single graphic slot points back at it, and
 * reports changes. Changes of look advance the shared UI generation, while enabling and disabling
 * also mark the layout for rebuilding.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGeneration.h"

#include <utility>

namespace Vantrel::Platform
{

Graphic::Graphic()
{
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr)
    {
        Debug::LogWarning("Graphic on '" + gameObject().Name() +
                          "': the object has no rect transform, so it is neither drawn nor hit");
        return;
    }
    // The displaced graphic is not destroyed; it only loses the slot.
    if (rect->Parts().graphic != nullptr)
    {
        Debug::LogError("Graphic on '" + gameObject().Name() +
                        "': an object holds one graphic; the new one replaces it");
    }
    rect->Parts().graphic = this;
}

// The material is shared with the source, not cloned, and the depth starts at -1 because no canvas
// has drawn the copy yet.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), _color(other._color), _rendererColor(other._rendererColor),
      _raycastTarget(other._raycastTarget), _material(other._material)
{
    if (RectTransform* rect = GetRectTransform())
    {
        rect->Parts().graphic = this;
    }
}

Graphic::~Graphic()
{
    // Only the slot's present holder clears it, so destroying a displaced graphic leaves its
    // successor registered.
    if (RectTransform* rect = GetRectTransform(); rect != nullptr && rect->Parts().graphic == this)
    {
        rect->Parts().graphic = nullptr;
    }
}

void Graphic::SetMaterial(std::shared_ptr<Material> material)
{
    _material = std::move(material);
    SetVerticesDirty();
}

void Graphic::SetColor(const Color& color)
{
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool value)
{
    _raycastTarget = value;
    UIGeneration::Advance();
}

void Graphic::SetCanvasRendererColor(const Color& color)
{
    _rendererColor = color;
    SetVerticesDirty();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    (void)duration;
    (void)ignoreTimeScale;
    Color tint = target;
    // Without useAlpha the present transparency stays: a tint with alpha 0.3 faded to opaque red
    // becomes red with alpha 0.3.
    if (!useAlpha)
    {
        tint.a = _rendererColor.a;
    }
    SetCanvasRendererColor(tint);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    (void)duration;
    (void)ignoreTimeScale;
    Color tint = _rendererColor;
    tint.a = alpha;
    SetCanvasRendererColor(tint);
}

Canvas* Graphic::GetCanvas() const
{
    // The walk starts at the graphic's own rect, so a canvas on the same object counts, and
    // inactive canvases are passed over.
    for (const RectTransform* r = GetRectTransform(); r != nullptr; r = r->ParentRect())
    {
        Canvas* canvas = r->Parts().canvas;
        if (canvas != nullptr && canvas->IsActive())
        {
            return canvas;
        }
    }
    return nullptr;
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const
{
    (void)screenPoint;
    (void)eventCamera;
    return true;
}

void Graphic::SetLayoutDirty()
{
    if (RectTransform* rect = GetRectTransform())
    {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void Graphic::SetVerticesDirty()
{
    UIGeneration::Advance();
}

void Graphic::OnEnable()
{
    UIGeneration::Advance();
    SetLayoutDirty();
}

void Graphic::OnDisable()
{
    // The number from the last draw list no longer applies once the graphic is disabled.
    _depth = -1;
    UIGeneration::Advance();
    SetLayoutDirty();
}

} // namespace Vantrel::Platform
