/*
 * Publishes the panel's indicator as the shared IBattlePassIndicator instance and wires the open
 * button on Awake, draws on Start, and undoes both registrations on OnDestroy. A click hides the
 * top frame, then opens the battle-pass window, through a screen transition when the UI manager
 * has one.
 */
#include "ui/rewards/BattlePassInfoUI.h"

#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "ui/rewards/BattlePassUI.h"

namespace Vantrel::UI::Lobby::BattlePass
{

void BattlePassInfoUI::Awake()
{
    if (Platform::Button* open = _btnOpenPass.Get())
    {
        // The listener captures this, so its id is kept for OnDestroy to remove it.
        _openListener = open->OnClick().AddListener([this] { OnClickOpenPass(); });
    }
    if (BattlePassIndicator* indicator = _indicator.Get())
    {
        Rewards::IBattlePassIndicator::SetInstance(indicator);
    }
}

void BattlePassInfoUI::Start()
{
    RefreshBattlePassInfo();
}

void BattlePassInfoUI::OnDestroy()
{
    if (Platform::Button* open = _btnOpenPass.Get())
    {
        open->OnClick().RemoveListener(_openListener);
    }
    // Cleared only while it is still this panel's indicator; another panel may have published its
    // own since, and that one must stay.
    if (BattlePassIndicator* indicator = _indicator.Get();
        indicator != nullptr && Rewards::IBattlePassIndicator::Instance() == indicator)
    {
        Rewards::IBattlePassIndicator::SetInstance(nullptr);
    }
}

void BattlePassInfoUI::RefreshBattlePassInfo()
{
    SetAlarm();
    if (BattlePassIndicator* indicator = _indicator.Get())
    {
        indicator->ShowProgress();
    }
}

void BattlePassInfoUI::SetAlarm()
{
    if (Platform::GameObject* alarm = _alarmLayer.Get())
    {
        alarm->SetActive(HasClaimableReward());
    }
}

bool BattlePassInfoUI::HasClaimableReward()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return false;
    }
    const auto& table = Engine::Data::DataManager::Instance().BattlePassData();
    // The account's claimable ids cover more than the pass, so only those found in the battle-pass
    // table count, and the first match decides.
    for (const std::string& taskId : accounts->UserData().AllClaimableTaskIds())
    {
        if (table.Find(taskId) != nullptr)
        {
            return true;
        }
    }
    return false;
}

void BattlePassInfoUI::OnClickOpenPass()
{
    // Every path from here has to show the top frame again: the early return does it directly, the
    // others inside open.
    ITopFrameUI::Active(false);
    if (!Core::UIManager::HasInstance())
    {
        ITopFrameUI::Active(true);
        return;
    }
    // Captures nothing and checks the manager again, since a transition may run it after this
    // panel or the manager has gone.
    auto open = []
    {
        ITopFrameUI::Active(true);
        if (Core::UIManager::HasInstance())
        {
            (void)Core::UIManager::Instance().OpenUI<BattlePassUI>();
        }
    };
    Core::UIManager& screens = Core::UIManager::Instance();
    if (screens.HasScreenTransitionUI())
    {
        screens.StartTransition(open);
    }
    else
    {
        open();
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
