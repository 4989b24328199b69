#pragma once

#include <optional>
#include <string>

namespace Vantrel::UI
{

// One shown row of a stat table: the stat's icon and name, its value at the current level and, when the
// next level changes it, the change as a coloured rich-text snippet.
struct SkillViewStatItem
{
    std::string IconPath;
    std::string StatName;
    std::string StatValue;
    std::optional<std::string> DiffStatValue;
};

} // namespace Vantrel::UI
