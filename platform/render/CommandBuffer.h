#pragma once

#include "platform/engine/math/Color.h"
#include "platform/render/FilterMode.h"
#include "platform/render/RenderCommand.h"
#include "platform/render/RenderTargetIdentifier.h"
#include "platform/render/RenderTextureDescriptor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class Material;

// A named list of render commands, recorded by a pass and run by the render context
// (ScriptableRenderContext::ExecuteCommandBuffer). Lists come from a CommandBufferPool and go back to it.
class CommandBuffer
{
public:
    explicit CommandBuffer(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name.assign(name); }

    void GetTemporaryRT(int propertyId, const RenderTextureDescriptor& descriptor, FilterMode filter);
    void ReleaseTemporaryRT(int propertyId);
    void SetGlobalFloat(std::string_view name, float value);
    void SetGlobalTexture(std::string_view name, RenderTargetIdentifier texture);
    // A plain copy of the source into the destination.
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination);
    // A draw of the source into the destination through the material's pass (-1: every pass). A null
    // material is a plain copy.
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
              std::shared_ptr<const Material> material, int passIndex = -1);
    void ClearRenderTarget(RenderTargetIdentifier target, const Color& color);

    const std::vector<RenderCommand>& Commands() const { return _commands; }
    // Forgets the commands (the name stays).
    void Clear() { _commands.clear(); }

private:
    RenderCommand& Add(RenderCommandKind kind);

    std::string _name;
    std::vector<RenderCommand> _commands;
};

} // namespace Vantrel::Platform
