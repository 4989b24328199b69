#pragma once

#include "platform/async/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
}

namespace Vantrel::Engine
{

// One level-building step handed to a level scene: the step, given the level record, and the label that
// names it for the caller (the scene itself never reads the label).
struct LevelBuildStep
{
    using Function = std::function<Platform::Task<void>(std::shared_ptr<UserLevelEditor::UserLevelData>)>;

    Function Step;
    std::string Label;
};

} // namespace Vantrel::Engine
