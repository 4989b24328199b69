/*
 * Keeps the levels that players save, by creator id and then level name, and answers level queries
 * from them together with the scenario's fixed levels. A level starts with SaveMap, which needs an
 * account; SubmitMap then sets or clears the dates that decide whether CommunityMaps lists it, and
 * DeleteMap drops it. The reading methods hand out copies, so a caller cannot change a stored
 * level through them. Times come from the store's clock, cut to whole seconds.
 */
#include "tools/localservices/AccountStore.h"

#include <google/protobuf/util/time_util.h>

namespace Vantrel::LocalServices
{

namespace
{

// The most levels one player keeps saved.
constexpr std::size_t kMaxMapsPerPlayer = 100;
// Counted in bytes, not characters: 32 two-byte UTF-8 letters already fill it.
constexpr std::size_t kMaxMapNameBytes = 64;

// Converts the time it is given and does not read the clock, so DailyPuzzle can pass it a coming
// midnight.
google::protobuf::Timestamp StampNow(std::chrono::system_clock::time_point time)
{
    return google::protobuf::util::TimeUtil::SecondsToTimestamp(
        std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
}

// A date of zero seconds counts as not submitted, the same as no date at all.
bool IsSubmitted(const commons::MapEntry& map)
{
    return map.publishdata().has_submitteddate() && map.publishdata().submitteddate().seconds() != 0;
}

} // namespace

grpc::Status AccountStore::SaveMap(const std::string& userId, const std::string& mapName,
                                   const std::string& mapMode)
{
    const auto* account = Find(userId);
    if (account == nullptr)
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    if (mapName.empty() || mapName.size() > kMaxMapNameBytes ||
        mapName.find_first_of("/\\") != std::string::npos)
    {
        return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                            "a level name has 1 to 64 bytes and no slash");
    }
    if (mapMode.empty())
    {
        return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "a level names its mode");
    }
    // Looked up only after the checks, because the lookup itself adds an empty list for a new
    // creator.
    auto& mine = _maps[userId];
    auto found = mine.find(mapName);
    if (found == mine.end())
    {
        // Only a new name counts against the limit: with 100 levels kept, saving one of them again
        // still works.
        if (mine.size() >= kMaxMapsPerPlayer)
        {
            return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED, "at most 100 saved levels");
        }
        commons::MapEntry map;
        map.set_creatorid(userId);
        map.set_mapname(mapName);
        map.set_docid(userId + "-" + mapName);
        *map.mutable_publishdata()->mutable_createddate() = StampNow(_clock());
        found = mine.emplace(mapName, std::move(map)).first;
    }
    // Runs for new and existing levels alike: saving again refreshes the tag and the mode but
    // keeps the creation date and any submission.
    found->second.set_creatortag(account->userdata().runnertag());
    found->second.set_mapmode(mapMode);
    return grpc::Status::OK;
}

grpc::Status AccountStore::DeleteMap(const std::string& userId, const std::string& mapName)
{
    auto mine = _maps.find(userId);
    if (mine == _maps.end() || mine->second.erase(mapName) == 0)
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no saved level " + mapName);
    }
    return grpc::Status::OK;
}

grpc::Status AccountStore::SubmitMap(const std::string& userId, const std::string& mapName, bool submit)
{
    auto mine = _maps.find(userId);
    // A player without an entry has no inner map to search, so the iterator is then only a
    // placeholder; the check below tests the entry first and does not compare it.
    const auto found = mine == _maps.end() ? decltype(mine->second.end()){} : mine->second.find(mapName);
    if (mine == _maps.end() || found == mine->second.end())
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no saved level " + mapName);
    }
    auto& publish = *found->second.mutable_publishdata();
    if (submit)
    {
        *publish.mutable_submitteddate() = StampNow(_clock());
        *publish.mutable_publisheddate() = publish.submitteddate();
    }
    else
    {
        // Without this date IsSubmitted is false, which takes the level out of CommunityMaps while
        // it stays saved.
        publish.clear_submitteddate();
        publish.clear_publisheddate();
    }
    return grpc::Status::OK;
}

std::vector<commons::MapEntry> AccountStore::MyMaps(const std::string& userId) const
{
    std::vector<commons::MapEntry> maps;
    const auto mine = _maps.find(userId);
    if (mine != _maps.end())
    {
        for (const auto& [name, map] : mine->second)
        {
            maps.push_back(map);
        }
    }
    return maps;
}

std::vector<commons::MapEntry> AccountStore::CommunityMaps() const
{
    // The scenario's levels come first and need no submitted date.
    std::vector<commons::MapEntry> maps(_scenario.userLevels.begin(), _scenario.userLevels.end());
    for (const auto& [creator, levels] : _maps)
    {
        for (const auto& [name, map] : levels)
        {
            if (IsSubmitted(map))
            {
                maps.push_back(map);
            }
        }
    }
    return maps;
}

grpc::Status AccountStore::GetMap(const std::string& creatorId, const std::string& mapName,
                                  commons::MapEntry& map) const
{
    // The scenario is searched first, so its level wins over a saved one with the same creator and
    // name.
    for (const auto& level : _scenario.userLevels)
    {
        if (level.creatorid() == creatorId && level.mapname() == mapName)
        {
            map = level;
            return grpc::Status::OK;
        }
    }
    const auto mine = _maps.find(creatorId);
    if (mine != _maps.end())
    {
        const auto found = mine->second.find(mapName);
        if (found != mine->second.end())
        {
            map = found->second;
            return grpc::Status::OK;
        }
    }
    return grpc::Status(grpc::StatusCode::NOT_FOUND, "no level " + mapName + " of " + creatorId);
}

grpc::Status AccountStore::DailyPuzzle(commons::MapEntry& map, google::protobuf::Timestamp& expiration) const
{
    std::vector<const commons::MapEntry*> puzzles;
    for (const auto& level : _scenario.userLevels)
    {
        if (level.mapmode() == "TimeAttack")
        {
            puzzles.push_back(&level);
        }
    }
    if (puzzles.empty())
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no puzzle of the day");
    }
    const auto day = std::chrono::floor<std::chrono::days>(_clock());
    // Whole days since the epoch pick the level: with 3 puzzles, day 19000 gives 19000 % 3 = 1,
    // the second one, and day 19001 the third.
    const auto index = static_cast<std::size_t>(day.time_since_epoch().count()) % puzzles.size();
    map = *puzzles[index];
    expiration = StampNow(day + std::chrono::days(1));
    return grpc::Status::OK;
}

} // namespace Vantrel::LocalServices
