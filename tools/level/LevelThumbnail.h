#pragma once

#include "platform/render/Texture2D.h"

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
}

namespace Vantrel::Tools
{

// A level's thumbnail as the official level list shows it: the level seen from the side, every tile a
// square of kCellPixels on a sky background, the spawn points, checkpoints and goal areas marked in their
// own colours, framed by a margin of one cell. A level larger than kMaxWidth pixels that way is drawn
// smaller, to kMaxWidth on its longer side; a level without tiles or marks is a small sky.
class LevelThumbnail
{
public:
    static constexpr int kCellPixels = 4;
    static constexpr int kMaxWidth = 512;

    static constexpr Platform::Color Sky{0.55f, 0.75f, 0.95f, 1.0f};
    static constexpr Platform::Color Tile{0.42f, 0.33f, 0.24f, 1.0f};
    static constexpr Platform::Color Spawn{0.2f, 0.8f, 0.3f, 1.0f};
    static constexpr Platform::Color CheckPoint{0.2f, 0.35f, 0.95f, 1.0f};
    static constexpr Platform::Color Goal{1.0f, 0.8f, 0.1f, 1.0f};

    static Platform::Texture2D Draw(const Engine::UserLevelEditor::UserLevelData& level);
};

} // namespace Vantrel::Tools
