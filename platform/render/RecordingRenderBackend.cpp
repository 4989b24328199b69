/*
 * Keeps a log in place of drawing: BeginCamera, Execute and EndCamera append to lists that the
 * query methods scan later. Execute checks a command against the ids in _live, adds a text to
 * _faults for misuse and records the command either way, so a fault never stops the run. Making a
 * target adds its id to _live; releasing it or ending the camera takes it out. The lists grow from
 * camera to camera until Clear.
 */
#include "platform/render/RecordingRenderBackend.h"

#include "platform/render/Material.h"

#include <algorithm>

namespace Vantrel::Platform
{

void RecordingRenderBackend::BeginCamera(const RenderTextureDescriptor& cameraTarget)
{
    // A camera left open is noted, yet the new one is recorded too. Ids in _live stay there, since
    // it is EndCamera that moves them out.
    if (_inCamera)
    {
        _faults.push_back("a camera began before the last one ended");
    }
    _inCamera = true;
    _cameras.push_back(cameraTarget);
}

bool RecordingRenderBackend::IsLive(int id) const
{
    return std::find(_live.begin(), _live.end(), id) != _live.end();
}

void RecordingRenderBackend::CheckReadable(RenderTargetIdentifier target, const char* role)
{
    if (target.TargetKind() == RenderTargetIdentifier::Kind::None)
    {
        _faults.push_back(std::string(role) + " names no target");
    }
    else if (target.IsTemporary() && !IsLive(target.PropertyId()))
    {
        _faults.push_back(std::string(role) + " is a temporary target not made (id " +
                          std::to_string(target.PropertyId()) + ")");
    }
}

void RecordingRenderBackend::Execute(const RenderCommand& command, const ShaderGlobals&)
{
    if (!_inCamera)
    {
        _faults.push_back("a command ran outside a camera");
    }
    switch (command.Kind)
    {
    case RenderCommandKind::GetTemporaryTarget:
        // Making a target under an id already made replaces it, as on the GPU backend.
        if (!IsLive(command.PropertyId))
        {
            // An id goes in once, so after two makes a single release is enough and a second one
            // is a fault.
            _live.push_back(command.PropertyId);
        }
        // A size such as 0 x 1080 is a fault, but the id is live by now, so later reads of it add
        // no further fault.
        if (command.Descriptor.Width <= 0 || command.Descriptor.Height <= 0)
        {
            _faults.push_back("temporary target of no size (id " + std::to_string(command.PropertyId) + ")");
        }
        break;
    case RenderCommandKind::ReleaseTemporaryTarget:
    {
        const auto it = std::find(_live.begin(), _live.end(), command.PropertyId);
        if (it == _live.end())
        {
            _faults.push_back("temporary target released while not made (id " +
                              std::to_string(command.PropertyId) + ")");
        }
        else
        {
            _live.erase(it);
        }
        break;
    }
    case RenderCommandKind::SetGlobalTexture:
        CheckReadable(command.Target, "a published texture");
        break;
    case RenderCommandKind::Blit:
        CheckReadable(command.Source, "a draw's source");
        CheckReadable(command.Target, "a draw's destination");
        break;
    case RenderCommandKind::ClearTarget:
        CheckReadable(command.Target, "a cleared target");
        break;
    case RenderCommandKind::SetGlobalFloat:
        break;
    }
    _commands.push_back(command);
}

void RecordingRenderBackend::EndCamera()
{
    if (!_inCamera)
    {
        _faults.push_back("a camera ended that had not begun");
    }
    _inCamera = false;
    // Copied before _live is cleared. The next camera starts with no live target, so reading an
    // old id there is a fault.
    _endedWithCamera.insert(_endedWithCamera.end(), _live.begin(), _live.end());
    _live.clear();
}

std::vector<RenderCommand> RecordingRenderBackend::CommandsOf(RenderCommandKind kind) const
{
    std::vector<RenderCommand> found;
    for (const RenderCommand& command : _commands)
    {
        if (command.Kind == kind)
        {
            found.push_back(command);
        }
    }
    return found;
}

std::vector<RenderCommand> RecordingRenderBackend::Draws() const
{
    std::vector<RenderCommand> found;
    for (const RenderCommand& command : _commands)
    {
        if (command.IsDraw())
        {
            found.push_back(command);
        }
    }
    return found;
}

// Replays the recorded list and carries the last value forward: set 0.5, draw, draw, set 1, draw
// gives 0.5, 0.5, 1. A draw ahead of the first set counts as 0, a plain copy adds no entry, and
// the value carries over from one camera to the next.
std::vector<float> RecordingRenderBackend::GlobalFloatAtDraws(std::string_view name) const
{
    const int id = Material::PropertyToID(name);
    std::vector<float> values;
    float current = 0.0f;
    for (const RenderCommand& command : _commands)
    {
        if (command.Kind == RenderCommandKind::SetGlobalFloat && command.PropertyId == id)
        {
            current = command.Value;
        }
        else if (command.IsDraw())
        {
            values.push_back(current);
        }
    }
    return values;
}

void RecordingRenderBackend::Clear()
{
    _commands.clear();
    _cameras.clear();
    _live.clear();
    _endedWithCamera.clear();
    _faults.clear();
    // An open camera is forgotten as well, so BeginCamera can follow at once without a fault.
    _inCamera = false;
}

} // namespace Vantrel::Platform
