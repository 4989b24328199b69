/*
 * Fetches a level's leaderboard entries and draws them together with the local run.
 * LoadLeaderboards clears the stored entries and starts one coroutine, LoadMap or LoadDaily, which
 * appends rows through AddRows once the backend answers. GetLeaderboard gathers the local run and
 * calls Draw, which merges both into _drawn and fills the row widgets. The two paths meet only in
 * _leaderboardInfos: arriving entries do not trigger a drawing, so they must be in before
 * GetLeaderboard is called to appear.
 */
#include "ui/hud/LeaderboardUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "definition/common.pb.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/records/MatchType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/engine/GameObject.h"
#include "session/game/GameManager.h"
#include "ui/hud/MatchExit.h"
#include "ui/hud/PeerGameManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>

namespace Vantrel::UI
{

namespace
{

constexpr const char* kBoardLogTag = "LeaderboardUI";

Engine::FrontendServiceClient& Frontend()
{
    // The cast gives null both when no client exists and when the instance is of another type.
    // Both end in the exception, which is why the callers call this inside their guarded parts.
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        throw std::runtime_error("no frontend client to ask for the leaderboard");
    }
    return *client;
}

std::int32_t DecimalHeroId(const std::string& text)
{
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end check turns down "12a",
    // while the error code covers text without digits and values too large for 32 bits. "12"
    // passes and gives 12.
    if (text.empty() || error != std::errc() || at != end)
    {
        throw std::invalid_argument("hero id \"" + text + "\" is not a decimal number");
    }
    return value;
}

} // namespace

// Copies only the widget references. Entries, local run, drawn list and request source start empty
// in the copy, and the unique_ptr among them could not be copied anyway.
LeaderboardUI::LeaderboardUI(const LeaderboardUI& other)
    : Cloneable(other), _slots(other._slots), _playerSlot(other._playerSlot), _btnLobby(other._btnLobby)
{
}

void LeaderboardUI::Awake()
{
    _peer.Take();
    if (Platform::Button* button = _btnLobby.Get())
    {
        // The listener holds a bare this pointer, so it must not outlive the board; OnDestroy
        // removes it.
        button->OnClick().AddListener([this] { OnClickLobby(); });
    }
    gameObject().SetActive(false);
}

void LeaderboardUI::OnDestroy()
{
    if (Platform::Button* button = _btnLobby.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
    if (_requests)
    {
        // A request may still be waiting when the board goes; cancelling tells it to stop, and the
        // coroutines also check their Ref to the board before adding rows.
        _requests->Cancel();
        _requests.reset();
    }
}

void LeaderboardUI::LoadLeaderboards()
{
    _leaderboardInfos.clear();
    Engine::NetworkRoomInfo room;
    {
        // The scope covers only the reading of the room. The room is copied out, so the requests
        // below start after the scope has closed.
        const HudPeer::Scope scope(_peer);
        const Engine::GameManager* game = PeerGameManager::Of(_peer);
        if (game == nullptr || !game->HasState())
        {
            Core::DebugPrint::LogError(kBoardLogTag, "no match to load the leaderboard of");
            return;
        }
        room = game->Room();
    }
    if (_requests)
    {
        // AddRows appends, so two loads that both finished would leave both sets of entries in the
        // list. The earlier one is therefore cancelled before the new source replaces it.
        _requests->Cancel();
    }
    _requests = std::make_unique<Platform::CancellationTokenSource>();
    if (room.MatchType == Engine::MatchType::DailyPuzzle)
    {
        LoadDaily(room.MapCreatorId.ToString(), room.MapName.ToString(), _requests->Token()).Forget();
    }
    else
    {
        LoadMap(room.MapCreatorId.ToString(), room.MapName.ToString(), _requests->Token()).Forget();
    }
}

// The strings are taken by value because the task is forgotten by its caller: the coroutine keeps
// its own copies after LoadLeaderboards has returned.
Platform::Task<void> LeaderboardUI::LoadMap(std::string creatorId, std::string mapName,
                                            Platform::CancellationToken token)
{
    // The board can be destroyed during the wait, so after the co_await it is reached only through
    // this Ref, not through this.
    Platform::Ref<LeaderboardUI> self(this);
    std::optional<commons::MapEntry> map;
    try
    {
        Platform::Task<std::optional<commons::MapEntry>> call = Frontend().GetMap(creatorId, mapName, token);
        map = co_await call;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Cancelling is the expected end of a replaced or abandoned request, so it is not logged
        // as an error.
        co_return;
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kBoardLogTag, std::string("Get Leaderboard Error: ") + e.what());
        co_return;
    }
    LeaderboardUI* board = self.Get();
    if (board == nullptr)
    {
        co_return;
    }
    // An empty result is a completed call that found no such map, unlike the failures caught
    // above.
    if (!map)
    {
        Core::DebugPrint::LogError(kBoardLogTag, "map " + mapName + " not found");
        co_return;
    }
    // AddRows throws on a malformed hero id. The rows read before that one stay in the list, and
    // the error ends here because nobody awaits this task.
    try
    {
        board->AddRows(*map);
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kBoardLogTag, std::string("Get Leaderboard Error: ") + e.what());
    }
}

