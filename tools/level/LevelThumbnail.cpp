/*
 * Turns the occupied cells of a level into a small picture. Tiles and markers are first gathered
 * into one list of coloured cells, and the bounds of that list set the picture's size and the
 * scale from cells to pixels. The list is then painted in order over a sky background, so a later
 * mark replaces an earlier one on the same pixel.
 */
#include "tools/level/LevelThumbnail.h"

#include "level/UserLevelData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace Vantrel::Tools
{

using Engine::UserLevelEditor::Grid;
using Engine::UserLevelEditor::UserLevelData;

namespace
{

// Look points at the colour instead of copying it, so a colour handed to AddMarks must outlive the
// list; the static colours of LevelThumbnail do.
struct Mark
{
    Grid Cell;
    const Platform::Color* Look;
};

// An absent list adds nothing, and a save without a cell is skipped, since it has no place in the
// picture.
template <class Save>
void AddMarks(std::vector<Mark>& marks, const std::optional<std::vector<Save>>& saves,
              const Platform::Color& look)
{
    if (!saves)
    {
        return;
    }
    for (const Save& save : *saves)
    {
        if (save.Grid)
        {
            marks.push_back({*save.Grid, &look});
        }
    }
}

} // namespace

Platform::Texture2D LevelThumbnail::Draw(const UserLevelData& level)
{
    // Tiles first, so that the markers stand over them.
    std::vector<Mark> marks;
    if (level.ChunkSaves)
    {
        for (const auto& chunk : *level.ChunkSaves)
        {
            AddMarks(marks, chunk.TileSaves, Tile);
        }
    }
    AddMarks(marks, level.SpawnPointSaves, Spawn);
    AddMarks(marks, level.CheckPointSaves, CheckPoint);
    AddMarks(marks, level.GoalAreaSaves, Goal);
    if (marks.empty())
    {
        Platform::Texture2D empty(kCellPixels * 3, kCellPixels * 3);
        for (int y = 0; y < empty.Height(); ++y)
        {
            for (int x = 0; x < empty.Width(); ++x)
            {
                empty.SetPixel(x, y, Sky);
            }
        }
        return empty;
    }

    // The list is not empty here, so the first mark replaces all four starting values. The bounds
    // are long long so that the subtractions below are done in that width.
    long long minX = LLONG_MAX;
    long long minY = LLONG_MAX;
    long long maxX = LLONG_MIN;
    long long maxY = LLONG_MIN;
    for (const Mark& mark : marks)
    {
        minX = std::min<long long>(minX, mark.Cell.X);
        minY = std::min<long long>(minY, mark.Cell.Y);
        maxX = std::max<long long>(maxX, mark.Cell.X);
        maxY = std::max<long long>(maxY, mark.Cell.Y);
    }
    // One cell of margin on every side; a level too large for the picture gets squares under a pixel, each
    // mark still covering one.
    const long long columns = maxX - minX + 3;
    const long long rows = maxY - minY + 3;
    // 128 cells on the longer side fill 512 pixels at 4 per cell; 1024 cells bring the scale down
    // to 0.5.
    const double scale =
        std::min(static_cast<double>(kCellPixels),
                 static_cast<double>(kMaxWidth) / static_cast<double>(std::max(columns, rows)));
    // (The tolerance keeps a side that fills kMaxWidth exactly from rounding up past it.)
    const int width = static_cast<int>(std::ceil(static_cast<double>(columns) * scale - 1e-6));
    const int height = std::max(1, static_cast<int>(std::ceil(static_cast<double>(rows) * scale - 1e-6)));
    // Gives a cell's pixels as a range without its end. At scale 0.5, cell 5 gives 2 to 3; cell 4
    // would give 2 to 2, which from + 1 widens to 2 to 3, so both share pixel 2.
    const auto span = [scale](long long index, int limit)
    {
        const int from =
            std::min(static_cast<int>(std::floor(static_cast<double>(index) * scale)), limit - 1);
        const int to =
            std::max(static_cast<int>(std::floor(static_cast<double>(index + 1) * scale)), from + 1);
        return std::pair<int, int>(from, std::min(to, limit));
    };

    Platform::Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            texture.SetPixel(x, y, Sky);
        }
    }
    for (const Mark& mark : marks)
    {
        // Row 0 of a texture is its bottom, as the level's lowest row.
        const auto [left, right] = span(mark.Cell.X - minX + 1, width);
        const auto [bottom, top] = span(mark.Cell.Y - minY + 1, height);
        for (int y = bottom; y < top; ++y)
        {
            for (int x = left; x < right; ++x)
            {
                texture.SetPixel(x, y, *mark.Look);
            }
        }
    }
    texture.Apply();
    return texture;
}

} // namespace Vantrel::Tools
