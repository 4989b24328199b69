#pragma once

#include "platform/content/ContentReference.h"
#include "platform/engine/math/Vector2Int.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A theme's decoration: the id level files name it by, its footprint in cells, its editor icon and its
// asset.
struct DecorationData
{
    std::int32_t ID = 0;
    Platform::Vector2Int Size = Platform::Vector2Int(1, 1);
    std::string IconPath;
    Platform::Content::ContentReference PrefabReference;
};

} // namespace Vantrel::Engine::UserLevelEditor
