#pragma once

#include "platform/content/ContentReference.h"

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// One style of a theme's tile, wire or climb brush: its name and the asset of the object it places.
struct UserBrushStyle
{
    std::string Name;
    Platform::Content::ContentReference TargetObjectReference;
};

} // namespace Vantrel::Engine::UserLevelEditor
