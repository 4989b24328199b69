#pragma once

#include "platform/render/IRenderBackend.h"
#include "platform/render/RenderCommand.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// The render backend of the headless build and of tests: it draws nothing and records every camera, every
// command (targets made and released, values set, draws with their material pass, copies, clears) in order,
// and the misuse it sees: a temporary target read or written while not made or released while not made (one
// made again under its id is replaced). Temporary targets still made when their camera ends end with it, as
// on the GPU; they are noted.
class RecordingRenderBackend final : public IRenderBackend
{
public:
    void BeginCamera(const RenderTextureDescriptor& cameraTarget) override;
    void Execute(const RenderCommand& command, const ShaderGlobals& globals) override;
    void EndCamera() override;

    const std::vector<RenderCommand>& Commands() const { return _commands; }
    // The commands of one kind, in order.
    std::vector<RenderCommand> CommandsOf(RenderCommandKind kind) const;
    // The draws through a material, in order.
    std::vector<RenderCommand> Draws() const;
    // The global float's value (as last set by a recorded command) at each draw through a material.
    std::vector<float> GlobalFloatAtDraws(std::string_view name) const;
    // Property ids of the temporary targets made and not released.
    const std::vector<int>& LiveTargets() const { return _live; }
    // Property ids of the temporary targets that were still made when their camera ended, in order.
    const std::vector<int>& EndedWithCamera() const { return _endedWithCamera; }
    const std::vector<std::string>& Faults() const { return _faults; }
    const std::vector<RenderTextureDescriptor>& Cameras() const { return _cameras; }

    // Forgets everything recorded.
    void Clear();

private:
    bool IsLive(int id) const;
    void CheckReadable(RenderTargetIdentifier target, const char* role);

    std::vector<RenderCommand> _commands;
    std::vector<RenderTextureDescriptor> _cameras;
    std::vector<int> _live;
    std::vector<int> _endedWithCamera;
    std::vector<std::string> _faults;
    bool _inCamera = false;
};

} // namespace Vantrel::Platform
