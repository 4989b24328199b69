/*
 * Assembles one level from constants alone and returns it by value, so a test can serialise one
 * call's result and compare what it reads back with a second call's. The placed records come first
 * and the connection lists last, because a connection names its ends by grid cell and those cells
 * have to match records pushed earlier. Changing a cell, a name or a tag here also affects tests
 * that expect the exact values, such as the log text "Every Thing | creator-1 | Tag#7".
 */
#pragma once

// Levels used by several tests: one that fills every member and every interaction list with values that
// differ from a new record's.

#include "level/UserLevelData.h"

namespace Vantrel::Engine::UserLevelEditor::Testing
{

// Nothing here depends on time, randomness or shared state, which is what makes two calls compare
// equal.
inline UserLevelData FullLevel()
{
    UserLevelData level;
    level.FlagData = UserLevelDataFlag::Official;
    level.Name = "Every Thing";
    level.CreatorId = "creator-1";
    level.CreatorTag = "Tag#7";
    level.ThemeID = 3;
    level.ModeType = Data::ModeType::CrownChaser;
    level.CameraMode = Core::CameraMode::Personal;
    level.DeadZoneOn = false;

    // The tile list is given an empty vector up front because the loop reaches it through -> and
    // needs a list to push into.
    ChunkSave chunk{Grid(0, 0), std::vector<TileSave>{}};
    // Gives six tiles whose first value repeats 0, 1, 2, whose cells run from (0, 0) to (5, -5)
    // and whose block types run from -1 to 4. For i = 4 the tile is 1, (4, -4), type 3, so
    // negative coordinates and a negative enum value are both covered.
    for (int i = 0; i < 6; ++i)
    {
        chunk.TileSaves->push_back(TileSave{i % 3, Grid(i, -i), static_cast<TileBlockType>(i - 1)});
    }
    level.ChunkSaves->push_back(chunk);
    // A chunk whose tile list is present but holds nothing, next to the filled one, so the empty
    // list has to survive as well.
    level.ChunkSaves->push_back(ChunkSave{Grid(1, 0), std::vector<TileSave>{}});
    level.WireSaves->push_back(WireSave{2, Grid(5, 6)});
    level.ClimbSaves->push_back(ClimbSave{1, Grid(-3, 2), ClimbDirection::Right});
    // Pairs a zero first value with the None direction, so a record made of low values still has
    // to be kept as an entry.
    level.ClimbSaves->push_back(ClimbSave{0, Grid(-3, 3), ClimbDirection::None});
    level.DecorationSaves->push_back(DecorationSave{11, Grid(7, 8), 45.5f});

    UserSpawnPointSave spawn;
    spawn.Grid = Grid(1, 1);
    // The gap sits between filled slots on purpose: a reader that dropped it would move (-1, 0)
    // from index 3 to index 2 and the levels would no longer compare equal.
    spawn.SubPoints = GridArray{Grid(0, 0), Grid(1, 0), std::nullopt, Grid(-1, 0)};
    spawn.Direction = SpawnPointDirection::Left;
    level.SpawnPointSaves->push_back(spawn);

    UserCheckPointSave check;
    check.Grid = Grid(10, 2);
    check.CheckPointSize = 9;
    level.CheckPointSaves->push_back(check);

    UserBotTriggerSave bot;
    bot.Grid = Grid(4, 4);
    bot.BotTriggerType = BotTriggerType::Jump;
    bot.BotDifficultyType = BotDifficultyType::Hard;
    bot.Cooldown = 2.5f;
    bot.Delay = 0.25f;
    bot.DelayRandomSize = 0.125f;
    bot.Probability = 0.75f;
    level.BotTriggerSaves->push_back(bot);

    // Takes the record by value, sets its cell and returns the copy, so the caller's variable
    // stays unplaced and can be used again. It works for any record type with a Grid member; the
    // path blocker below is placed at (26, 1) and then at (26, 4) from one variable.
    auto at = [](auto record, int x, int y)
    {
        record.Grid = Grid(x, y);
        return record;
    };
    level.GoalAreaSaves->push_back(at(UserGoalAreaSave{}, 50, 0));
    UserInstantBoostSave instant;
    instant.Angle = 30;
    level.InstantBoostSaves->push_back(at(instant, 3, 1));
    UserSmallBoostPadSave pad;
    pad.Angle = -15;
    pad.BoostType = SmallBoostType::Fast;
    level.SmallBoostPadSaves->push_back(at(pad, 3, 2));
    level.BoxObstacleSaves->push_back(at(UserBoxObstacleSave{}, 5, 1));
    level.ItemBoxSaves->push_back(at(UserItemBoxSave{}, 6, 1));
    level.ItemBoxSaves->push_back(at(UserItemBoxSave{}, 6, 2));
    level.ManaOrbSaves->push_back(at(UserManaOrbSave{}, 7, 1));
    level.LifeOrbSaves->push_back(at(UserLifeOrbSave{}, 8, 1));
    level.DeathBlockSaves->push_back(at(UserDeathBlockSave{}, 9, -5));
    UserBlinkingBlockSave blink;
    blink.DurationOn = 1.5f;
    blink.DurationOff = 0.5f;
    level.BlinkingBlockSaves->push_back(at(blink, 11, 1));
    UserTouchDropBlockSave drop;
    drop.Duration = 3;
    drop.RespawnTime = 4;
    level.TouchDropBlockSaves->push_back(at(drop, 12, 1));
    level.PushingBlockSaves->push_back(at(UserPushingBlockSave{}, 13, 1));
    UserSoundBlockSave sound;
    sound.PitchLevel = 12;
    level.SoundBlockSaves->push_back(at(sound, 14, 1));
    UserProjectileShooterSave shooter;
    shooter.ProjectileID = 2;
    shooter.Duration = 1.25f;
    shooter.Angle = 90;
    shooter.SkillLevel = 3;
    level.ProjectileShooterSaves->push_back(at(shooter, 15, 1));
    UserMovingPlatformSave moving;
    moving.Length = 4;
    moving.Speed = 2;
    moving.Duration = 6;
    moving.Mode = MovingPlatformMode::Patrol;
    // The path starts on the platform's own cell, (16, 1), then turns a corner at (20, 1), so the
    // order of the points matters and not just their number.
    moving.PathInfos = std::vector<Grid>{Grid(16, 1), Grid(20, 1), Grid(20, 5)};
    level.MovingPlatformSaves->push_back(at(moving, 16, 1));
    UserConveyorBeltSave belt;
    belt.Length = 5;
    // 0.8f has no exact binary form, so an equality check holds only if the very same float comes
    // back.
    belt.Speed = 0.8f;
    belt.Direction = ConveyorBeltDirection::Right;
    level.ConveyorBeltSaves->push_back(at(belt, 17, 1));
    UserJumpSpringSave spring;
    spring.Length = 1;
    spring.Velocity = 30;
    level.JumpSpringSaves->push_back(at(spring, 18, 1));
    UserOneWayPlatformSave oneWay;
    oneWay.Length = 7;
    level.OneWayPlatformSaves->push_back(at(oneWay, 19, 1));
    UserWindmillSave windmill;
    windmill.Angle = 10;
    windmill.ForceMultiplier = 20;
    windmill.Width = 8;
    windmill.DelayLaunch = 2;
    windmill.DelayLoop = 3;
    windmill.IsTriggerAction = true;
    windmill.TriggerID = 4;
    level.WindmillSaves->push_back(at(windmill, 21, 1));
    UserTriggerAreaSave trigger;
    // The same number as the windmill's TriggerID above; keep the two equal when changing either.
    trigger.TriggerID = 4;
    trigger.Width = 2;
    trigger.Height = 3;
    trigger.Duration = 5;
    level.TriggerAreaSaves->push_back(at(trigger, 22, 1));
    UserInteractionRailSave rail;
    rail.TargetGrid = Grid(30, 1);
    level.InteractionRailSaves->push_back(at(rail, 23, 1));
    UserSwitchSave sw;
    // The switch, the pressure plate and both path blockers use group 2, so this value has to
    // change in all of them together.
    sw.GroupID = 2;
    sw.Duration = 4;
    level.SwitchSaves->push_back(at(sw, 24, 1));
    UserPressurePlateSave plate;
    plate.GroupID = 2;
    level.PressurePlateSaves->push_back(at(plate, 25, 1));
    UserPathBlockerSave blocker;
    blocker.GroupID = 2;
    blocker.SignalType = SignalType::Negative;
    level.PathBlockerSaves->push_back(at(blocker, 26, 1));
    level.PathBlockerSaves->push_back(at(blocker, 26, 4));
    level.TeleportAreaSaves->push_back(at(UserTeleportAreaSave{}, 27, 1));
    level.TeleportAreaSaves->push_back(at(UserTeleportAreaSave{}, 40, 1));
    UserTutorialTriggerSave tutorial;
    tutorial.TriggerID = 2;
    tutorial.TriggerWidth = 3;
    tutorial.TriggerHeight = 4;
    tutorial.TriggerNumber = 5;
    level.TutorialTriggerSaves->push_back(at(tutorial, 28, 1));
    UserLaserSave laser;
    laser.StartTime = 0.5f;
    laser.LaserLength = 6;
    laser.LineOfSightRotateSpeed = 2;
    laser.StartAngle = 180;
    laser.IntervalTime = 1;
    laser.IntervalStep = 0.1f;
    level.LaserSaves->push_back(at(laser, 29, 1));

    // (16, 1) is the cell of the moving platform placed above.
    level.RailConnections->push_back(RailConnection{Grid(16, 1), RailObjectMode::Reversed});
    // Both ends are cells of path blockers pushed above, and the next line does the same with the
    // two teleport areas at (27, 1) and (40, 1). Moving one of those records means changing its
    // connection too.
    level.PathBlockerConnections->push_back(PathBlockerConnection{Grid(26, 1), Grid(26, 4)});
    level.TeleportAreaConnections->push_back(TeleportAreaConnection{Grid(27, 1), Grid(40, 1)});
    return level;
}

} // namespace Vantrel::Engine::UserLevelEditor::Testing
