/*
 * Collects what players did during a match on the peer with state authority. A measurement opens
 * with Recording and closes with StopRecording, which only hands the difference back; it becomes a
 * record when a caller passes one to UpdateGamePlayData. Start values and finished records live in
 * separate maps by player, so a round start can drop the first and keep the second. Starting,
 * stopping and adding records all pass through CheckValid first.
 */
#include "modes/records/GamePlayDataManager.h"

#include "framework/tools/NetworkExtensions.h"
#include "match/core/modes/PlayerPlayData.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkObject.h"

#include <cmath>

namespace Vantrel::Engine
{

// Both ends of a measurement are rounded down, so the difference of two clock values is whole but
// can be off by almost a second: 12.7 and 47.2 read as 12 and 47, giving 35 for 34.5 real seconds.
float GamePlayDataManager::Clock()
{
    return static_cast<float>(std::floor(Platform::Time::RealtimeSinceStartup()));
}

bool GamePlayDataManager::CheckValid() const
{
    const IGameManager* game = IGameManager::Instance();
    // The order matters: the null test guards the reference, and the state is confirmed before its
    // authority is asked for.
    return game != nullptr && Tools::NetworkExtensions::IsValidBehaviour(&game->Behaviour()) &&
           game->Behaviour().HasState() && game->Behaviour().HasStateAuthority();
}

void GamePlayDataManager::Recording(PlayerRef player, Data::MissionType missionType,
                                    Data::MissionMeasureType measureType, float startValue)
{
    if (CheckValid())
    {
        // Both lookups create missing entries, and a second start of the same measure replaces the
        // first value.
        _recordingDataPerPlayer[player].Starts[missionType][measureType] = startValue;
    }
}

bool GamePlayDataManager::StopRecording(PlayerRef player, Data::MissionType missionType,
                                        Data::MissionMeasureType measureType, float value,
                                        float& recordingValue)
{
    recordingValue = 0.0f;
    if (!CheckValid())
    {
        return false;
    }
    const auto playerEntry = _recordingDataPerPlayer.find(player);
    if (playerEntry == _recordingDataPerPlayer.end())
    {
        return false;
    }
    const auto missionEntry = playerEntry->second.Starts.find(missionType);
    if (missionEntry == playerEntry->second.Starts.end())
    {
        return false;
    }
    const auto start = missionEntry->second.find(measureType);
    if (start != missionEntry->second.end())
    {
        recordingValue = value - start->second;
        // Only this measure is erased and the mission entry stays. After a start of 100, a stop at
        // 130 returns true with 30, and the same stop repeated returns true with 0.
        missionEntry->second.erase(start);
    }
    return true;
}

void GamePlayDataManager::UpdateGamePlayData(PlayerRef player, Data::MissionType missionType,
                                             const MissionRecord& record)
{
    if (CheckValid())
    {
        _gamePlayDataPerPlayer[player].Add(missionType, record);
    }
}

void GamePlayDataManager::UpdateAllPlayerGamePlayData()
{
    for (const IPlayer* player : PlayerManager::TotalPlayers())
    {
        const std::shared_ptr<PlayerPlayData> data = player != nullptr ? player->PlayData() : nullptr;
        if (data == nullptr)
        {
            Platform::Debug::Log("Skipping null player data " + (player != nullptr
                                                                     ? player->PlayerRef().ToString()
                                                                     : std::string("(none)")));
            continue;
        }
        // Records are appended, not replaced, so each call of this method adds another pair of
        // totals per player. Fractions are dropped: 250.9 is stored as 250.
        UpdateGamePlayData(
            player->PlayerRef(), Data::MissionType::TotalDamageDealt,
            MissionRecord{Data::MissionMeasureType::Damage, std::floor(data->TotalDamageDealt), {}});
        UpdateGamePlayData(
            player->PlayerRef(), Data::MissionType::TotalDamageTaken,
            MissionRecord{Data::MissionMeasureType::Damage, std::floor(data->TotalDamageTaken), {}});
    }
}

const PlayRecords::GamePlayData* GamePlayDataManager::Get(PlayerRef player) const
{
    // The pointer leads into the map: adding other players does not move the entry, but Reset
    // destroys it.
    const auto found = _gamePlayDataPerPlayer.find(player);
    return found == _gamePlayDataPerPlayer.end() ? nullptr : &found->second;
}

void GamePlayDataManager::Reset()
{
    // The text is built from the records, so it must be logged before they are cleared.
    Platform::Debug::Log(DebugLogGamePlayData());
    _gamePlayDataPerPlayer.clear();
    _recordingDataPerPlayer.clear();
}

std::string GamePlayDataManager::DebugLogGamePlayData() const
{
    std::string text;
    for (const auto& [player, data] : _gamePlayDataPerPlayer)
    {
        text += "GamePlayData for PlayerRef: " + player.ToString() + "\n";
        for (const auto& [type, records] : data.Records)
        {
            text += "    MissionType: " + std::to_string(static_cast<int>(type)) + "\n";
            for (const MissionRecord& record : records)
            {
                // The cast cuts the fraction in the log only; the stored value keeps it.
                text += "        MeasureType: " + std::to_string(static_cast<int>(record.MeasureType)) +
                        " Value: " + std::to_string(static_cast<int>(record.MeasureValue)) + " \n";
                for (const auto& [property, value] : record.Properties)
                {
                    text += "        --PropertyType: " + std::to_string(static_cast<int>(property)) +
                            " Value: " + std::to_string(value) + " \n";
                }
            }
        }
    }
    return text;
}

} // namespace Vantrel::Engine
