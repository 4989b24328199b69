/*
 * Fetches the global and friend leaderboards when the screen opens, orders them for display and
 * serves both tabs from the kept results. OnOpen runs LoadData under an error guard; LoadData
 * clears the screen through Reset, waits for both answers, sorts them, then looks up the global
 * leader for the profile view and opens the Global tab again. OpenTab draws from the stored rows
 * and rank, so these have to be stored before it runs. The screen may disappear during a wait,
 * which is why OnOpen and LoadData test a Ref to it before touching members again.
 */
#include "ui/lobby/RankLeaderboardUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/GameObject.h"
#include "protocol/extensions/GamePlayDataExtensions.h"
#include "ui/CommonLoadingUI.h"
#include "ui/lobby/RankLeaderboardRunnerLookup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace Vantrel::UI
{

namespace
{
using Lobby::RankLeaderboardSlotData;

int LifetimeCount(const commons::GamePlayData& lifetime, commons::Mission_Type type)
{
    using Extensions = Engine::Grpc::Extensions::GamePlayDataExtensions;
    return Extensions::GetValue(lifetime, type, commons::Mission_Merge_Type_Total,
                                commons::Mission_Measure_Type_Count, {});
}

// The account manager's account (null without a manager: then there is no player to place).
const Engine::UserData* CachedAccount()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

// |a - b| below the larger of a millionth of the larger magnitude and eight times the smallest positive
// float.
bool Approximately(float a, float b)
{
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // For 1500 the tolerance is 0.0015, so 1500.001 counts as equal and 1500.01 does not. The
    // denormal term covers zero: with the relative part alone, two zeros would compare as 0 < 0
    // and count as different.
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

// The UTF-16 code units of a UTF-8 text, one at a time; a byte that starts no valid sequence reads as U+FFFD.
class Utf16Units
{
public:
    explicit Utf16Units(const std::string& text) : _text(text) {}

    bool Next(char16_t& unit)
    {
        // The second half of a surrogate pair goes out before anything more is decoded. Zero can
        // mean "none waiting" because a low surrogate is at least 0xDC00.
        if (_pendingLow != 0)
        {
            unit = _pendingLow;
            _pendingLow = 0;
            return true;
        }
        if (_at >= _text.size())
        {
            return false;
        }
        const char32_t point = DecodePoint();
        if (point >= 0x10000)
        {
            // U+1F600 has the offset 0xF600, which gives 0xD83D now and 0xDE00 on the next call.
            const char32_t offset = point - 0x10000;
            unit = static_cast<char16_t>(0xD800 + (offset >> 10));
            _pendingLow = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
        else
        {
            unit = static_cast<char16_t>(point);
        }
        return true;
    }

private:
    // Needs _at to be inside the text and moves it forward on every path: by the whole sequence
    // when it is valid, by one byte otherwise. A damaged sequence can therefore give several
    // U+FFFD; E2 82 at the end of the text gives two.
    char32_t DecodePoint()
    {
        const auto lead = static_cast<unsigned char>(_text[_at]);
        int length = 0;
        char32_t point = 0;
        if (lead < 0x80)
        {
            ++_at;
            return lead;
        }
        if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            point = lead & 0x1F;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            point = lead & 0x0F;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            point = lead & 0x07;
        }
        else
        {
            ++_at;
            return 0xFFFD;
        }
        // Checked before the loop, which reads the continuation bytes without a bounds test of its
        // own.
        if (_at + static_cast<std::size_t>(length) > _text.size())
        {
            ++_at;
            return 0xFFFD;
        }
        for (int i = 1; i < length; ++i)
        {
            const auto next = static_cast<unsigned char>(_text[_at + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80)
            {
                ++_at;
                return 0xFFFD;
            }
            // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) |
            // 0x29 = 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length; entries 0 and 1 only
        // fill the places. It refuses overlong forms: C0 80 decodes to 0, which is below 0x80.
        // Surrogates and values above 0x10FFFF are refused by the same test.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        {
            ++_at;
            return 0xFFFD;
        }
        _at += static_cast<std::size_t>(length);
        return point;
    }

    // A reference, so the caller's text has to outlive the reader.
    const std::string& _text;
    std::size_t _at = 0;
    char16_t _pendingLow = 0;
};
} // namespace

// The order differs from a byte comparison once surrogate pairs are involved: U+FF21 precedes
// U+1F600 in UTF-8 bytes, but here 0xD83D is less than 0xFF21 and U+1F600 comes first. A text that
// is the beginning of the other one is the lesser, and equal texts give false, as std::stable_sort
// requires of its comparison.
bool RankLeaderboardUI::Utf16Less(const std::string& a, const std::string& b)
{
    Utf16Units left(a);
    Utf16Units right(b);
    for (;;)
    {
        char16_t l = 0;
        char16_t r = 0;
        const bool hasLeft = left.Next(l);
        const bool hasRight = right.Next(r);
        if (!hasLeft || !hasRight)
        {
            return !hasLeft && hasRight;
        }
        if (l != r)
        {
            return l < r;
        }
    }
}

// Collects the rows in groups keyed by place, sorts inside each group, may seat an absent player,
// then joins the groups. The entries must arrive ordered by MMR, because a tie is only looked for
// against the current group. MMRs of 2000, 1900, 1900 and 1800 open groups at positions 1, 2 and
// 4, the third row joining the group at 2.
RankLeaderboardUI::Rows
RankLeaderboardUI::SortLeaderboardEntries(std::int64_t myRank,
                                          const std::vector<commons::MmrLeaderboardEntry>& entries)
{
    Rows result;
    if (entries.empty())
    {
        return result;
    }
    const Engine::UserData* account = CachedAccount();
    // An unranked account ignores the rank it was answered with, so further down it can only match
    // the unranked group.
    const std::int64_t playerRank = account != nullptr && account->Ranked() ? myRank : UNRANKED;
    const std::string ownId = account != nullptr ? account->UserId() : std::string();

    std::map<std::int64_t, Rows> groups;
    float lastGroupMmr = std::numeric_limits<float>::lowest();
    std::int64_t currentKey = 0;
    bool hasCurrent = false;
    bool playerListed = false;
    std::int64_t position = 0;
    for (const commons::MmrLeaderboardEntry& entry : entries)
    {
        ++position;
        if (entry.ranked())
        {
            // Compared with the MMR that opened the group, not with the previous row, so a run of
            // tiny differences cannot stretch one tie further and further. hasCurrent makes a
            // ranked first entry open a group whatever its MMR is.
            if (!hasCurrent || !Approximately(entry.mmr(), lastGroupMmr))
            {
                currentKey = position;
                lastGroupMmr = entry.mmr();
            }
        }
        else
        {
            currentKey = UNRANKED;
        }
        hasCurrent = true;
        // Without an account there is nobody to seat, so the list counts as complete.
        playerListed = playerListed || account == nullptr || entry.userid() == ownId;
        groups[currentKey].push_back(std::make_shared<RankLeaderboardSlotData>(currentKey, entry));
    }

    for (auto& [key, rows] : groups)
    {
        // The player leads their own group whatever their tag is; rows with equal tags keep the
        // order of the answer because the sort is stable.
        std::stable_sort(rows.begin(), rows.end(),
                         [&ownId, account](const std::shared_ptr<RankLeaderboardSlotData>& a,
                                           const std::shared_ptr<RankLeaderboardSlotData>& b)
                         {
                             const bool aOwn = account != nullptr && a->LeaderboardEntry.userid() == ownId;
                             const bool bOwn = account != nullptr && b->LeaderboardEntry.userid() == ownId;
                             if (aOwn != bOwn)
                             {
                                 return aOwn;
                             }
                             return Utf16Less(a->LeaderboardEntry.runnertag(),
                                              b->LeaderboardEntry.runnertag());
                         });
    }

    if (!playerListed && account != nullptr)
    {
        // currentKey still belongs to the last entry read, so this is the group the answer ended
        // in. It exists already, as entries is not empty.
        Rows& last = groups[currentKey];
        // An absent player is added only when tied with that last group, and its last row by tag
        // gives way so that the row count stays the same. With places 1, 2, 2 and the player also
        // at 2, the list becomes the first row, the player and the first of the two tied rows.
        // This runs after the sort, so the player is put at the head directly.
        if (!last.empty() && last.front()->Rank == playerRank)
        {
            commons::MmrLeaderboardEntry own;
            own.set_userid(account->UserId());
            own.set_runnertag(account->RunnerTag());
            own.set_mmr(account->Mmr());
            own.set_ranked(account->Ranked());
            own.set_selectedheroid(std::to_string(account->SelectedHeroId()));
            own.set_selectedskinid(std::to_string(account->SelectedSkinId()));
            last.pop_back();
            last.insert(last.begin(), std::make_shared<RankLeaderboardSlotData>(playerRank, std::move(own)));
        }
    }

    result.reserve(entries.size());
    // The map walks its keys upwards, which would put -1 before place 1; the unranked group is
    // therefore left out here and appended after the loop.
    for (const auto& [key, rows] : groups)
    {
        if (key != UNRANKED)
        {
            result.insert(result.end(), rows.begin(), rows.end());
        }
    }
    if (const auto unranked = groups.find(UNRANKED); unranked != groups.end())
    {
        result.insert(result.end(), unranked->second.begin(), unranked->second.end());
    }
    return result;
}

// Copies the layer and the wired references only. Listener ids belong to the object that added
// them, and rows and ranks to its own loading, so a copy starts without either.
RankLeaderboardUI::RankLeaderboardUI(const RankLeaderboardUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _btnClose(other._btnClose),
      _userTabToggleGroup(other._userTabToggleGroup), _userTabToggles(other._userTabToggles),
      _leaderboardViewUI(other._leaderboardViewUI),
      _rankLeaderboardSlotListUI(other._rankLeaderboardSlotListUI), _userSlotUI(other._userSlotUI)
{
}

void RankLeaderboardUI::Awake()
{
    // Hidden until OnOpen turns the object on.
    gameObject().SetActive(false);
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    Platform::ToggleGroup* group = _userTabToggleGroup.Get();
    if (group != nullptr)
    {
        // Allows all tabs to be off at once, the state that the last loop of this method sets up.
        group->SetAllowSwitchOff(true);
    }
    _tabListeners.clear();
    for (std::size_t i = 0; i < _userTabToggles.size(); ++i)
    {
        Platform::Toggle* toggle = _userTabToggles[i].Get();
        if (toggle == nullptr)
        {
            // An empty id fills the gap of a missing toggle, so that _tabListeners[i] keeps
            // matching _userTabToggles[i] in OnDestroy.
            _tabListeners.emplace_back();
            continue;
        }
        toggle->SetGroup(group);
        // An index other than that of Friends is wired to the global tab.
        const bool friends = i == static_cast<std::size_t>(RankLeaderboardUserType::Friends);
        _tabListeners.push_back(toggle->OnValueChanged().AddListener(
            [this, friends](bool isActive)
            { friends ? ToggleFriendTab(isActive) : ToggleGlobalTab(isActive); }));
    }
    // The listeners are attached by now, but both handlers ignore false, so switching off opens no
    // tab.
    for (const Platform::Ref<Platform::Toggle>& toggle : _userTabToggles)
    {
        if (Platform::Toggle* tab = toggle.Get())
        {
            tab->SetIsOn(false);
        }
    }
}

void RankLeaderboardUI::OnDestroy()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    // Bounded by both lengths, since before Awake has run there are toggles but no listener ids.
    for (std::size_t i = 0; i < _userTabToggles.size() && i < _tabListeners.size(); ++i)
    {
        if (Platform::Toggle* toggle = _userTabToggles[i].Get())
        {
            toggle->OnValueChanged().RemoveListener(_tabListeners[i]);
        }
    }
}

Platform::Toggle* RankLeaderboardUI::TabToggle(RankLeaderboardUserType userType) const
{
    const auto index = static_cast<std::size_t>(userType);
    return index < _userTabToggles.size() ? _userTabToggles[index].Get() : nullptr;
}

Platform::Task<void> RankLeaderboardUI::OnOpen()
{
    const Platform::Ref<RankLeaderboardUI> self(this);
    gameObject().SetActive(true);
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    CommonLoadingUI::Open();
    Platform::Task<bool> guarded = Tools::Utils::PopupOnErrorAsync(
        [self]() -> Platform::Task<void>
        {
            // A screen that is gone before loading starts is not a failure: there is nothing left
            // to fill, so a completed task is returned.
            if (RankLeaderboardUI* screen = self.Get())
            {
                return screen->LoadData();
            }
            return Platform::Task<void>::CompletedTask();
        },
        kLoadFailedText, {});
    const bool loaded = co_await guarded;
    // Comes before the test of the Ref: the loading screen was opened by this method and has to go
    // even when the leaderboard no longer exists.
    CommonLoadingUI::Close();
    if (!loaded && self.Get() != nullptr)
    {
        OnClickClose();
    }
}

Platform::Task<void> RankLeaderboardUI::Reset()
{
    // Zero stands for a rank that is not known yet; a ranked player's row shows a blank place for
    // it.
    RefreshUserSlot(0);
    if (Lobby::RankLeaderboardViewUI* view = _leaderboardViewUI.Get())
    {
        view->Reset();
    }
    // Emptied before OpenTab, which would otherwise list the rows of an earlier opening. Without a
    // value the list is handed null and shows no rows.
    _mmrLeaderboardEntries.reset();
    _friendLeaderboardEntries.reset();
    _mmrMyRank = 0;
    _friendMyRank = 0;
    Platform::Task<void> tab = OpenTab(RankLeaderboardUserType::Global);
    co_await tab;
}

Platform::Task<void> RankLeaderboardUI::LoadData()
{
    const Platform::Ref<RankLeaderboardUI> self(this);
    Platform::Task<void> reset = Reset();
    co_await reset;
    // The cast gives null for a missing client as well as for one of another type, and both end in
    // the exception below.
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        throw std::runtime_error("no frontend client for the rankings");
    }
    Platform::Task<std::pair<std::int64_t, std::vector<commons::MmrLeaderboardEntry>>> global =
        client->GetMmrLeaderboard(false);
    Platform::Task<std::pair<std::int64_t, std::vector<commons::MmrLeaderboardEntry>>> friends =
        client->GetMmrLeaderboard(true);
    // Both calls are made before either is awaited, so one answer does not have to arrive before
    // the other is asked for.
    auto both = Platform::WhenAll(std::move(global), std::move(friends));
    auto [globalAnswer, friendAnswer] = co_await both;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    _mmrLeaderboardEntries = SortLeaderboardEntries(globalAnswer.first, globalAnswer.second);
    _mmrMyRank = static_cast<std::int32_t>(globalAnswer.first);
    _friendLeaderboardEntries = SortLeaderboardEntries(friendAnswer.first, friendAnswer.second);
    _friendMyRank = static_cast<std::int32_t>(friendAnswer.first);
    // With no leader there is no profile to look up. The task ends normally, so the screen stays
    // open, and the friend rows stored above appear when that tab is turned on.
    if (_mmrLeaderboardEntries->empty())
    {
        co_return;
    }

    // Taken from the sorted rows, so a player who shares first place counts as the leader. It is a
    // copy and does not depend on the rows during the wait.
    const std::string leader = _mmrLeaderboardEntries->front()->LeaderboardEntry.userid();
    Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> looked = client->LookupUser(leader);
    const std::unique_ptr<frontend::LookupUserResponse> answer = co_await looked;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    if (answer == nullptr)
    {
        throw std::runtime_error("no profile answer for " + leader);
    }
    const std::string& heroText = answer->hero().heroid();
    std::size_t read = 0;
    // The hero is required: std::stoi throws when the text has no leading number, and the length
    // check rejects a remainder such as the "x" in "12x". Either one fails the whole load.
    const int heroId = std::stoi(heroText, &read);
    if (read != heroText.size())
    {
        throw std::invalid_argument("the hero id \"" + heroText + "\" does not read");
    }
    // The skin is optional, unlike the hero: "", "abc" and "7x" all give 0, and the view falls
    // back to the hero's first skin when the table has no skin 0.
    int skinId = 0;
    try
    {
        std::size_t skinRead = 0;
        skinId = std::stoi(answer->hero().selectedskinid(), &skinRead);
        skinId = skinRead == answer->hero().selectedskinid().size() ? skinId : 0;
    }
    catch (const std::exception&)
    {
        skinId = 0;
    }
    std::vector<Engine::DeckItem> deck;
    deck.reserve(static_cast<std::size_t>(answer->deckitems_size()));
    for (const commons::DeckItemEntry& entry : answer->deckitems())
    {
        Engine::DeckItem item;
        item.ItemId = entry.deckitemid();
        item.Level = entry.level();
        deck.push_back(item);
    }
    const commons::GamePlayData& lifetime = answer->lifetimeplaydata();
    const std::vector<int> heroIds = Engine::Data::DataManager::Instance().Heroes().Keys();
    if (Lobby::RankLeaderboardViewUI* view = _leaderboardViewUI.Get())
    {
        view->Refresh(heroId, skinId, deck, answer->runnertag(),
                      Engine::UserData::MmrToTrophies(answer->topmmr()),
                      LifetimeCount(lifetime, commons::Mission_Type_GameWin),
                      LifetimeCount(lifetime, commons::Mission_Type_MatchCount),
                      Lobby::RankLeaderboardRunnerLookup::MostPlayedHero(lifetime, heroIds));
    }
    // Reset opened this tab while the rows were still empty; this call draws the fetched rows and
    // the player's rank.
    Platform::Task<void> tab = OpenTab(RankLeaderboardUserType::Global);
    co_await tab;
}

Platform::Task<void> RankLeaderboardUI::OpenTab(RankLeaderboardUserType userType)
{
    if (Platform::Toggle* toggle = TabToggle(userType))
    {
        // If this changes the toggle, its listener starts a second OpenTab for the same tab. That
        // one finds the toggle already on, so the calls do not go round again, and both draw the
        // same stored rows.
        toggle->SetIsOn(true);
    }
    const bool friends = userType == RankLeaderboardUserType::Friends;
    const std::optional<Rows>& rows = friends ? _friendLeaderboardEntries : _mmrLeaderboardEntries;
    RefreshUserSlot(friends ? _friendMyRank : _mmrMyRank);
    if (Lobby::RankLeaderboardSlotListUI* list = _rankLeaderboardSlotListUI.Get())
    {
        list->Refresh(rows.has_value() ? &*rows : nullptr);
    }
    // The tab's content is set by now; the wait only holds back a caller that awaits this task,
    // which the toggle handlers do not.
    Platform::Task<void> end = Platform::Yield(Platform::FrameStage::EndOfFrame);
    co_await end;
}

void RankLeaderboardUI::ToggleFriendTab(bool isActive)
{
    // Only the tab being entered has something to draw; the report of the one being left is
    // ignored.
    if (isActive)
    {
        OpenTab(RankLeaderboardUserType::Friends).Forget();
    }
}

void RankLeaderboardUI::ToggleGlobalTab(bool isActive)
{
    if (isActive)
    {
        OpenTab(RankLeaderboardUserType::Global).Forget();
    }
}

void RankLeaderboardUI::RefreshUserSlot(std::int64_t myRank)
{
    Lobby::RankLeaderboardSlotUI* own = _userSlotUI.Get();
    const Engine::UserData* account = CachedAccount();
    if (own == nullptr || account == nullptr)
    {
        return;
    }
    const Engine::Data::CharacterSkinData* skin =
        Engine::Data::DataManager::Instance().GetSkin(account->SelectedSkinId(), account->SelectedHeroId());
    // A skin missing from the table costs only the portrait. The rest of the player's own row is
    // still drawn, whereas ApplyData gives up on such a record.
    own->RefreshUI(account->UserId(), myRank, account->RunnerTag(), account->Mmr(), account->Ranked(),
                   skin != nullptr ? skin->PortraitPath : std::string());
}

void RankLeaderboardUI::OnClickClose()
{
    // Switched off here and on again in close, so it stays off while a transition runs.
    ITopFrameUI::Active(false);
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    // Captures nothing and asks for the manager again, because a transition may run it later, when
    // this screen or the manager is already gone.
    auto close = []
    {
        if (Core::UIManager::HasInstance())
        {
            Core::UIManager::Instance().CloseUI<RankLeaderboardUI>();
        }
        ITopFrameUI::Active(true);
    };
    if (screens.HasScreenTransitionUI())
    {
        screens.StartTransition(close);
    }
    else
    {
        close();
    }
}

} // namespace Vantrel::UI
