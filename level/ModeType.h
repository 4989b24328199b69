#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// The match modes; stored in level files and applied by the mode rules. Stored in level files as
// "Vantrel.Engine.ModeType".
enum class ModeType : std::int32_t
{
    Main = 0,
    TimeAttack = 1,
    Goal = 2,
    CrownChaser = 3,
    FallingSky = 4,
    All = 5,
};

constexpr bool IsDefined(ModeType value)
{
    return value == ModeType::Main || value == ModeType::TimeAttack || value == ModeType::Goal ||
           value == ModeType::CrownChaser || value == ModeType::FallingSky || value == ModeType::All;
}

constexpr std::string_view ToString(ModeType value)
{
    switch (value)
    {
    case ModeType::Main:
        return "Main";
    case ModeType::TimeAttack:
        return "TimeAttack";
    case ModeType::Goal:
        return "Goal";
    case ModeType::CrownChaser:
        return "CrownChaser";
    case ModeType::FallingSky:
        return "FallingSky";
    case ModeType::All:
        return "All";
    }
    return {};
}

} // namespace Vantrel::Engine
