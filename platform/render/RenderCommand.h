#pragma once

#include "platform/engine/math/Color.h"
#include "platform/render/FilterMode.h"
#include "platform/render/RenderCommandKind.h"
#include "platform/render/RenderTargetIdentifier.h"
#include "platform/render/RenderTextureDescriptor.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{

class Material;

// One command of a command list. Which members count depends on the kind:
// - GetTemporaryTarget: Target (a temporary one), Descriptor, Filter;
// - ReleaseTemporaryTarget: Target;
// - SetGlobalFloat: Name, PropertyId, Value;
// - SetGlobalTexture: Name, PropertyId, Target (the texture published);
// - Blit: Source, Target (the destination), DrawMaterial (null for a plain copy) and its PassIndex
//   (-1: every pass of the material);
// - ClearTarget: Target, ClearColor.
struct RenderCommand
{
    RenderCommandKind Kind = RenderCommandKind::Blit;
    std::string Name;
    int PropertyId = 0;
    float Value = 0.0f;
    RenderTargetIdentifier Source;
    RenderTargetIdentifier Target;
    std::shared_ptr<const Material> DrawMaterial;
    int PassIndex = -1;
    RenderTextureDescriptor Descriptor;
    FilterMode Filter = FilterMode::Point;
    Color ClearColor{0.0f, 0.0f, 0.0f, 0.0f};

    bool IsCopy() const { return Kind == RenderCommandKind::Blit && DrawMaterial == nullptr; }
    bool IsDraw() const { return Kind == RenderCommandKind::Blit && DrawMaterial != nullptr; }
};

} // namespace Vantrel::Platform
