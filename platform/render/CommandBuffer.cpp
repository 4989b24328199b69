/*
 * Records render commands as plain data in call order; nothing is drawn here. Each public method
 * appends one entry through Add and fills in the fields its kind needs, leaving the rest as a new
 * RenderCommand has them.
 */
#include "platform/render/CommandBuffer.h"

#include "platform/render/Material.h"

#include <utility>

namespace Vantrel::Platform
{

RenderCommand& CommandBuffer::Add(RenderCommandKind kind)
{
    RenderCommand& command = _commands.emplace_back();
    command.Kind = kind;
    // The reference points into the vector, and the next Add may move the storage, so fill the
    // command in before adding another.
    return command;
}

void CommandBuffer::GetTemporaryRT(int propertyId, const RenderTextureDescriptor& descriptor,
                                   FilterMode filter)
{
    RenderCommand& command = Add(RenderCommandKind::GetTemporaryTarget);
    command.PropertyId = propertyId;
    // Built from the id alone, so ReleaseTemporaryRT with the same id names the same target.
    command.Target = RenderTargetIdentifier::Temporary(propertyId);
    command.Descriptor = descriptor;
    command.Filter = filter;
}

void CommandBuffer::ReleaseTemporaryRT(int propertyId)
{
    RenderCommand& command = Add(RenderCommandKind::ReleaseTemporaryTarget);
    command.PropertyId = propertyId;
    command.Target = RenderTargetIdentifier::Temporary(propertyId);
}

void CommandBuffer::SetGlobalFloat(std::string_view name, float value)
{
    RenderCommand& command = Add(RenderCommandKind::SetGlobalFloat);
    // The text is copied because the view may not outlive the call, while the command stays until
    // Clear.
    command.Name.assign(name);
    command.PropertyId = Material::PropertyToID(name);
    command.Value = value;
}

void CommandBuffer::SetGlobalTexture(std::string_view name, RenderTargetIdentifier texture)
{
    RenderCommand& command = Add(RenderCommandKind::SetGlobalTexture);
    command.Name.assign(name);
    command.PropertyId = Material::PropertyToID(name);
    command.Target = texture;
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination)
{
    // Passing four arguments selects the material overload, which records a plain copy for the
    // null material.
    Blit(source, destination, nullptr, -1);
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
                         std::shared_ptr<const Material> material, int passIndex)
{
    RenderCommand& command = Add(RenderCommandKind::Blit);
    command.Source = source;
    command.Target = destination;
    command.DrawMaterial = std::move(material);
    // Tests the command's pointer because the parameter has just been moved from and is now null.
    // Without a material the pass index means nothing, so whatever was passed becomes -1.
    command.PassIndex = command.DrawMaterial != nullptr ? passIndex : -1;
}

void CommandBuffer::ClearRenderTarget(RenderTargetIdentifier target, const Color& color)
{
    RenderCommand& command = Add(RenderCommandKind::ClearTarget);
    command.Target = target;
    command.ClearColor = color;
}

} // namespace Vantrel::Platform
