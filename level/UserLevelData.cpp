/*
 * Derives a metadata record and an asset count from a level, and fills missing creator fields from
 * their earlier counterparts. The count reads some lists through Required, which throws when one
 * is absent, and tests the others in place. GetMetaData copies the creator fields as they stand,
 * so a level holding just the earlier ones needs Init first.
 */
#include "level/UserLevelData.h"

#include <set>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

// The result refers into the caller's list, so it must not outlive or survive a change of it.
template <class T> const std::vector<T>& Required(const SaveList<T>& list, const char* name)
{
    if (!list)
    {
        throw std::invalid_argument(std::string("UserLevelData.") + name + " is absent");
    }
    return *list;
}

// Repeats count once: IDs 4, 4 and 7 give 2.
template <class T> std::int32_t DistinctIds(const std::vector<T>& items)
{
    std::set<std::int32_t> ids;
    for (const auto& item : items)
    {
        ids.insert(item.ID);
    }
    return static_cast<std::int32_t>(ids.size());
}

} // namespace

UserLevelMetaData UserLevelData::GetMetaData() const
{
    UserLevelMetaData meta;
    meta.FlagData = FlagData;
    meta.Name = Name;
    meta.CreatorId = CreatorId;
    meta.CreatorTag = CreatorTag;
    meta.ThemeID = ThemeID;
    meta.ModeType = ModeType;
    meta.CameraMode = CameraMode;
    return meta;
}

std::int32_t UserLevelData::GetTotalAssetCount() const
{
    // One set spans all chunks, so a tile ID used in two chunks counts once; adding up counts per
    // chunk would give 2.
    std::set<std::int32_t> tileIds;
    for (const auto& chunk : Required(ChunkSaves, "ChunkSaves"))
    {
        for (const auto& tile : Required(chunk.TileSaves, "ChunkSaves.TileSaves"))
        {
            tileIds.insert(tile.ID);
        }
    }
    std::int32_t count = static_cast<std::int32_t>(tileIds.size());
    count += DistinctIds(Required(WireSaves, "WireSaves"));
    count += DistinctIds(Required(ClimbSaves, "ClimbSaves"));
    // Added for every level, so one whose lists are all empty counts 1.
    count += 1;
    if (DecorationSaves)
    {
        count += DistinctIds(*DecorationSaves);
    }

    // Adds one for a list with entries, however many it holds.
    auto required = [&count](const auto& list, const char* name)
    {
        if (!Required(list, name).empty())
        {
            ++count;
        }
    };
    // Here an absent list counts the same as an empty one.
    auto optional = [&count](const auto& list)
    {
        if (list && !list->empty())
        {
            ++count;
        }
    };
    required(InstantBoostSaves, "InstantBoostSaves");
    required(GoalAreaSaves, "GoalAreaSaves");
    required(CheckPointSaves, "CheckPointSaves");
    required(SmallBoostPadSaves, "SmallBoostPadSaves");
    required(BoxObstacleSaves, "BoxObstacleSaves");
    required(ItemBoxSaves, "ItemBoxSaves");
    required(DeathBlockSaves, "DeathBlockSaves");
    required(BlinkingBlockSaves, "BlinkingBlockSaves");
    required(TouchDropBlockSaves, "TouchDropBlockSaves");
    optional(PushingBlockSaves);
    optional(SoundBlockSaves);
    required(ProjectileShooterSaves, "ProjectileShooterSaves");
    required(MovingPlatformSaves, "MovingPlatformSaves");
    required(ConveyorBeltSaves, "ConveyorBeltSaves");
    required(JumpSpringSaves, "JumpSpringSaves");
    optional(OneWayPlatformSaves);
    required(WindmillSaves, "WindmillSaves");
    required(TriggerAreaSaves, "TriggerAreaSaves");
    required(InteractionRailSaves, "InteractionRailSaves");
    required(SwitchSaves, "SwitchSaves");
    optional(PressurePlateSaves);
    required(PathBlockerSaves, "PathBlockerSaves");
    required(PathBlockerConnections, "PathBlockerConnections");
    required(TeleportAreaSaves, "TeleportAreaSaves");
    optional(TutorialTriggerSaves);

    std::set<std::int32_t> projectiles;
    // An absent list has already thrown in the required call above, so it can be dereferenced
    // directly.
    for (const auto& shooter : *ProjectileShooterSaves)
    {
        projectiles.insert(shooter.ProjectileID);
    }
    // Shooters with projectile IDs 1, 1 and 2 add 10 here, besides the 1 for their list.
    count += 5 * static_cast<std::int32_t>(projectiles.size());
    return count;
}

void UserLevelData::Init()
{
    // An empty string counts as present and is kept.
    if (!CreatorId)
    {
        CreatorId = _authorId;
    }
    if (!CreatorTag)
    {
        CreatorTag = _authorNickname;
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
