/*
 * Draws the pass level, the step's points and the alarm dot from the local account, joined with
 * the table rows of the season that account is in. ShowProgress is the entry point: it has
 * BattlePassProgress work out the numbers and hands them to the setters, or draws the fallback
 * when there is no account manager or no progress data. Each widget reference is optional, and an
 * unset one is skipped.
 */
#include "ui/rewards/BattlePassIndicator.h"

#include "data/tables/DataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "ui/rewards/BattlePassMissionPageUI.h"
#include "ui/rewards/BattlePassPageUI.h"
#include "ui/rewards/BattlePassProgress.h"

#include <set>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

void BattlePassIndicator::ShowProgress()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        OnCantFoundBattlePassProgress();
        return;
    }
    const Engine::BattlePass pass = accounts->UserData().BattlePass;
    const BattlePassProgress progress = BattlePassProgress::Of(
        pass, Engine::Data::DataManager::Instance().GetBattlePassDataWithSeasonId(pass.SeasonId));
    if (!progress.hasData)
    {
        OnCantFoundBattlePassProgress();
        return;
    }
    SetBattlePassLevel(progress.level);
    SetProgressBar(progress.currentStepPoints, progress.maxStepPoints, progress.normalizedProgress);
    SetAlarm();
}

void BattlePassIndicator::SetBattlePassLevel(int32_t level)
{
    if (Platform::Text* text = _txtPassLevel.Get())
    {
        text->SetText(std::to_string(level));
    }
}

void BattlePassIndicator::SetProgressBar(int32_t currentStepPoints, int32_t maxStepPoints,
                                         float normalizedProgress)
{
    if (Platform::Text* text = _txtPassProgress.Get())
    {
        // Points 30 of a step of 100 read "30/100"; the fallback reads "0/0".
        text->SetText(std::to_string(currentStepPoints) + "/" + std::to_string(maxStepPoints));
    }
    if (Platform::ProgressBar* bar = _progressBar.Get())
    {
        bar->SetValue(normalizedProgress);
    }
}

void BattlePassIndicator::SetAlarm()
{
    Platform::GameObject* alarm = _layerAlarm.Get();
    // An indicator without a dot leaves before the claimable checks run.
    if (alarm == nullptr)
    {
        return;
    }
    // Only the yes or no is used, so the collected ids are dropped. A claimable track reward
    // settles it, and the missions and the weekly reward are checked only without one.
    std::set<std::string> claimable;
    alarm->SetActive(BattlePassPageUI::TryCheckClaimableRewards(claimable) ||
                     BattlePassMissionPageUI::HasClaimableTaskIds());
}

void BattlePassIndicator::OnCantFoundBattlePassProgress()
{
    SetBattlePassLevel(1);
    SetProgressBar(0, 0, 0.0f);
}

} // namespace Vantrel::UI::Lobby::BattlePass
