#pragma once

#include "framework/tools/TimeUtils.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/rewards/BattlePassCountdown.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

// The stock of pass points on the battle-pass missions page: the points in stock against the stock limit,
// the amount one refill adds and the time to the next refill (minutes and seconds). A full stock shows
// "00:00" and counts nothing; otherwise, when the refill time has come, the account is synced once and the
// window refreshed.
class BattlePassStockIndicator final : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "BattlePassStockIndicator";
    static constexpr const char* REFILL_STOCK_LIMIT_KEY = "battle_pass_refill_stock_limit";
    static constexpr const char* REFILL_STOCK_RECOVERY_KEY = "battle_pass_refill_stock_recovery";
    static constexpr float TIMER_UPDATE_INTERVAL = BattlePassCountdown::kTimerUpdateInterval;

    // "MM:SS" of the span's minutes and seconds components (hours and days left out).
    static std::string RefillTimeText(Tools::TimeUtils::TimeSpan remaining);

    void GetGameConfigData();
    void ShowStockPoints();

    std::int32_t RefillStockLimit() const { return _refillStockLimit; }
    BattlePassCountdown& Countdown() { return _updateTokenSource; }

protected:
    void Awake() override { GetGameConfigData(); }
    void OnDisable() override { _updateTokenSource.Cancel(); }
    void OnDestroy() override { _updateTokenSource.Cancel(); }

private:
    Platform::Ref<Platform::Text> _txtStockCount;
    VANTREL_FIELD(BattlePassStockIndicator, _txtStockCount);
    Platform::Ref<Platform::Text> _txtStockRecovery;
    VANTREL_FIELD(BattlePassStockIndicator, _txtStockRecovery);
    Platform::Ref<Platform::Text> _txtRefillTime;
    VANTREL_FIELD(BattlePassStockIndicator, _txtRefillTime);

    std::int32_t _refillStockLimit = 0;
    std::int32_t _refillStockRecovery = 0;
    BattlePassCountdown _updateTokenSource;
};

} // namespace Vantrel::UI::Lobby::BattlePass
