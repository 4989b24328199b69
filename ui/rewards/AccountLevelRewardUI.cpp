/*
 * Shows the account reward track and claims what can be claimed from it. OnOpen and Refresh both
 * build a new track from the current account and pass it to ShowRewards, which feeds the list, the
 * bars, the experience texts and the claim-all button. The list reports a change of stadium to
 * ShowStadium, which draws that stadium's part of the stored track. Claiming everything collects
 * the gettable slots into one request, whose claim event refreshes the screen through the manager.
 */
#include "ui/rewards/AccountLevelRewardUI.h"

#include "data/tables/AccountLevelData.h"
#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/GameObject.h"
#include "ui/rewards/ClaimRewardRequest.h"
#include "ui/rewards/LevelRewardSlotView.h"

namespace Vantrel::UI::Rewards
{

namespace
{

std::shared_ptr<AccountLevelReward> BuildAccountTrack()
{
    // Without an account manager the track is built on a default account, so callers always get an
    // object.
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return std::make_shared<AccountLevelReward>(accounts != nullptr ? accounts->UserData()
                                                                    : Engine::UserData());
}

// The slots of one stadium on the account track, measured by the track's experience.
class StadiumTrackSection final : public ILevelReward
{
public:
    StadiumTrackSection(const AccountLevelReward& track, std::string stadiumId)
        : _track(track), _stadiumId(std::move(stadiumId))
    {
    }
    float UserExp() const override { return _track.UserExp(); }
    // Both figures are those of the whole track; only the slot list is narrowed to the stadium.
    float ExpProgress() const override { return _track.ExpProgress(); }
    std::vector<std::shared_ptr<LevelRewardSlotData>> RewardSlotDataList() const override
    {
        std::vector<std::shared_ptr<LevelRewardSlotData>> slots;
        for (auto& slot : _track.AccountSlots())
        {
            if (slot->TargetStadiumId == _stadiumId)
            {
                // AccountSlots returns a fresh list that nobody else holds, so its pointers can be
                // moved out.
                slots.push_back(std::move(slot));
            }
        }
        return slots;
    }

private:
    // A reference, not a copy: the section must not outlive the track. ShowStadium uses it only as
    // a temporary for one call.
    const AccountLevelReward& _track;
    std::string _stadiumId;
};

// The required experience of the stadium's first account level, 0 when it has none.
float StadiumStartExp(const std::string& stadiumId)
{
    // The table's order decides which row is first: rows at 300 and then 500 give 300. Rows
    // without a reward count here too, although they have no slot in the section.
    for (const auto& [level, row] : Engine::Data::DataManager::Instance().AccountLevelData())
    {
        if (row != nullptr && row->TargetStadiumId == stadiumId)
        {
            return static_cast<float>(row->RequiredExp);
        }
    }
    return 0.0f;
}

void SetEscapeLocked(bool locked)
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(locked);
    }
}

} // namespace

// The current track and the listener ids are not copied; the copy attaches its own listeners in
// Awake and builds its track when rewards are first shown.
AccountLevelRewardUI::AccountLevelRewardUI(const AccountLevelRewardUI& other)
    : Cloneable(other), Core::IBaseUI(other), IAccountLevelRewardUI(other), _layerType(other._layerType),
      _btnClose(other._btnClose), _btnGetRewardAll(other._btnGetRewardAll),
      _textsCurrentExp(other._textsCurrentExp), _levelProgressBarUI(other._levelProgressBarUI),
      _scroll(other._scroll), _stadiumInfoUI(other._stadiumInfoUI),
      _stadiumLevelBarUI(other._stadiumLevelBarUI)
{
}

void AccountLevelRewardUI::Awake()
{
    // Takes the place of an instance registered earlier, so the last screen to awake wins. That is
    // why OnDestroy withdraws the pointer only if it is still its own.
    IAccountLevelRewardUI::SetInstance(this);
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::Button* claimAll = _btnGetRewardAll.Get())
    {
        // A click handler cannot wait, so the claim's task is let go and runs on its own.
        _claimAllListener = claimAll->OnClick().AddListener([this] { OnClickGetRewardAll().Forget(); });
    }
    if (AccountRewardListUI* list = _scroll.Get())
    {
        list->SetOnStadiumChanged([this](const std::string& stadiumId) { ShowStadium(stadiumId); });
    }
    gameObject().SetActive(false);
}

void AccountLevelRewardUI::OnDestroy()
{
    if (IAccountLevelRewardUI::Instance() == this)
    {
        IAccountLevelRewardUI::SetInstance(nullptr);
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::Button* claimAll = _btnGetRewardAll.Get())
    {
        claimAll->OnClick().RemoveListener(_claimAllListener);
    }
}

void AccountLevelRewardUI::Open()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().OpenUI<AccountLevelRewardUI>();
    }
}

