#pragma once

#include "editor/save/LevelThumbnailView.h"
#include "platform/async/Task.h"
#include "platform/engine/math/Color32.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Draws a level's thumbnail: Width x Height pixels, rows bottom-up as textures hold them.
class ILevelThumbnailRenderer
{
public:
    virtual ~ILevelThumbnailRenderer() = default;
    virtual Platform::Task<std::vector<Platform::Color32>> Render(const LevelThumbnailView& view) = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
