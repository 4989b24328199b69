#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Color.h"
#include "platform/render/PrimitiveType.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <vector>

namespace Vantrel::Platform
{

class Texture2D;

// A built-in mesh at its object's transform, drawn with its first material (see SurfaceLook for what the
// material values show), lit by the renderer's sun and multiplied by a texture when one is set. Drawn by
// cameras whose culling mask includes the object's layer. Plain data: the window's renderer draws it, and
// it loads and runs the same headless.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer>
{
public:
    explicit MeshRenderer(PrimitiveType mesh = PrimitiveType::Cube) : _mesh(mesh) {}
    MeshRenderer(const MeshRenderer& other) = default;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& All();

    PrimitiveType Mesh() const { return _mesh; }
    void SetMesh(PrimitiveType mesh) { _mesh = mesh; }
    // The base colour of the renderer's material ("_BaseColor", else "_Color"; white when neither is set).
    Color GetColor() const;
    // Sets that colour ("_BaseColor" when the material has one, else "_Color") on the renderer's own
    // material.
    void SetColor(const Color& color);
    VANTREL_SETTER_FIELD(MeshRenderer, "color", SetColor);
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
    // Unlit renderers show their colour as it is.
    bool Lit() const { return _lit; }
    void SetLit(bool lit) { _lit = lit; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PrimitiveType _mesh;
    VANTREL_FIELD(MeshRenderer, _mesh);
    std::shared_ptr<Texture2D> _texture;
    bool _lit = true;
    VANTREL_FIELD(MeshRenderer, _lit);
};

} // namespace Vantrel::Platform
