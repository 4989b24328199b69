/*
 * Keeps a process-wide list of enabled renderers, which the enable and disable hooks maintain, and
 * reads or writes a renderer's colour through its material.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/ShaderPropertyNames.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
// Holds raw pointers, so each entry is valid only because OnDisable takes it out again.
std::vector<MeshRenderer*>& EnabledRenderers()
{
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::All()
{
    return EnabledRenderers();
}

Color MeshRenderer::GetColor() const
{
    const Material* material = MaterialForDrawing();
    if (material == nullptr)
    {
        return Color::White();
    }
    if (material->HasColor(ShaderPropertyNames::BaseColor))
    {
        return material->GetColor(ShaderPropertyNames::BaseColor);
    }
    // A material with neither property reads as white, the same as no material.
    return material->HasColor(ShaderPropertyNames::Color) ? material->GetColor(ShaderPropertyNames::Color)
                                                          : Color::White();
}

void MeshRenderer::SetColor(const Color& color)
{
    // Writing goes through GetMaterial, the renderer's own material, while GetColor only looks at
    // the one used for drawing.
    Material& material = GetMaterial();
    material.SetColor(material.HasColor(ShaderPropertyNames::BaseColor) ? ShaderPropertyNames::BaseColor
                                                                        : ShaderPropertyNames::Color,
                      color);
}

void MeshRenderer::OnEnable()
{
    EnabledRenderers().push_back(this);
}

void MeshRenderer::OnDisable()
{
    std::erase(EnabledRenderers(), this);
}

} // namespace Vantrel::Platform
