#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantrel::Tools
{

// The files built from a level text: the level data (".km") and, when the text asks for it, its metadata
// (".kmmeta").
struct LevelFiles
{
    std::vector<std::uint8_t> Level;
    std::optional<std::vector<std::uint8_t>> MetaData;
};

} // namespace Vantrel::Tools
