#pragma once

#include "framework/core/PlainSingleton.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "modes/records/GamePlayData.h"
#include "modes/records/GamePlayRecord.h"
#include "platform/net/PlayerRef.h"

#include <map>
#include <string>

namespace Vantrel::Engine
{

// The match's mission records of every player, kept on the state authority only (every write is ignored
// elsewhere and before the match manager exists) and read by the match report. Measurements are started
// and stopped on clocks of whole seconds; match-wide clocks use the player reference none.
class GamePlayDataManager final : public Core::PlainSingleton<GamePlayDataManager>,
                                  public IGamePlayDataManager
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using Core::PlainSingleton<GamePlayDataManager>::Instance;

    void InitializeSingleton() override { IGamePlayDataManager::SetInstance(this); }

    // The match manager exists, is spawned and valid, and this peer has its state authority.
    bool CheckValid() const;
    void Recording(PlayerRef player, Data::MissionType missionType, Data::MissionMeasureType measureType,
                   float startValue);
    // False (nothing changes, recordingValue 0) without a measurement of the player and mission type; else
    // the start record is removed and recordingValue is value minus its start (0 without one).
    bool StopRecording(PlayerRef player, Data::MissionType missionType, Data::MissionMeasureType measureType,
                       float value, float& recordingValue);
    void UpdateGamePlayData(PlayerRef player, Data::MissionType missionType,
                            const MissionRecord& record) override;
    // The damage totals of every registered player with play data.
    void UpdateAllPlayerGamePlayData();
    // The player's records, or null.
    const PlayRecords::GamePlayData* Get(PlayerRef player) const;
    void Reset();
    void ResetOnRoundStart() { _recordingDataPerPlayer.clear(); }
    std::string DebugLogGamePlayData() const;

    // Whole seconds of real time since start-up: the clock of the match's time records.
    static float Clock();

private:
    std::map<PlayerRef, PlayRecords::GamePlayData> _gamePlayDataPerPlayer;
    std::map<PlayerRef, PlayRecords::GamePlayRecord> _recordingDataPerPlayer;
};

} // namespace Vantrel::Engine
