#pragma once

#include "data/tables/ModeType.h"
#include "framework/display/CameraMode.h"
#include "level/ChunkSave.h"
#include "level/ClimbSave.h"
#include "level/DecorationSave.h"
#include "level/PathBlockerConnection.h"
#include "level/RailConnection.h"
#include "level/SaveList.h"
#include "level/TeleportAreaConnection.h"
#include "level/UserBlinkingBlockSave.h"
#include "level/UserBotTriggerSave.h"
#include "level/UserBoxObstacleSave.h"
#include "level/UserCheckPointSave.h"
#include "level/UserConveyorBeltSave.h"
#include "level/UserDeathBlockSave.h"
#include "level/UserGoalAreaSave.h"
#include "level/UserInstantBoostSave.h"
#include "level/UserInteractionRailSave.h"
#include "level/UserItemBoxSave.h"
#include "level/UserJumpSpringSave.h"
#include "level/UserLaserSave.h"
#include "level/UserLevelDataFlag.h"
#include "level/UserLevelMetaData.h"
#include "level/UserLifeOrbSave.h"
#include "level/UserManaOrbSave.h"
#include "level/UserMovingPlatformSave.h"
#include "level/UserOneWayPlatformSave.h"
#include "level/UserPathBlockerSave.h"
#include "level/UserPressurePlateSave.h"
#include "level/UserProjectileShooterSave.h"
#include "level/UserPushingBlockSave.h"
#include "level/UserSmallBoostPadSave.h"
#include "level/UserSoundBlockSave.h"
#include "level/UserSpawnPointSave.h"
#include "level/UserSwitchSave.h"
#include "level/UserTeleportAreaSave.h"
#include "level/UserTouchDropBlockSave.h"
#include "level/UserTriggerAreaSave.h"
#include "level/UserTutorialTriggerSave.h"
#include "level/UserWindmillSave.h"
#include "level/WireSave.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The root record of a level data file (".km"): the level as the editor saves it. Members stand in the
// file's order; the default values are those of a new record. A record read from a file holds zero, false or
// nothing in every member the file lacks (see UserLevelSerializer).
class UserLevelData
{
public:
    static constexpr std::int32_t CHUNK_SIZE_X = 25;
    static constexpr std::int32_t CHUNK_SIZE_Y = 20;

    UserLevelDataFlag FlagData = UserLevelDataFlag::None;
    std::optional<std::string> Name;
    std::optional<std::string> CreatorId;
    std::optional<std::string> CreatorTag;
    std::int32_t ThemeID = 0;
    Data::ModeType ModeType = Data::ModeType::Main;
    Core::CameraMode CameraMode = Core::CameraMode::Share;
    bool DeadZoneOn = true;
    SaveList<ChunkSave> ChunkSaves = std::vector<ChunkSave>{};
    SaveList<WireSave> WireSaves = std::vector<WireSave>{};
    SaveList<ClimbSave> ClimbSaves = std::vector<ClimbSave>{};
    SaveList<DecorationSave> DecorationSaves = std::vector<DecorationSave>{};
    SaveList<UserSpawnPointSave> SpawnPointSaves = std::vector<UserSpawnPointSave>{};
    SaveList<UserCheckPointSave> CheckPointSaves = std::vector<UserCheckPointSave>{};
    SaveList<UserBotTriggerSave> BotTriggerSaves = std::vector<UserBotTriggerSave>{};
    SaveList<UserGoalAreaSave> GoalAreaSaves = std::vector<UserGoalAreaSave>{};
    SaveList<UserInstantBoostSave> InstantBoostSaves = std::vector<UserInstantBoostSave>{};
    SaveList<UserSmallBoostPadSave> SmallBoostPadSaves = std::vector<UserSmallBoostPadSave>{};
    SaveList<UserBoxObstacleSave> BoxObstacleSaves = std::vector<UserBoxObstacleSave>{};
    SaveList<UserItemBoxSave> ItemBoxSaves = std::vector<UserItemBoxSave>{};
    SaveList<UserManaOrbSave> ManaOrbSaves = std::vector<UserManaOrbSave>{};
    SaveList<UserLifeOrbSave> LifeOrbSaves = std::vector<UserLifeOrbSave>{};
    SaveList<UserDeathBlockSave> DeathBlockSaves = std::vector<UserDeathBlockSave>{};
    SaveList<UserBlinkingBlockSave> BlinkingBlockSaves = std::vector<UserBlinkingBlockSave>{};
    SaveList<UserTouchDropBlockSave> TouchDropBlockSaves = std::vector<UserTouchDropBlockSave>{};
    SaveList<UserPushingBlockSave> PushingBlockSaves = std::vector<UserPushingBlockSave>{};
    SaveList<UserSoundBlockSave> SoundBlockSaves = std::vector<UserSoundBlockSave>{};
    SaveList<UserProjectileShooterSave> ProjectileShooterSaves = std::vector<UserProjectileShooterSave>{};
    SaveList<UserMovingPlatformSave> MovingPlatformSaves = std::vector<UserMovingPlatformSave>{};
    SaveList<UserConveyorBeltSave> ConveyorBeltSaves = std::vector<UserConveyorBeltSave>{};
    SaveList<UserJumpSpringSave> JumpSpringSaves = std::vector<UserJumpSpringSave>{};
    SaveList<UserOneWayPlatformSave> OneWayPlatformSaves = std::vector<UserOneWayPlatformSave>{};
    SaveList<UserWindmillSave> WindmillSaves = std::vector<UserWindmillSave>{};
    SaveList<UserTriggerAreaSave> TriggerAreaSaves = std::vector<UserTriggerAreaSave>{};
    SaveList<UserInteractionRailSave> InteractionRailSaves = std::vector<UserInteractionRailSave>{};
    SaveList<UserSwitchSave> SwitchSaves = std::vector<UserSwitchSave>{};
    SaveList<UserPressurePlateSave> PressurePlateSaves = std::vector<UserPressurePlateSave>{};
    SaveList<UserPathBlockerSave> PathBlockerSaves = std::vector<UserPathBlockerSave>{};
    SaveList<UserTeleportAreaSave> TeleportAreaSaves = std::vector<UserTeleportAreaSave>{};
    SaveList<UserTutorialTriggerSave> TutorialTriggerSaves = std::vector<UserTutorialTriggerSave>{};
    SaveList<UserLaserSave> LaserSaves = std::vector<UserLaserSave>{};
    SaveList<RailConnection> RailConnections = std::vector<RailConnection>{};
    SaveList<PathBlockerConnection> PathBlockerConnections = std::vector<PathBlockerConnection>{};
    SaveList<TeleportAreaConnection> TeleportAreaConnections = std::vector<TeleportAreaConnection>{};

    // Earlier names of the creator id and tag, kept so that old files keep their value; never set here.
    const std::optional<std::string>& AuthorId() const { return _authorId; }
    const std::optional<std::string>& AuthorNickname() const { return _authorNickname; }

    // A new metadata record with the flags, names, theme and modes of the level (author names left empty).
    UserLevelMetaData GetMetaData() const;
    // The number of asset loads that building the level in a match stands for. Throws
    // std::invalid_argument when a list it requires is absent.
    std::int32_t GetTotalAssetCount() const;
    // Upgrade of a record of the earlier layout: a missing creator id or tag takes the author id or nickname.
    void Init();

    bool operator==(const UserLevelData&) const = default;

private:
    friend class UserLevelSerializer;

    std::optional<std::string> _authorId;
    std::optional<std::string> _authorNickname;
};

} // namespace Vantrel::Engine::UserLevelEditor
