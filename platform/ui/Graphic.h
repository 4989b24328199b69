#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialFieldCodec.h"
#include "platform/ui/UIBehaviour.h"

#include <memory>

namespace Vantrel::Platform
{

class Camera;
class Canvas;

// Base of everything a canvas draws (images, texts). A graphic has a colour, a renderer tint that controls
// and transitions change (cross-fades apply at once in this build) and a raycast-target flag: only raycast
// targets receive pointer events, whatever their alpha.
class Graphic : public UIBehaviour
{
public:
    ~Graphic() override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    VANTREL_SETTER_FIELD(Graphic, "color", SetColor);
    // The material the canvas draws the graphic with; null (the default) draws its colour over its sprite.
    // A material that samples a texture (Material::SampleTexture) draws the global texture of that name
    // where the graphic lies on the screen, tinted by its colour.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    VANTREL_SETTER_FIELD(Graphic, "material", SetMaterial);

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value);
    VANTREL_SETTER_FIELD(Graphic, "raycastTarget", SetRaycastTarget);

    // The tint the renderer multiplies the colour with (white by default).
    const Color& CanvasRendererColor() const { return _rendererColor; }
    float CanvasRendererAlpha() const { return _rendererColor.a; }
    void SetCanvasRendererColor(const Color& color);
    // Sets the tint (its alpha too when useAlpha). The duration is accepted for the renderer's sake.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The nearest active canvas above (or on) this object, or null.
    Canvas* GetCanvas() const;
    // The drawing order in the root canvas's last draw list; -1 when not drawn.
    int Depth() const { return _depth; }
    // Set by the canvas that draws it.
    void SetDrawDepth(int depth) { _depth = depth; }

    // Whether a hit at the screen point (already inside the rectangle) counts; the base accepts every point.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // The graphic's preferred size changed: its layout is rebuilt at the canvas's next update.
    void SetLayoutDirty();
    // Its look changed: the canvas redraws it.
    void SetVerticesDirty();

protected:
    Graphic();
    Graphic(const Graphic& other);

    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::White();
    Color _rendererColor = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    int _depth = -1;
};

} // namespace Vantrel::Platform
