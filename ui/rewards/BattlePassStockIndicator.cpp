/*
 * Shows the stock of pass points against its limit, the recovery amount and a countdown to the
 * next refill. GetGameConfigData must run before ShowStockPoints, which prints the limit and
 * recovery and compares the stock with the limit. Each ShowStockPoints call that gets past its
 * first check either stops the countdown at a full stock or restarts it for the account's current
 * refill time.
 */
#include "ui/rewards/BattlePassStockIndicator.h"

#include "framework/tools/CompositeFormat.h"
#include "match/core/backend/BattlePass.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/GameObject.h"
#include "ui/rewards/BattlePassConfig.h"

#include <chrono>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

// Without an account manager the latest possible time is returned, so no refill appears due.
Engine::DateTime AccountRefillTime()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? accounts->UserData().BattlePass.StockRefillTime : Engine::MaxDateTime();
}

} // namespace

// Both parts are taken modulo 60 and padded to two digits: 125 seconds give 2 minutes and 5
// seconds, shown as "02:05". Whole hours are left out.
std::string BattlePassStockIndicator::RefillTimeText(Tools::TimeUtils::TimeSpan remaining)
{
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(remaining).count() % 60;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count() % 60;
    return Tools::CompositeFormat::Format(
        "{0}:{1}", Tools::CompositeFormat::Format("{0:D2}", static_cast<std::int32_t>(minutes)),
        Tools::CompositeFormat::Format("{0:D2}", static_cast<std::int32_t>(seconds)));
}

void BattlePassStockIndicator::GetGameConfigData()
{
    _refillStockLimit = BattlePassConfig::Integer(REFILL_STOCK_LIMIT_KEY, kLogTag);
    _refillStockRecovery = BattlePassConfig::Integer(REFILL_STOCK_RECOVERY_KEY, kLogTag);
}

void BattlePassStockIndicator::ShowStockPoints()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // An inactive indicator returns here without touching a countdown that is already running.
    if (!gameObject().ActiveInHierarchy() || accounts == nullptr)
    {
        return;
    }
    // The countdown runs on the pass as it is now.
    const Engine::BattlePass pass = accounts->UserData().BattlePass;
    if (Platform::Text* count = _txtStockCount.Get())
    {
        count->SetText(Tools::CompositeFormat::Format("{0}/{1}", pass.PointsInStock, _refillStockLimit));
    }
    if (Platform::Text* recovery = _txtStockRecovery.Get())
    {
        recovery->SetText(Tools::CompositeFormat::Format("+{0}", _refillStockRecovery));
    }
    const Platform::Ref<Platform::Text> refillText = _txtRefillTime;
    if (pass.PointsInStock == _refillStockLimit)
    {
        // Cancelled before the text is set, so that a running countdown does not write over the
        // "00:00".
        _updateTokenSource.Cancel();
        if (Platform::Text* text = refillText.Get())
        {
            text->SetText(RefillTimeText(Tools::TimeUtils::TimeSpan::zero()));
        }
        return;
    }
    const Engine::DateTime refillTime = pass.StockRefillTime;
    // The first getter keeps returning the refill time captured here, while the second reads the
    // account anew, so the two differ once the account gets a new refill time. The text callback
    // captures the Ref to the label, not the indicator.
    _updateTokenSource.Restart({[refillTime] { return refillTime; }, AccountRefillTime,
                                [refillText](Tools::TimeUtils::TimeSpan remaining)
                                {
                                    if (Platform::Text* text = refillText.Get())
                                    {
                                        text->SetText(RefillTimeText(remaining));
                                    }
                                }});
}

} // namespace Vantrel::UI::Lobby::BattlePass
