/*
 * Ties enum types stored in level files to the type name used in the stream and to a check of
 * which values are accepted. The generic template is declared without a body, so using StreamEnum
 * with an enum that has no entry here fails to compile. Two enums have handwritten checks; the
 * others come from a macro that passes the check on to IsDefined.
 */
#pragma once

#include "data/tables/ModeType.h"
#include "framework/display/CameraMode.h"
#include "level/BotDifficultyType.h"
#include "level/BotTriggerType.h"
#include "level/ClimbDirection.h"
#include "level/ConveyorBeltDirection.h"
#include "level/MovingPlatformMode.h"
#include "level/RailObjectMode.h"
#include "level/SignalType.h"
#include "level/SmallBoostType.h"
#include "level/SpawnPointDirection.h"
#include "level/TileBlockType.h"
#include "level/UserLevelDataFlag.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// An enum of the level files: its full name in the stream and the values that have a meaning.
template <class E> struct StreamEnum;

// Expands to a full specialization, so E is already a concrete type and IsDefined has to be
// declared before the macro is used on it, which the includes above provide.
#define VANTREL_LEVEL_ENUM(E, NAME)                                                                          \
    template <> struct StreamEnum<E>                                                                         \
    {                                                                                                        \
        static constexpr const char* FullName = NAME;                                                        \
        static bool Valid(E value) { return IsDefined(value); }                                              \
    };

// The enums that other layers own, with the values they define.
template <> struct StreamEnum<Data::ModeType>
{
    static constexpr const char* FullName = "Vantrel.Engine.ModeType";
    static bool Valid(Data::ModeType value)
    {
        const auto raw = static_cast<std::int32_t>(value);
        // Accepts the whole run from 0 to All, both ends included, so -1 and All + 1 are rejected.
        // A mode placed after All would be refused until this bound moves.
        return raw >= 0 && raw <= static_cast<std::int32_t>(Data::ModeType::All);
    }
};

template <> struct StreamEnum<Core::CameraMode>
{
    static constexpr const char* FullName = "Vantrel.Core.CameraMode";
    static bool Valid(Core::CameraMode value)
    {
        return value == Core::CameraMode::Share || value == Core::CameraMode::Personal;
    }
};

// The names are spelled out because they do not follow the C++ namespace: TileBlockType sits
// directly under Vantrel.Engine, while ClimbDirection has UserLevelEditor in between.
VANTREL_LEVEL_ENUM(UserLevelDataFlag, "Vantrel.Engine.UserLevelEditor.UserLevelDataFlag")
VANTREL_LEVEL_ENUM(TileBlockType, "Vantrel.Engine.TileBlockType")
VANTREL_LEVEL_ENUM(ClimbDirection, "Vantrel.Engine.UserLevelEditor.ClimbDirection")
VANTREL_LEVEL_ENUM(RailObjectMode, "Vantrel.Engine.RailObjectMode")
VANTREL_LEVEL_ENUM(SpawnPointDirection, "Vantrel.Engine.SpawnPointDirection")
VANTREL_LEVEL_ENUM(BotTriggerType, "Vantrel.Engine.BotTriggerType")
VANTREL_LEVEL_ENUM(BotDifficultyType, "Vantrel.Engine.BotDifficultyType")
VANTREL_LEVEL_ENUM(ConveyorBeltDirection, "Vantrel.Engine.ConveyorBeltDirection")
VANTREL_LEVEL_ENUM(MovingPlatformMode, "Vantrel.Engine.MovingPlatformMode")
VANTREL_LEVEL_ENUM(SignalType, "Vantrel.Engine.SignalType")
VANTREL_LEVEL_ENUM(SmallBoostType, "Vantrel.Engine.SmallBoostType")

#undef VANTREL_LEVEL_ENUM

} // namespace Vantrel::Engine::UserLevelEditor
