/*
 * Holds compile-time tables that pair enum values with the words used for them in a level text.
 * The primary template is only declared, so code that asks for the table of an enum without one
 * does not compile. Each table is a specialisation made by one macro, and its Values array can be
 * searched from value to name or from name to value. The macro is undefined at the end, so it does
 * not leak into files that include this header.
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

#include <array>
#include <utility>

namespace Vantrel::Tools
{

// The names a level text gives the values of each enum of a level file: exactly the values the level reader
// takes, under the names the file's enums carry. `Kind` names the enum in error messages.
template <class E> struct TextEnumNames;

// The pairs have to come through the variadic part, because the preprocessor splits {E::Left,
// "Left"} at its comma; __VA_ARGS__ puts the pieces back with their commas. The alias E lets every
// table write its values the same short way, and to_array counts the pairs, so adding one needs no
// size to change.
#define VANTREL_TEXT_ENUM(TYPE, KIND, ...)                                                                   \
    template <> struct TextEnumNames<TYPE>                                                                   \
    {                                                                                                        \
        using E = TYPE;                                                                                      \
        static constexpr const char* Kind = KIND;                                                            \
        static constexpr auto Values = std::to_array<std::pair<E, const char*>>({__VA_ARGS__});              \
    };

// The strings are part of the text format and do not follow the enumerators: renaming an
// enumerator leaves texts readable, while changing a string makes the old word an unknown name.
VANTREL_TEXT_ENUM(Engine::UserLevelEditor::UserLevelDataFlag, "level flag", {E::None, "None"},
                  {E::Official, "Official"}, {E::All, "All"})
VANTREL_TEXT_ENUM(Engine::Data::ModeType, "mode", {E::Main, "Main"}, {E::TimeAttack, "TimeAttack"},
                  {E::Goal, "Goal"}, {E::CrownChaser, "CrownChaser"}, {E::FallingSky, "FallingSky"},
                  {E::All, "All"})
VANTREL_TEXT_ENUM(Core::CameraMode, "camera mode", {E::Share, "Share"}, {E::Personal, "Personal"})
VANTREL_TEXT_ENUM(Engine::TileBlockType, "tile type", {E::NONE, "NONE"}, {E::Block, "Block"},
                  {E::RampLeft, "RampLeft"}, {E::RampRight, "RampRight"}, {E::EaveLeft, "EaveLeft"},
                  {E::EaveRight, "EaveRight"})
VANTREL_TEXT_ENUM(Engine::UserLevelEditor::ClimbDirection, "climb direction", {E::None, "None"},
                  {E::Left, "Left"}, {E::Right, "Right"})
VANTREL_TEXT_ENUM(Engine::RailObjectMode, "rail mode", {E::Normal, "Normal"}, {E::Reversed, "Reversed"})
VANTREL_TEXT_ENUM(Engine::SpawnPointDirection, "spawn direction", {E::Right, "Right"}, {E::Left, "Left"})
VANTREL_TEXT_ENUM(Engine::BotTriggerType, "bot trigger type", {E::Left, "Left"}, {E::Right, "Right"},
                  {E::Jump, "Jump"})
VANTREL_TEXT_ENUM(Engine::BotDifficultyType, "bot difficulty", {E::All, "All"}, {E::Easy, "Easy"},
                  {E::Normal, "Normal"}, {E::Hard, "Hard"})
VANTREL_TEXT_ENUM(Engine::ConveyorBeltDirection, "belt direction", {E::Left, "Left"}, {E::Right, "Right"})
VANTREL_TEXT_ENUM(Engine::MovingPlatformMode, "platform mode", {E::Loop, "Loop"}, {E::Patrol, "Patrol"})
VANTREL_TEXT_ENUM(Engine::SignalType, "signal type", {E::Positive, "Positive"}, {E::Negative, "Negative"})
VANTREL_TEXT_ENUM(Engine::SmallBoostType, "boost type", {E::Normal, "Normal"}, {E::Slow, "Slow"},
                  {E::Fast, "Fast"})

#undef VANTREL_TEXT_ENUM

} // namespace Vantrel::Tools
