/*
 * Shows weekly points as a segmented bar, a claim button and a countdown. Awake reads the limit
 * from the game configuration once and later draws reuse it, so ShowWeeklyPoints has to come after
 * Awake; before that the limit is 0 and the bar stays empty. ShowWeeklyPoints reads the account
 * afresh on each call and restarts the countdown, which OnDisable and OnDestroy cancel. A click
 * only starts the claim and redraws nothing here.
 */
#include "ui/rewards/BattlePassWeeklyPointsIndicator.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "ui/rewards/BattlePassConfig.h"
#include "ui/rewards/BattlePassDirectClaim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

// Without an account the end is the latest date, so a missing account is not taken for a week that
// is over.
Engine::DateTime WeekEnd()
{
    const Engine::UserData* account = Account();
    return account != nullptr ? account->WeeklyMissionExpiration : Engine::MaxDateTime();
}

} // namespace

std::int32_t BattlePassWeeklyPointsIndicator::ParseLimitWeeklyPoints()
{
    const std::string* value =
        Engine::Data::DataManager::Instance().GameConfigData().Find(kWeeklyMissionMilestonesKey);
    std::int32_t limit = 0;
    bool parsed = false;
    if (value != nullptr)
    {
        // With no comma, find gives npos and substr takes the whole text, so a single milestone
        // works too: "100" and " 100 ,200" both give 100.
        const std::string first = value->substr(0, value->find(','));
        const char* begin = first.data();
        const char* end = begin + first.size();
        while (begin != end && *begin == ' ')
        {
            ++begin;
        }
        while (end != begin && *(end - 1) == ' ')
        {
            --end;
        }
        const auto [stop, error] = std::from_chars(begin, end, limit);
        // The whole piece has to be a number: "100x" stops early and is refused, as are blank text
        // and a value too big for 32 bits. from_chars skips no blanks, hence the trimming above.
        parsed = error == std::errc() && stop == end && stop != begin;
    }
    if (!parsed)
    {
        Core::DebugPrint::LogError(
            kLogTag, std::string("Failed to parse weekly points limit from GameConfigData with key : ") +
                         kWeeklyMissionMilestonesKey);
        return 0;
    }
    return limit;
}

std::vector<float> BattlePassWeeklyPointsIndicator::SegmentFills(std::size_t segments, std::int32_t limit,
                                                                 std::int32_t current)
{
    std::vector<float> fills(segments, 0.0f);
    if (segments == 0 || limit <= 0)
    {
        return fills;
    }
    // For 5 segments, a limit of 100 and 50 points, per is 20, full is 2 and rest is 10, which
    // gives fills of 1, 1, 0.5, 0 and 0.
    const double per = static_cast<double>(limit) / static_cast<double>(segments);
    const double points = static_cast<double>(current);
    const double full = std::floor(points / per);
    const double rest = std::fmod(points, per);
    for (std::size_t i = 0; i < segments; ++i)
    {
        const auto index = static_cast<double>(i);
        // With 130 points against that limit full is 6, past the last index, so all segments are
        // 1. Negative points make full negative, which matches no index and leaves them all at 0.
        fills[i] = index < full ? 1.0f : index == full ? static_cast<float>(rest / per) : 0.0f;
    }
    return fills;
}

void BattlePassWeeklyPointsIndicator::Awake()
{
    _limitWeeklyPoints = ParseLimitWeeklyPoints();
    if (Platform::Button* claim = _btnClaimWeeklyRewards.Get())
    {
        _claimListener = claim->OnClick().AddListener([this] { OnClickClaimWeeklyRewards(); });
        // Records that _claimListener holds a real id, so OnDestroy does not remove with the blank
        // one.
        _wired = true;
    }
}

void BattlePassWeeklyPointsIndicator::OnDisable()
{
    _timeSource.Cancel();
}

void BattlePassWeeklyPointsIndicator::OnDestroy()
{
    _timeSource.Cancel();
    if (Platform::Button* claim = _btnClaimWeeklyRewards.Get(); claim != nullptr && _wired)
    {
        claim->OnClick().RemoveListener(_claimListener);
    }
    _wired = false;
}

void BattlePassWeeklyPointsIndicator::ShowWeeklyPoints()
{
    const Engine::UserData* account = Account();
    // Without an account everything stays as last drawn, a running countdown included.
    if (account == nullptr)
    {
        return;
    }
    const std::int32_t current = account->WeeklyMissionPoint;
    const std::string taskId = BattlePassConfig::Value(kWeeklyMissionTaskIdKey, kLogTag);
    const bool claimable = account->HasClaimable(taskId);
    FillSlots(current);
    if (Platform::Button* claim = _btnClaimWeeklyRewards.Get())
    {
        claim->SetInteractable(claimable);
    }
    if (Platform::Image* box = _imgButtonBox.Get())
    {
        box->SetColor(claimable ? _colorClaimable : _colorNormal);
    }
    if (Platform::Text* progress = _txtProgress.Get())
    {
        // std::clamp needs an upper bound no lower than its lower one, and a configured limit may
        // be negative. With a limit of 100, 130 points read "100/100".
        const std::int32_t limit = std::max(_limitWeeklyPoints, 0);
        progress->SetText(
            claimable ? Engine::Data::LocalizationKeyExtension::Get(
                            Engine::Data::LocalizationKey::BATTLE_PASS_UI_CLAIM_WEEKLY_REWARDS)
                      : Tools::CompositeFormat::Format("{0}/{1}", std::clamp(current, 0, limit), limit));
    }
    const std::string format = Engine::Data::LocalizationKeyExtension::Get(
        Engine::Data::LocalizationKey::BATTLE_PASS_UI_WEEKLY_POINTS_REMAINING_TIME);
    // The callback holds a reference to the text and a copy of the format instead of this object,
    // and looks the text up on each call, so a text that is gone is skipped.
    const Platform::Ref<Platform::Text> remainingText = _txtRemainingTime;
    _timeSource.Restart({WeekEnd, WeekEnd,
                         [remainingText, format](Tools::TimeUtils::TimeSpan remaining)
                         {
                             if (Platform::Text* text = remainingText.Get())
                             {
                                 text->SetText(Tools::CompositeFormat::Format(
                                     format, Tools::TimeUtils::TimeToStringDHMHideZero(remaining)));
                             }
                         }});
}

void BattlePassWeeklyPointsIndicator::FillSlots(std::int32_t currentWeeklyPoints)
{
    const std::vector<float> fills =
        SegmentFills(_imgProgressSlots.size(), _limitWeeklyPoints, currentWeeklyPoints);
    for (std::size_t i = 0; i < fills.size(); ++i)
    {
        if (Platform::Image* segment = _imgProgressSlots[i].Get())
        {
            segment->SetFillAmount(fills[i]);
        }
    }
}

void BattlePassWeeklyPointsIndicator::OnClickClaimWeeklyRewards()
{
    BattlePassDirectClaim::Claim(BattlePassConfig::Value(kWeeklyMissionTaskIdKey, kLogTag)).Forget();
}

} // namespace Vantrel::UI::Lobby::BattlePass
