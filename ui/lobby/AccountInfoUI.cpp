/*
 * Shows the account's level, name, experience and reward alarm, and answers clicks on its two
 * buttons. RefreshAccountInfo reads the current user data and passes it to the setters; without
 * user data it leaves the panel as it is. No method here calls it, so new account values appear
 * only when a caller refreshes. The alarm is worked out anew each time from the claimable tasks
 * and the account level table.
 */
#include "ui/lobby/AccountInfoUI.h"

#include "data/tables/AccountLevelData.h"
#include "data/tables/DataManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/UtilsText.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/IClipboard.h"
#include "ui/AnnouncementUI.h"
#include "ui/rewards/IAccountLevelRewardUI.h"

#include <algorithm>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The listener ids are left out, as they belong to callbacks that capture the other object.
AccountInfoUI::AccountInfoUI(const AccountInfoUI& other)
    : Cloneable(other), _imgAccountProfile(other._imgAccountProfile), _imgExpBar(other._imgExpBar),
      _txtPlayerName(other._txtPlayerName), _txtLevel(other._txtLevel), _txtExp(other._txtExp),
      _alarmLayer(other._alarmLayer), _btnOpenAccountLevelReward(other._btnOpenAccountLevelReward),
      _btnPlayerName(other._btnPlayerName), _tagColor(other._tagColor)
{
}

void AccountInfoUI::Awake()
{
    if (Platform::Button* reward = _btnOpenAccountLevelReward.Get())
    {
        _rewardListener = reward->OnClick().AddListener([this] { OnClickAccountLevelRewardButton(); });
    }
    if (Platform::Button* name = _btnPlayerName.Get())
    {
        _nameListener = name->OnClick().AddListener([this] { OnClickPlayerNameButton(); });
    }
}

void AccountInfoUI::OnDestroy()
{
    // Id 0 counts as no listener, so removal is skipped for it.
    if (Platform::Button* reward = _btnOpenAccountLevelReward.Get();
        reward != nullptr && _rewardListener != 0)
    {
        reward->OnClick().RemoveListener(_rewardListener);
    }
    if (Platform::Button* name = _btnPlayerName.Get(); name != nullptr && _nameListener != 0)
    {
        name->OnClick().RemoveListener(_nameListener);
    }
}

void AccountInfoUI::RefreshAccountInfo()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // The pointer is tested first because UserData() below is used as a reference, with no way to
    // report missing data.
    if (accounts == nullptr || accounts->UserDataPtr() == nullptr)
    {
        return;
    }
    const Engine::UserData& account = accounts->UserData();
    if (Platform::Text* level = _txtLevel.Get())
    {
        // D2 pads to two digits: level 7 shows as "07", level 12 as "12".
        level->SetText(Tools::CompositeFormat::Format("{0:D2}", account.AccountLevel()));
    }
    SetPlayerName(account.RunnerTag());
    SetExpBar(
        account.ExpFromCurLevel(),
        Engine::Data::DataManager::Instance().GetRequiredExpOfAccountLevelSection(account.AccountLevel()));
    SetAlarm();
}

void AccountInfoUI::SetPlayerName(const std::string& playerTag)
{
    if (Platform::Text* name = _txtPlayerName.Get())
    {
        name->SetText(Tools::Utils::RunnerTagToRichText(playerTag, _tagColor));
    }
}

void AccountInfoUI::SetExpBar(float currentExp, float requireExp)
{
    Platform::Image* bar = _imgExpBar.Get();
    Platform::Text* text = _txtExp.Get();
    // Only more than the required amount counts as the maximum: 101 of 100 shows "MAX", while 100
    // of 100 fills the bar and still shows both numbers.
    if (currentExp > requireExp)
    {
        if (bar != nullptr)
        {
            bar->SetFillAmount(1.0f);
        }
        if (text != nullptr)
        {
            text->SetText("MAX");
        }
        return;
    }
    // Keeps the division below away from zero: with 0 of 0 the requirement becomes 1, so the bar
    // is empty and the text shows 1 as the requirement.
    const float required = std::max(requireExp, 1.0f);
    if (bar != nullptr)
    {
        bar->SetFillAmount(std::clamp(currentExp / required, 0.0f, 1.0f));
    }
    if (text != nullptr)
    {
        text->SetText(Tools::CompositeFormat::Format("{0}/{1}", currentExp, required));
    }
}

void AccountInfoUI::SetAlarm()
{
    if (Platform::GameObject* alarm = _alarmLayer.Get())
    {
        alarm->SetActive(IsRewardAvailable());
    }
}

bool AccountInfoUI::IsRewardAvailable()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr || accounts->UserDataPtr() == nullptr)
    {
        return false;
    }
    // Fetched once before the loop, since every level row is checked against the same list.
    const std::vector<std::string> claimable = accounts->UserData().AllClaimableTaskIds();
    for (const auto& [level, row] : Engine::Data::DataManager::Instance().AccountLevelData())
    {
        (void)level;
        // A row counts when it has a reward and its task is claimable; the level itself is not
        // compared, so the task list alone decides whether a level has been reached. The first
        // match is enough for the alarm.
        if (row != nullptr && row->HasReward() &&
            std::find(claimable.begin(), claimable.end(), row->TaskId) != claimable.end())
        {
            return true;
        }
    }
    return false;
}

void AccountInfoUI::OnClickAccountLevelRewardButton()
{
    if (Rewards::IAccountLevelRewardUI* rewards = Rewards::IAccountLevelRewardUI::Instance())
    {
        rewards->Open();
    }
    // Runs as soon as Open returns, and also when there is no reward screen.
    if (ITopFrameUI* topFrame = ITopFrameUI::Instance())
    {
        topFrame->Refresh();
    }
}

void AccountInfoUI::OnClickPlayerNameButton()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr || accounts->UserDataPtr() == nullptr)
    {
        return;
    }
    const std::string& tag = accounts->UserData().RunnerTag();
    // The clipboard gets the plain tag from the account, not the coloured rich text that
    // SetPlayerName puts on the label.
    Platform::IClipboard::Instance().SetText(tag);
    // The announcement's task is let go with Forget, so the click handler does not wait for it.
    AnnouncementUI::Open("<color=green><b>" + tag + "</color></b>\ncopied to clipboard").Forget();
}

} // namespace Vantrel::UI::Lobby
