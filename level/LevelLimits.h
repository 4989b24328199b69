#pragma once

#include "level/LevelFieldRange.h"
#include "level/UserLevelData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Vantrel::Engine::UserLevelEditor
{

// What a level may hold and still be built and played within a match's frame: every number a level object
// takes from its record, every cell, and the totals of what the level builds. The game refuses a level
// outside them before building anything (LevelLimitCheck), naming the record, the member and its value.
//
// Where the level editor offers a range, the range here holds it, and also the official levels' own values,
// which the editor does not always offer (lengths of 2, a laser turning at 45 degrees a second); where the
// editor offers none, the range is ours. Every float must be a finite number, whatever its range.
class LevelLimits
{
public:
    LevelLimits() = delete;

    // Every cell of a record, on either axis: the editor's map is 200 by 80 cells, the official races run to
    // 150 cells.
    static constexpr std::int32_t MaxCell = 4096;
    // A chunk's cell, on either axis: the chunks that hold the cells above.
    static constexpr std::int32_t MaxChunk = MaxCell / UserLevelData::CHUNK_SIZE_Y + 1;

    // The level's totals. Tiles, decorations, wires and climbs are counted over the whole level; the objects
    // are every record of the interaction lists (spawn points to lasers); the triggers are the bot triggers,
    // the trigger areas and the tutorial triggers. Tiles, decorations and objects are ten times the editor's
    // own limits (2,000 blocks, 300 decorations, 200 interactions); the costliest objects (shooters,
    // triggers, checkpoints) have totals of their own. All are within what a match steps in its frame: a
    // level at every total (the tests' hostile level "at-budget") takes the dedicated server 2.4 ms a frame
    // with four racing bots, of the 16.7 ms a tick has, and 0.2 s to build (bench_match's
    // BM_DedicatedServerTick and BM_LoadLevelIntoMatch with VANTREL_BENCH_LEVEL_FILE naming it; 0.11 ms and 5
    // ms on the largest official level).
    static constexpr std::size_t MaxTiles = 20'000;
    static constexpr std::size_t MaxDecorations = 3'000;
    static constexpr std::size_t MaxWiresAndClimbs = 20'000;
    static constexpr std::size_t MaxObjects = 2'000;
    static constexpr std::size_t MaxShooters = 100;
    static constexpr std::size_t MaxTriggers = 500;
    static constexpr std::size_t MaxCheckPoints = 200;
    static constexpr std::size_t MaxConnections = 2'000;
    // Cells of one moving platform's path, and slots of one spawn point's sub-points.
    static constexpr std::size_t MaxPathCells = 64;
    static constexpr std::size_t MaxSubPoints = 16;

    // Lengths and widths in cells: the editor's 3 to 63 (step 2), from 0 for the records a new one holds.
    static constexpr double MaxLength = 63.0;
    // Seconds of any wait or period: the editor's longest is 30 (a touch-drop block's respawn).
    static constexpr double MaxSeconds = 60.0;
    // Degrees of any angle or turn a second.
    static constexpr double MaxDegrees = 360.0;

    static constexpr auto Ranges = std::to_array<LevelFieldRange>({
        {"TileSave", "ID", 0, 255},
        {"WireSave", "ID", 0, 255},
        {"ClimbSave", "ID", 0, 255},
        {"DecorationSave", "ID", 0, 100'000},
        {"DecorationSave", "Angle", -MaxDegrees, MaxDegrees},
        {"UserCheckPointSave", "CheckPointSize", 0, MaxLength},
        {"UserBotTriggerSave", "Cooldown", 0, MaxSeconds},
        {"UserBotTriggerSave", "Delay", 0, MaxSeconds},
        {"UserBotTriggerSave", "DelayRandomSize", 0, MaxSeconds},
        {"UserBotTriggerSave", "Probability", 0, 1},
        {"UserInstantBoostSave", "Angle", -MaxDegrees, MaxDegrees},
        {"UserSmallBoostPadSave", "Angle", -MaxDegrees, MaxDegrees},
        {"UserBlinkingBlockSave", "DurationOn", 0, MaxSeconds},
        {"UserBlinkingBlockSave", "DurationOff", 0, MaxSeconds},
        {"UserTouchDropBlockSave", "Duration", 0, MaxSeconds},
        {"UserTouchDropBlockSave", "RespawnTime", 0, MaxSeconds},
        {"UserSoundBlockSave", "PitchLevel", 0, 127},
        // A shooter fires once a period: the editor's shortest is 1 s; half of it keeps the cost of a level's
        // shooters bounded.
        {"UserProjectileShooterSave", "ProjectileID", 0, 10'000},
        {"UserProjectileShooterSave", "Duration", 0.5, MaxSeconds},
        {"UserProjectileShooterSave", "Angle", -MaxDegrees, MaxDegrees},
        {"UserProjectileShooterSave", "SkillLevel", 0, 5},
        {"UserMovingPlatformSave", "Length", 0, MaxLength},
        {"UserMovingPlatformSave", "Speed", 0, 100},
        {"UserMovingPlatformSave", "Duration", 0, MaxSeconds},
        {"UserConveyorBeltSave", "Length", 0, MaxLength},
        {"UserConveyorBeltSave", "Speed", -100, 100},
        {"UserJumpSpringSave", "Length", 0, MaxLength},
        {"UserJumpSpringSave", "Velocity", 0, 100},
        {"UserOneWayPlatformSave", "Length", 0, MaxLength},
        {"UserWindmillSave", "Angle", -MaxDegrees, MaxDegrees},
        {"UserWindmillSave", "ForceMultiplier", 0, 100},
        {"UserWindmillSave", "Width", 0, MaxLength},
        {"UserWindmillSave", "DelayLaunch", 0, MaxSeconds},
        {"UserWindmillSave", "DelayLoop", 0, MaxSeconds},
        {"UserWindmillSave", "TriggerID", 0, 10'000},
        {"UserTriggerAreaSave", "TriggerID", 0, 10'000},
        {"UserTriggerAreaSave", "Width", 0, MaxLength},
        {"UserTriggerAreaSave", "Height", 0, MaxLength},
        {"UserTriggerAreaSave", "Duration", 0, MaxSeconds},
        {"UserSwitchSave", "GroupID", 0, 10'000},
        {"UserSwitchSave", "Duration", 0, MaxSeconds},
        {"UserPressurePlateSave", "GroupID", 0, 10'000},
        {"UserPathBlockerSave", "GroupID", 0, 10'000},
        {"UserTutorialTriggerSave", "TriggerID", 0, 10'000},
        {"UserTutorialTriggerSave", "TriggerWidth", 0, MaxLength},
        {"UserTutorialTriggerSave", "TriggerHeight", 0, MaxLength},
        {"UserTutorialTriggerSave", "TriggerNumber", 0, 1'000},
        {"UserLaserSave", "LaserLength", 0, MaxLength},
        {"UserLaserSave", "StartTime", 0, MaxSeconds},
        {"UserLaserSave", "LineOfSightRotateSpeed", -MaxDegrees, MaxDegrees},
        {"UserLaserSave", "StartAngle", -MaxDegrees, MaxDegrees},
        {"UserLaserSave", "IntervalTime", 0, MaxSeconds},
        {"UserLaserSave", "IntervalStep", 0, MaxSeconds},
    });

    // The range of a member, or nullptr for a member of no range (texts, enums, cells, lists).
    static constexpr const LevelFieldRange* RangeOf(std::string_view record, std::string_view field)
    {
        for (const LevelFieldRange& range : Ranges)
        {
            if (range.Record == record && range.Field == field)
            {
                return &range;
            }
        }
        return nullptr;
    }
};

} // namespace Vantrel::Engine::UserLevelEditor
