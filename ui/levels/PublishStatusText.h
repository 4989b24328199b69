#pragma once

#include "framework/tools/LevelPublishStatus.h"

#include <string>

namespace Vantrel::UI
{

// The player's text of a level's publication status ("Draft", "Published", …) in the current language.
std::string PublishStatusText(Engine::LevelPublishStatus status);

} // namespace Vantrel::UI
