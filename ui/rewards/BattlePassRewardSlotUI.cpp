/*
 * Draws one reward cell and decides what a press on it does. ShowReward stores a copy of the
 * reward data, from which the covers, the texts and later presses all work, so a press acts on the
 * state last shown. The player's tier is the exception: it is read from the account each time it
 * is needed. A claim runs asynchronously and comes back through OnClaimReward, which leads to a
 * window refresh.
 */
#include "ui/rewards/BattlePassRewardSlotUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "ui/CommonDialogUI.h"
#include "ui/rewards/BattlePassProductPopupUI.h"
#include "ui/rewards/BattlePassUI.h"
#include "ui/rewards/ClaimRewardContainer.h"
#include "ui/rewards/ClaimRewardRequest.h"
#include "ui/rewards/ContentAmountPair.h"
#include "ui/rewards/LootBoxRewardUI.h"

#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

void ShowObject(Platform::GameObject* object, bool shown)
{
    if (object != nullptr)
    {
        object->SetActive(shown);
    }
}

// A free function rather than a method, so that callbacks can still refresh the window after the
// slot is gone.
void RefreshWindow()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<BattlePassUI>();
    }
}

} // namespace

void BattlePassRewardSlotUI::Awake()
{
    if (Platform::Button* button = _btnClaim.Get())
    {
        _claimListener = button->OnClick().AddListener([this] { OnClickClaim(); });
        _listening = true;
    }
}

void BattlePassRewardSlotUI::OnDestroy()
{
    if (Platform::Button* button = _btnClaim.Get(); button != nullptr && _listening)
    {
        button->OnClick().RemoveListener(_claimListener);
    }
    _listening = false;
}

// Tiers are compared by their enum values, so BattlePassType must stay in ascending order of rank.
// Without an account manager the player counts as 0, which locks every reward whose tier value is
// above 0.
bool BattlePassRewardSlotUI::IsTierLocked(const BattlePassRewardData& rewardData)
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    const auto playerTier = accounts != nullptr ? static_cast<int>(accounts->UserData().BattlePass.Type) : 0;
    return playerTier < static_cast<int>(rewardData.Tier);
}

void BattlePassRewardSlotUI::ShowReward(const BattlePassRewardData& rewardData)
{
    // Stored first, because the two calls below dereference _rewardData without checking it.
    _rewardData = rewardData;
    SetCoverState();
    SetRewardInfo();
}

void BattlePassRewardSlotUI::SetCoverState()
{
    const BattlePassRewardData& reward = *_rewardData;
    ShowObject(_layerClaimed.Get(), reward.IsClaimed);
    const bool tierLocked = IsTierLocked(reward);
    // One cover serves both kinds of lock, by tier and by level; the text below tells them apart,
    // since it shows for the tier lock alone.
    ShowObject(_layerLocked.Get(), tierLocked || reward.IsLocked);
    if (Platform::Text* text = _txtTierLocked.Get())
    {
        text->gameObject().SetActive(tierLocked);
        // Stays empty for tiers other than VIP and VVIP, which clears any text left from an
        // earlier reward.
        std::string required;
        if (reward.Tier == Engine::Data::BattlePassType::VVIP)
        {
            required = Engine::Data::LocalizationKeyExtension::Get(
                Engine::Data::LocalizationKey::BATTLE_PASS_UI_REQUIRE_VVIP_TIER);
        }
        else if (reward.Tier == Engine::Data::BattlePassType::VIP)
        {
            required = Engine::Data::LocalizationKeyExtension::Get(
                Engine::Data::LocalizationKey::BATTLE_PASS_UI_REQUIRE_VIP_TIER);
        }
        text->SetText(required);
    }
}

void BattlePassRewardSlotUI::SetRewardInfo()
{
    const BattlePassRewardData& reward = *_rewardData;
    if (Platform::Image* icon = _imgRewardIcon.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        // A null sprite is set when there is no atlas manager or content, so a reused cell does
        // not keep the previous reward's icon.
        icon->SetSprite(atlases != nullptr && reward.Content != nullptr
                            ? atlases->GetSprite(reward.Content->IconPath)
                            : nullptr);
    }
    if (Platform::Text* name = _txtRewardName.Get())
    {
        name->SetText(reward.Content != nullptr ? reward.Content->ContentName() : std::string());
    }
    if (Platform::Text* amount = _txtRewardAmount.Get())
    {
        amount->SetText(Tools::CompositeFormat::Format("{0}", reward.Amount));
    }
}

void BattlePassRewardSlotUI::OnClickClaim()
{
    // No reward has been shown yet, so there is nothing to claim.
    if (!_rewardData)
    {
        return;
    }
    const BattlePassRewardData& reward = *_rewardData;
    // The tier comes before the level: a VIP reward that a lower-tier player has also not reached
    // by level opens the purchase question instead of just logging.
    if (IsTierLocked(reward))
    {
        CommonDialogUI::Open(Engine::Data::LocalizationKeyExtension::Get(
                                 Engine::Data::LocalizationKey::BATTLE_PASS_UI_MOVE_TO_BUYING_BATTLE_PASS),
                             []
                             {
                                 if (Core::UIManager::HasInstance())
                                 {
                                     Core::UIManager::Instance().OpenUI<BattlePassProductPopupUI>();
                                 }
                             },
                             {});
        return;
    }
    if (reward.IsLocked)
    {
        Core::DebugPrint::Log(reward.TaskId, "Not enough bp level");
        return;
    }
    if (reward.IsClaimable && !reward.IsClaimed)
    {
        // Disabled before the request starts, so that a second press cannot send the same claim
        // while the first is running. OnClaimReward is the one place in this class that enables it
        // again.
        if (Platform::Button* button = _btnClaim.Get())
        {
            button->SetInteractable(false);
        }
        const Platform::Ref<BattlePassRewardSlotUI> self(this);
        auto request = Rewards::ClaimRewardRequest::Create();
        request
            ->SetClaimRewardContainers({Rewards::ClaimRewardContainer(
                reward.TaskId, std::vector<Rewards::ContentAmountPair>{Rewards::ContentAmountPair(
                                   reward.Content, reward.Amount)})})
            .AddOnClaimEvent(
                [self]
                {
                    if (BattlePassRewardSlotUI* slot = self.Get())
                    {
                        slot->OnClaimReward();
                    }
                    else
                    {
                        // The slot went away during the claim, but the window still has to show
                        // the new claim state.
                        RefreshWindow();
                    }
                });
        request->ClaimRewards().Forget();
        return;
    }
    // Reached when the reward is unlocked but has nothing to claim or was already claimed.
    Core::DebugPrint::Log(reward.TaskId, Tools::CompositeFormat::Format("IsClaimable : {0} / IsClaimed : {1}",
                                                                        reward.IsClaimable ? "True" : "False",
                                                                        reward.IsClaimed ? "True" : "False"));
}

void BattlePassRewardSlotUI::OnClaimReward()
{
    Core::DebugPrint::Log(kLogTag, "OnClaimReward");
    if (Platform::Button* button = _btnClaim.Get())
    {
        button->SetInteractable(true);
    }
    // With the loot-box screen open, the refresh waits for its close action, so the window is not
    // redrawn beneath it.
    if (Core::UIManager::HasInstance() && Core::UIManager::Instance().IsOpenedUI<Rewards::LootBoxRewardUI>())
    {
        Rewards::LootBoxRewardUI::RegisterCloseAction([] { RefreshWindow(); });
        return;
    }
    RefreshWindow();
}

} // namespace Vantrel::UI::Lobby::BattlePass
