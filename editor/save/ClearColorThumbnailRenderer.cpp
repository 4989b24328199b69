/*
 * Fills the whole thumbnail with one opaque colour, without drawing anything.
 */
#include "editor/save/ClearColorThumbnailRenderer.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

std::uint8_t Channel(float value)
{
    // Clamps before scaling so the result fits a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Platform::Task<std::vector<Platform::Color32>>
ClearColorThumbnailRenderer::Render(const LevelThumbnailView& view)
{
    const Platform::Color32 clear{Channel(view.ClearColor.r), Channel(view.ClearColor.g),
                                  Channel(view.ClearColor.b), 255};
    // A negative size counts as 0 and yields no pixels; cast directly, it would become a huge
    // count.
    const std::size_t count = static_cast<std::size_t>(std::max(view.Width, 0)) *
                              static_cast<std::size_t>(std::max(view.Height, 0));
    co_return std::vector<Platform::Color32>(count, clear);
}

} // namespace Vantrel::Engine::UserLevelEditor
