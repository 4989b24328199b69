#pragma once

#include "level/Grid.h"
#include "level/GridArray.h"
#include "level/SaveList.h"
#include "platform/engine/math/Vector2Int.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Copies of one value between a level file's record and the editor's record. A file's value is outside input:
// an enum value without a name or an absent cell is refused, naming `where`.
class KindValues
{
public:
    template <class T> static void FromFile(const T& file, T& editor, const std::string& where)
    {
        if constexpr (std::is_enum_v<T>)
        {
            if (!IsDefined(file))
            {
                throw std::out_of_range(where + ": " + std::to_string(static_cast<long long>(file)) +
                                        " is not a value of its kind");
            }
        }
        editor = file;
    }

    static void FromFile(const std::optional<Grid>& file, Platform::Vector2Int& editor,
                         const std::string& where)
    {
        if (!file)
        {
            throw std::invalid_argument(where + ": the cell is absent");
        }
        editor = {file->X, file->Y};
    }

    static void FromFile(const SaveList<Grid>& file, std::vector<Platform::Vector2Int>& editor,
                         const std::string&)
    {
        editor.clear();
        if (file)
        {
            for (const Grid& cell : *file)
            {
                editor.push_back({cell.X, cell.Y});
            }
        }
    }

    // A spawn point's sub-points come from the game mode's table, not from the file: an empty slot reads as
    // the spawn point's own cell.
    static void FromFile(const std::optional<GridArray>& file, std::array<Platform::Vector2Int, 4>& editor,
                         const std::string&)
    {
        editor = {};
        if (file)
        {
            for (std::size_t i = 0; i < editor.size() && i < file->size(); ++i)
            {
                if ((*file)[i])
                {
                    editor[i] = {(*file)[i]->X, (*file)[i]->Y};
                }
            }
        }
    }

    // Level cells are written relative to `centre`; a spawn point's sub-points are offsets and stay as they
    // are.
    template <class T> static void ToFile(const T& editor, T& file, Platform::Vector2Int) { file = editor; }
    static void ToFile(const Platform::Vector2Int& editor, std::optional<Grid>& file,
                       Platform::Vector2Int centre)
    {
        file = Grid(editor.x - centre.x, editor.y - centre.y);
    }
    static void ToFile(const std::vector<Platform::Vector2Int>& editor, SaveList<Grid>& file,
                       Platform::Vector2Int centre)
    {
        std::vector<Grid> cells;
        for (const auto& cell : editor)
        {
            cells.emplace_back(cell.x - centre.x, cell.y - centre.y);
        }
        file = std::move(cells);
    }
    static void ToFile(const std::array<Platform::Vector2Int, 4>& editor, std::optional<GridArray>& file,
                       Platform::Vector2Int)
    {
        GridArray cells;
        for (const auto& cell : editor)
        {
            cells.emplace_back(Grid(cell.x, cell.y));
        }
        file = std::move(cells);
    }
};

} // namespace Vantrel::Engine::UserLevelEditor