Platform::Task<void> LeaderboardUI::LoadDaily(std::string creatorId, std::string mapName,
                                              Platform::CancellationToken token)
{
    Platform::Ref<LeaderboardUI> self(this);
    Platform::Task<bool> guarded = Tools::Utils::PopupOnErrorAsync(
        [self, creatorId, mapName, token]() -> Platform::Task<void>
        {
            Platform::Task<std::pair<commons::MapEntry, Engine::DateTime>> call =
                Frontend().GetDailyPuzzle(token);
            const std::pair<commons::MapEntry, Engine::DateTime> daily = co_await call;
            LeaderboardUI* board = self.Get();
            // The service is asked for the current daily puzzle, not for the room's map by name.
            // If the two differ, the rows belong to another level and are dropped.
            if (board != nullptr && daily.first.creatorid() == creatorId && daily.first.mapname() == mapName)
            {
                board->AddRows(daily.first);
            }
        },
        kDailyFailedText, {});
    co_await guarded;
}

void LeaderboardUI::AddRows(const commons::MapEntry& map)
{
    for (const commons::LeaderboardEntry& row : map.leaderboard())
    {
        LeaderboardInfo info;
        info.UserId = row.userid();
        info.Name = row.nickname();
        info.Time = row.score();
        // The conversion can throw, and it comes before the push_back, so a bad row is never
        // stored in part.
        info.HeroId = DecimalHeroId(row.heroid());
        _leaderboardInfos.push_back(std::move(info));
    }
}

void LeaderboardUI::GetLeaderboard()
{
    gameObject().SetActive(true);
    LeaderboardInfo run;
    {
        const HudPeer::Scope scope(_peer);
        // Each source may be absent, and the fields it would fill then keep their defaults: empty
        // text, time 0 and hero id 0.
        if (const Engine::IAuthManager* auth = Engine::IAuthManager::Instance())
        {
            run.UserId = auth->UserId().value_or("");
        }
        if (const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance())
        {
            run.Name = accounts->UserData().Nickname();
        }
        const Core::IPlayerManager* players = Core::VT::PlayerManager();
        if (const Engine::IPlayer* local = players != nullptr ? players->Local() : nullptr)
        {
            run.Time = local->Score();
            run.HeroId = local->HeroID();
        }
    }
    _localRun = run;
    Draw();
}

void LeaderboardUI::Draw()
{
    // The local run goes after the level's entries, so a stable sort puts it after the runs of its time.
    _drawn = _leaderboardInfos;
    _drawn.push_back(*_localRun);
    const std::size_t localAt = _drawn.size() - 1;
    // Positions are sorted instead of the runs so that the local run can be recognised by its old
    // index, without comparing user ids. With entries of 30, 40 and 50 seconds and a local run of
    // 40, the order becomes 0, 1, 3, 2 and localPlace is 2, the third place.
    std::vector<std::size_t> order(_drawn.size());
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return _drawn[a].Time < _drawn[b].Time; });
    // The indexes in order refer to _drawn as it was before sorting, so the result is built apart
    // and moved in at the end.
    std::vector<LeaderboardInfo> sorted;
    sorted.reserve(order.size());
    std::size_t localPlace = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        if (order[i] == localAt)
        {
            localPlace = i;
        }
        sorted.push_back(_drawn[order[i]]);
    }
    _drawn = std::move(sorted);

    LeaderboardSlotUI* mine = _playerSlot.Get();
    // Places count from 1 and indexes from 0. A row past the last run is emptied, the row at the
    // local run's place is hidden in favour of _playerSlot, and the others show their run. Only
    // _playerSlot is given a number here.
    for (std::size_t place = 1; place <= kPlaces && place <= _slots.size(); ++place)
    {
        LeaderboardSlotUI* row = _slots[place - 1].Get();
        if (row == nullptr)
        {
            continue;
        }
        const std::size_t index = place - 1;
        if (index >= _drawn.size())
        {
            row->gameObject().SetActive(true);
            row->EmptySlot();
        }
        else if (index == localPlace)
        {
            row->gameObject().SetActive(false);
            if (mine != nullptr)
            {
                mine->SetRank(static_cast<int>(place));
                mine->SetSlot(_drawn[index]);
                mine->gameObject().SetActive(true);
                // The own row takes the sibling index of its place, such as 2 for third place, so
                // its position in the hierarchy follows the ranking.
                mine->transform().SetSiblingIndex(static_cast<int>(index));
            }
        }
        else
        {
            row->gameObject().SetActive(true);
            row->SetSlot(_drawn[index]);
        }
    }
    // With twelve faster entries localPlace is 12, outside the ten places. The tenth row, filled
    // by the loop, is hidden again and the own row appears without a number, so nine other runs
    // remain visible.
    if (localPlace >= kPlaces)
    {
        if (kPlaces <= _slots.size())
        {
            if (LeaderboardSlotUI* last = _slots[kPlaces - 1].Get())
            {
                last->gameObject().SetActive(false);
            }
        }
        if (mine != nullptr)
        {
            mine->SetRank(-1);
            mine->SetSlot(_drawn[localPlace]);
            mine->gameObject().SetActive(true);
        }
    }
}

void LeaderboardUI::OnClickLobby()
{
    MatchExit::EndSessionOrGoToLobby(_peer);
}

} // namespace Vantrel::UI
