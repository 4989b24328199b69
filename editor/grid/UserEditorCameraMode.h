#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// Whether the runners share one camera in the edited level or each has its own.
enum class UserEditorCameraMode : std::int32_t
{
    Share = 0,
    Personal = 1,
};

} // namespace Vantrel::Engine::UserLevelEditor
