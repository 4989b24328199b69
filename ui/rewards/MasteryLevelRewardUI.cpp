/*
 * Runs the screen of a runner's mastery track. Open and Refresh both lead to ShowRewards, which
 * waits for the slot template, builds a new MasteryLevelReward from the account and fills the
 * widgets from it. That model is kept, and the claim-all handler gathers the claimable slots from
 * it. Once a claim is reported, UIManager is asked to refresh the screen. The coroutines hold a
 * Ref to the screen across their awaits, since it can be destroyed in the meantime.
 */
#include "ui/rewards/MasteryLevelRewardUI.h"

#include "framework/display/AtlasManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "ui/rewards/ClaimRewardRequest.h"

namespace Vantrel::UI::Rewards
{

namespace
{

void SetEscapeLocked(bool locked)
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(locked);
    }
}

void ShowObject(Platform::GameObject* object, bool shown)
{
    if (object != nullptr)
    {
        object->SetActive(shown);
    }
}

// Without an atlas manager the image gets a null sprite instead of keeping the previous runner's
// picture.
void SetSprite(Platform::Image* image, const std::string& name)
{
    if (image != nullptr)
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        image->SetSprite(atlases != nullptr ? atlases->GetSprite(name) : nullptr);
    }
}

// Looks the screen up through UIManager, so the claim callback needs no captured pointer that
// could outlive it.
void RefreshMasteryTrack()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<MasteryLevelRewardUI>();
    }
}

} // namespace

// Copies the layer type and the widget references. The selected runner, the loaded model and the
// listener ids are left out: a clone adds its own listeners in Awake, and OnDestroy must remove
// those and not the source's.
MasteryLevelRewardUI::MasteryLevelRewardUI(const MasteryLevelRewardUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType),
      _textHeroName(other._textHeroName), _imgHeroBanner(other._imgHeroBanner), _imgBG(other._imgBG),
      _scroll(other._scroll), _levelProgressBarUi(other._levelProgressBarUi), _btnClose(other._btnClose),
      _btnGetRewardAll(other._btnGetRewardAll), _btnDeactivateCover(other._btnDeactivateCover),
      _getRewardEffect(other._getRewardEffect)
{
}

void MasteryLevelRewardUI::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::Button* claimAll = _btnGetRewardAll.Get())
    {
        _claimAllListener = claimAll->OnClick().AddListener([this] { OnClickGetRewardAll().Forget(); });
    }
    gameObject().SetActive(false);
}

void MasteryLevelRewardUI::OnEnable()
{
    Refresh();
}

void MasteryLevelRewardUI::OnDestroy()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::Button* claimAll = _btnGetRewardAll.Get())
    {
        claimAll->OnClick().RemoveListener(_claimAllListener);
    }
    if (MasteryRewardListUI* list = _scroll.Get())
    {
        list->ClearData(false);
    }
}

void MasteryLevelRewardUI::Open(int32_t heroId)
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    if (MasteryLevelRewardUI* screen = Core::UIManager::Instance().OpenUI<MasteryLevelRewardUI>())
    {
        screen->ShowRewards(heroId, true).Forget();
    }
}

// Does nothing until the list is ready and a runner is selected (id 0 counts as none), so an
// OnEnable before the first ShowRewards draws nothing. Passing false leaves out the jump to the
// current slot.
void MasteryLevelRewardUI::Refresh()
{
    const MasteryRewardListUI* list = _scroll.Get();
    if (list == nullptr || !list->IsScrollListReady() || _selectedHeroId == 0)
    {
        return;
    }
    ShowRewards(_selectedHeroId, false).Forget();
}

Platform::Task<void> MasteryLevelRewardUI::ShowRewards(int32_t heroId, bool moveToCurrentSlot)
{
    const Platform::Ref<MasteryLevelRewardUI> self(this);
    if (MasteryRewardListUI* list = _scroll.Get())
    {
        Platform::Task<void> load = list->LoadSlotUITemplate();
        co_await load;
    }
    // The screen may have gone while the template was loading, so no member may be touched before
    // this check.
    if (self.Get() == nullptr)
    {
        co_return;
    }
    _selectedHeroId = heroId;
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // Built anew on each call because the model holds a copy of the account. Without an account
    // manager an empty UserData is used, and the runner reads as not owned.
    _levelReward = std::make_shared<MasteryLevelReward>(
        accounts != nullptr ? accounts->UserData() : Engine::UserData(), heroId);
    if (Platform::Text* name = _textHeroName.Get())
    {
        name->SetText(_levelReward->HeroName());
    }
    SetSprite(_imgHeroBanner.Get(), _levelReward->MasteryBannerPath());
    SetSprite(_imgBG.Get(), _levelReward->MasteryBackgroundPath());
    const auto slots = _levelReward->RewardSlotDataList();
    if (MasteryRewardListUI* list = _scroll.Get())
    {
        // Cleared first, since ShowRewards also runs on a refresh and the new slots would
        // otherwise join the old ones.
        list->ClearData(false);
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(slots.begin(), slots.end()));
        if (moveToCurrentSlot)
        {
            // The position is looked up by the runner's total experience, not by its level or
            // section progress.
            list->MoveToCurrentSlot(_levelReward->UserExp());
        }
    }
    if (LevelProgressBarUI* bar = _levelProgressBarUi.Get())
    {
        bar->SetBar(*_levelReward);
    }
    // One claimable slot is enough: false, true, false gives true, which enables the button, plays
    // the shine and hides the cover.
    bool gettable = false;
    for (const auto& slot : slots)
    {
        gettable = gettable || slot->IsRewardGettable;
    }
    if (Platform::Button* claimAll = _btnGetRewardAll.Get())
    {
        claimAll->SetInteractable(gettable);
    }
    if (Platform::ShineEffect* shine = _getRewardEffect.Get())
    {
        if (gettable)
        {
            shine->Play();
        }
        else
        {
            shine->Stop();
        }
    }
    ShowObject(_btnDeactivateCover.Get(), !gettable);
}

void MasteryLevelRewardUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<MasteryLevelRewardUI>();
    }
}

Platform::Task<void> MasteryLevelRewardUI::OnClickGetRewardAll()
{
    const Platform::Ref<MasteryLevelRewardUI> self(this);
    if (Platform::Button* claimAll = _btnGetRewardAll.Get())
    {
        // Turned off before the request starts, so a second tap does not send the same claims;
        // ShowRewards sets it again from the new slots.
        claimAll->SetInteractable(false);
    }
    SetEscapeLocked(true);
    std::vector<ClaimRewardContainer> containers;
    if (_levelReward)
    {
        // Each claimable slot gives one container. The slots reflect the account as it was at the
        // last ShowRewards.
        for (const auto& slot : _levelReward->RewardSlotDataList())
        {
            if (slot->IsRewardGettable)
            {
                containers.emplace_back(slot->TaskId, slot->RewardIds);
            }
        }
    }
    auto request = ClaimRewardRequest::Create();
    request->SetClaimRewardContainers(containers).AddOnClaimEvent([] { RefreshMasteryTrack(); });
    Platform::Task<void> claim = request->ClaimRewards();
    co_await claim;
    // Unlocked before the screen is checked: the lock belongs to UIManager and has to be lifted
    // even when the screen was destroyed during the claim.
    SetEscapeLocked(false);
    if (MasteryLevelRewardUI* screen = self.Get())
    {
        if (MasteryRewardListUI* list = screen->_scroll.Get())
        {
            list->UpdateContents();
        }
    }
}

} // namespace Vantrel::UI::Rewards
