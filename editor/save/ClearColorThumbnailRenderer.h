#pragma once

#include "editor/save/ILevelThumbnailRenderer.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The thumbnail where nothing draws (the headless build, tests): the view's size in its clear colour.
class ClearColorThumbnailRenderer final : public ILevelThumbnailRenderer
{
public:
    Platform::Task<std::vector<Platform::Color32>> Render(const LevelThumbnailView& view) override;
};

} // namespace Vantrel::Engine::UserLevelEditor
