#pragma once

#include <string_view>

namespace Vantrel::Engine::UserLevelEditor
{

// The values one number member of a level record may take: Min to Max, both included.
struct LevelFieldRange
{
    std::string_view Record;
    std::string_view Field;
    double Min = 0.0;
    double Max = 0.0;
};

} // namespace Vantrel::Engine::UserLevelEditor
