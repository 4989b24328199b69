#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/LeaderboardInfo.h"
#include "ui/hud/LeaderboardSlotUI.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace commons
{
class MapEntry;
} // namespace commons

namespace Vantrel::Platform
{
class CancellationToken;
} // namespace Vantrel::Platform

namespace Vantrel::UI
{

// The time attack's board of best times at the end of a run: the level's ten fastest runs with the local
// run placed among them and marked in its own row, and a button back to the lobby. The level's entries come
// from its map record (the current daily puzzle's in a daily-puzzle room). Hidden when made; GetLeaderboard
// shows it.
class LeaderboardUI final : public Platform::Cloneable<LeaderboardUI>
{
public:
    static constexpr std::size_t kPlaces = 10;
    static constexpr const char* kDailyFailedText = "Failed to get daily leaderboard";

    LeaderboardUI() = default;
    LeaderboardUI(const LeaderboardUI& other);

    // Forgets the entries and requests the room's level's; they are added when they arrive.
    void LoadLeaderboards();
    // Shows the board with the local run (replacing the one an earlier call placed) among the entries.
    void GetLeaderboard();
    void OnClickLobby();

    // The board's runs as last drawn, fastest first.
    const std::vector<LeaderboardInfo>& Drawn() const { return _drawn; }
    std::size_t EntryCount() const { return _leaderboardInfos.size(); }
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<void> LoadMap(std::string creatorId, std::string mapName,
                                 Platform::CancellationToken token);
    Platform::Task<void> LoadDaily(std::string creatorId, std::string mapName,
                                   Platform::CancellationToken token);
    // Appends the record's rows in order; a row whose hero id is not a decimal number ends the reading
    // (std::invalid_argument).
    void AddRows(const commons::MapEntry& map);
    void Draw();

    std::vector<Platform::Ref<LeaderboardSlotUI>> _slots;
    VANTREL_FIELD(LeaderboardUI, _slots);
    Platform::Ref<LeaderboardSlotUI> _playerSlot;
    VANTREL_FIELD(LeaderboardUI, _playerSlot);
    Platform::Ref<Platform::Button> _btnLobby;
    VANTREL_FIELD(LeaderboardUI, _btnLobby);

    // The level's entries in the order received; the local run is kept beside them.
    std::vector<LeaderboardInfo> _leaderboardInfos;
    std::optional<LeaderboardInfo> _localRun;
    std::vector<LeaderboardInfo> _drawn;
    std::unique_ptr<Platform::CancellationTokenSource> _requests;
    HudPeer _peer;
};

} // namespace Vantrel::UI