Platform::Task<void> AccountLevelRewardUI::OnOpen()
{
    const Platform::Ref<AccountLevelRewardUI> self(this);
    if (AccountRewardListUI* list = _scroll.Get())
    {
        // The slot template has to be loaded before ShowRewards gives the list any data.
        Platform::Task<void> load = list->LoadSlotUITemplate();
        co_await load;
    }
    // The screen may be destroyed while the template loads, so no member is touched after the wait
    // until this check has passed.
    if (self.Get() == nullptr)
    {
        co_return;
    }
    // Opening scrolls to the current slot, whereas Refresh passes false and asks for no such move.
    ShowRewards(BuildAccountTrack(), true);
}

void AccountLevelRewardUI::Refresh()
{
    const AccountRewardListUI* list = _scroll.Get();
    // A refresh that comes before the list is ready is dropped; OnOpen shows the rewards itself
    // once its loading is over.
    if (list == nullptr || !list->IsScrollListReady())
    {
        return;
    }
    ShowRewards(BuildAccountTrack(), false);
}

void AccountLevelRewardUI::ShowRewards(std::shared_ptr<AccountLevelReward> levelReward,
                                       bool moveToCurrentSlot)
{
    if (!levelReward)
    {
        return;
    }
    // Stored before the list is filled, because the list can call ShowStadium while it is being
    // changed, and that reads the track from here.
    _levelReward = std::move(levelReward);
    const std::vector<std::shared_ptr<AccountRewardSlotData>> slots = _levelReward->AccountSlots();
    if (AccountRewardListUI* list = _scroll.Get())
    {
        list->ClearData(false);
        // The list gets the same slot objects that are examined for the claim-all button below.
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(slots.begin(), slots.end()));
        if (moveToCurrentSlot)
        {
            list->MoveToCurrentSlot();
        }
    }
    if (LevelProgressBarUI* bar = _levelProgressBarUI.Get())
    {
        bar->SetBar(*_levelReward);
    }
    // Done here as well as from the list's callback: after a refresh the stadium may be unchanged
    // while its bar still needs the new experience.
    if (const AccountRewardListUI* list = _scroll.Get(); list != nullptr && !list->CurrentStadiumId().empty())
    {
        ShowStadium(list->CurrentStadiumId());
    }
    const std::string exp = LevelRewardSlotView::WholeNumber(_levelReward->UserExp());
    for (const Platform::Ref<Platform::Text>& ref : _textsCurrentExp)
    {
        if (Platform::Text* text = ref.Get())
        {
            text->SetText(exp);
        }
    }
    // One gettable slot is enough to enable the button; with no slots at all it stays disabled.
    bool gettable = false;
    for (const auto& slot : slots)
    {
        gettable = gettable || slot->IsRewardGettable;
    }
    if (Platform::Button* claimAll = _btnGetRewardAll.Get())
    {
        claimAll->SetInteractable(gettable);
    }
}

void AccountLevelRewardUI::ShowStadium(const std::string& stadiumId)
{
    if (StadiumInfoUI* stadium = _stadiumInfoUI.Get())
    {
        stadium->ShowStadiumInfo(stadiumId);
    }
    // Before a track has been stored only the stadium's information is shown. The section is a
    // temporary that ends with this statement, so the bar must not keep a reference to it.
    if (StadiumLevelBarUI* bar = _stadiumLevelBarUI.Get(); bar != nullptr && _levelReward)
    {
        bar->SetBar(StadiumTrackSection(*_levelReward, stadiumId), StadiumStartExp(stadiumId));
    }
}

void AccountLevelRewardUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<AccountLevelRewardUI>();
    }
}

Platform::Task<void> AccountLevelRewardUI::OnClickGetRewardAll()
{
    // The claim can outlast the screen, so it is reached through this reference after the wait.
    const Platform::Ref<AccountLevelRewardUI> self(this);
    if (Platform::Button* claimAll = _btnGetRewardAll.Get())
    {
        // Keeps a second press from claiming the same slots while the request runs. ShowRewards
        // sets the button again from the new slots.
        claimAll->SetInteractable(false);
    }
    // Holds the back key for as long as the claim runs.
    SetEscapeLocked(true);
    std::vector<ClaimRewardContainer> containers;
    if (_levelReward)
    {
        for (const auto& slot : _levelReward->RewardSlotDataList())
        {
            if (slot->IsRewardGettable)
            {
                containers.emplace_back(slot->TaskId, slot->RewardIds);
            }
        }
    }
    auto request = ClaimRewardRequest::Create();
    request->SetClaimRewardContainers(containers)
        .AddOnClaimEvent(
            []
            {
                // Captures nothing and finds the screen through the manager, so the event does not
                // depend on this object still existing.
                if (Core::UIManager::HasInstance())
                {
                    Core::UIManager::Instance().RefreshUI<AccountLevelRewardUI>();
                }
            });
    Platform::Task<void> claim = request->ClaimRewards();
    co_await claim;
    // Comes before the check of the screen, so the back key is released even if the screen went
    // away during the claim.
    SetEscapeLocked(false);
    if (AccountLevelRewardUI* screen = self.Get())
    {
        if (AccountRewardListUI* list = screen->_scroll.Get())
        {
            list->UpdateContents();
        }
    }
}

} // namespace Vantrel::UI::Rewards
