#pragma once

#include "framework/ui/UILayer.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

#include <string>

namespace Vantrel::Engine::Tutorial
{

// Waits, checking every frame, until the scrolling list at a path below a screen layer is ready and holds a
// row; completes at once, with a warning, when there is no list there.
class AwaitScrollListReadyCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "AwaitScrollListReadyCommand";

    Core::UILayerType TargetLayer() const { return _targetLayer; }
    void SetTargetLayer(Core::UILayerType layer) { _targetLayer = layer; }
    const std::string& ScrollUIPath() const { return _scrollUIPath; }
    void SetScrollUIPath(std::string path) { _scrollUIPath = std::move(path); }

    void Execute() override;
    void Cancel() override { _wait.Stop(); }

private:
    Platform::Task<void> Wait(Platform::CancellationToken token);

    Core::UILayerType _targetLayer = Core::UILayerType::Center;
    std::string _scrollUIPath;
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial
