/*
 * Shows the running sponsorship on the room's button. SetSlot draws the parts taken from the
 * table, UpdatePerformance the tier text, and UpdateProgress supplies progress and target; the
 * last two end in UpdateRemainTime, which draws from the stored values of both. An id of 0 means
 * an empty button, on which both updates return at once, so SetSlot has to come first. An
 * UpdateProgress call must follow it, or the values of the former sponsorship stay in use.
 */
#include "ui/lobby/RoomSponsorshipButton.h"

#include "data/tables/DataManager.h"
#include "data/tables/SponsorshipData.h"
#include "data/tables/SponsorshipRewardData.h"
#include "ui/lobby/RoomSprite.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Vantrel::UI
{

namespace
{
void ShowObject(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    if (Platform::GameObject* target = object.Get())
    {
        target->SetActive(shown);
    }
}
} // namespace

void RoomSponsorshipButton::SetSlot(std::int32_t id)
{
    // Stored before the table lookup, so an id without a row still counts as a sponsorship under
    // way but keeps the former name and icon.
    _sponsorshipID = id;
    ShowObject(_panelProgress, true);
    const auto* row = Engine::Data::DataManager::Instance().SponsorshipData().Find(id);
    if (row == nullptr || *row == nullptr)
    {
        return;
    }
    if (Platform::Text* name = _textName.Get())
    {
        name->SetText((*row)->SponsorshipName());
    }
    if (Platform::Image* icon = _imageSponsorship.Get())
    {
        icon->SetSprite(RoomSprite::Get((*row)->SponsorshipIconPath));
    }
}

int RoomSponsorshipButton::ReachedTiers(std::int32_t sponsorshipID, float totalPerformance)
{
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const auto* row = data.SponsorshipData().Find(sponsorshipID);
    if (row == nullptr || *row == nullptr)
    {
        // The same value as for "every tier reached", so UpdatePerformance leaves the tier text
        // alone in both cases.
        return -1;
    }
    const std::vector<std::int32_t>& tiers = (*row)->SponsorshipRewardIds;
    // The first tier above the total ends the search, so the ids must be listed by rising target
    // for k to be the number reached. Targets 100, 200 and 300 with a total of 250 give 2; a total
    // of exactly 200 also gives 2.
    for (std::size_t k = 0; k < tiers.size(); ++k)
    {
        const auto* tier = data.SponsorshipRewardData().Find(tiers[k]);
        if (tier != nullptr && *tier != nullptr &&
            static_cast<float>((*tier)->TargetPerformance) > totalPerformance)
        {
            return static_cast<int>(k);
        }
    }
    return -1;
}

void RoomSponsorshipButton::UpdatePerformance(float totalPerformance)
{
    if (_sponsorshipID == 0)
    {
        return;
    }
    _totalPerformance = totalPerformance;
    // A total that reaches every tier keeps the text it had.
    if (const int reached = ReachedTiers(_sponsorshipID, totalPerformance); reached >= 0)
    {
        if (Platform::Text* tier = _textTier.Get())
        {
            tier->SetText("Tier " + std::to_string(reached));
        }
    }
    UpdateRemainTime();
}

std::string RoomSponsorshipButton::RemainingTimeText(float currentProgress, float targetProgress,
                                                     float totalPerformance)
{
    const float rate = totalPerformance * 0.1f;
    const float seconds = (targetProgress - currentProgress) / rate;
    // No performance, no progress: the time left is unknown, not a division by zero.
    if (!(rate > 0.0f) || !std::isfinite(seconds) ||
        seconds >= static_cast<float>(std::numeric_limits<std::int64_t>::max()))
    {
        // The negated comparison above also catches a rate that is not a number, and the upper
        // bound keeps the cast below within the range of int64.
        return kNoRemainingTime;
    }
    // The fraction is dropped. A total of 100 makes 10 progress per second, so 1000 left takes 100
    // seconds and reads "00:01:40".
    const auto s = static_cast<std::int64_t>(seconds);
    char text[48];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>((s / 60) % 60), static_cast<long long>(s % 60));
    return text;
}

std::string RoomSponsorshipButton::PercentageText(float currentProgress, float targetProgress)
{
    const float f = currentProgress / targetProgress;
    // Truncating keeps 100% from showing early: 199 of 200 is 99.5 and reads "99%".
    return std::to_string(static_cast<int>(f * 100.0f)) + "%";
}

void RoomSponsorshipButton::UpdateRemainTime()
{
    // Zero of zero counts as complete, so the divisions below are not reached with both values at
    // 0.
    if (_currentProgress >= _targetProgress)
    {
        ShowObject(_panelComplete, true);
        return;
    }
    ShowObject(_panelComplete, false);
    if (Platform::Image* gauge = _imageGauge.Get())
    {
        gauge->SetFillAmount(_currentProgress / _targetProgress);
    }
    if (Platform::Text* percentage = _textPercentage.Get())
    {
        percentage->SetText(PercentageText(_currentProgress, _targetProgress));
    }
    if (Platform::Text* remaining = _textRemainingTime.Get())
    {
        remaining->SetText(RemainingTimeText(_currentProgress, _targetProgress, _totalPerformance));
    }
}

void RoomSponsorshipButton::UpdateProgress(float currentProgress, float targetProgress)
{
    if (_sponsorshipID == 0)
    {
        return;
    }
    _currentProgress = currentProgress;
    _targetProgress = targetProgress;
    UpdateRemainTime();
}

void RoomSponsorshipButton::Clear()
{
    _sponsorshipID = 0;
    ShowObject(_panelProgress, false);
    ShowObject(_panelComplete, false);
}

} // namespace Vantrel::UI
