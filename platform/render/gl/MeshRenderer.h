#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Color.h"
#include "platform/render/gl/PrimitiveType.h"

#include <memory>
#include <vector>

namespace Vantrel::Platform
{

class Texture2D;

// Draws a built-in mesh at its object's transform, lit by the renderer's sun, in a colour (multiplied by a
// texture when one is set). Drawn by cameras whose culling mask includes the object's layer.
class MeshRenderer : public Cloneable<MeshRenderer>
{
public:
    explicit MeshRenderer(PrimitiveType mesh = PrimitiveType::Cube) : _mesh(mesh) {}
    MeshRenderer(const MeshRenderer& other) = default;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& All();

    PrimitiveType Mesh() const { return _mesh; }
    void SetMesh(PrimitiveType mesh) { _mesh = mesh; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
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
    Color _color = Color::White();
    std::shared_ptr<Texture2D> _texture;
    bool _lit = true;
};

} // namespace Vantrel::Platform
