#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "match/core/backend/DateTime.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/rewards/AdvertisementSlotData.h"
#include "ui/rewards/ResyncBackoff.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The rows of the ads page, one per rewarded-ad task of the account that the rewarded-ad table holds, in the
// account's order. Only the first task not yet claimed is offered, and only while rewarded videos are
// switched on; the rows after it wait. When the first task's expiration has passed (01:00 UTC of the day
// without tasks) the list resynchronises the account and is rebuilt; a resynchronisation that failed or
// brought no expiration to come makes the next one wait (ResyncBackoff).
class AdvertisementListUI final : public Platform::Behaviour
{
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kLogTag = "AdvertisementListUI";

    // A rewarded-ad task of the account, in the table and not claimed (false without tasks).
    static bool HasClaimableAd();

    void UpdateData() { UpdateScrollList(); }
    void UpdateScrollList();
    // Resynchronises the account once (none while one runs) and rebuilds the rows from it.
    void ReSyncUserData();

    const std::vector<std::shared_ptr<AdvertisementSlotData>>& Slots() const { return _advertisementSlots; }
    Engine::DateTime Expiration() const { return _expiration; }
    bool Resyncing() const { return _resyncing; }
    Core::UI::VTScrollListUIBase* ScrollList() const { return _scrollListUI.Get(); }
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }

protected:
    void Update() override;

private:
    Platform::Task<void> ReSync();
    Engine::DateTime Now() const;

    Platform::Ref<Core::UI::VTScrollListUIBase> _scrollListUI;
    VANTREL_FIELD(AdvertisementListUI, _scrollListUI);

    std::vector<std::shared_ptr<AdvertisementSlotData>> _advertisementSlots;
    Engine::DateTime _expiration = Engine::MaxDateTime();
    ResyncBackoff _backoff;
    bool _resyncing = false;
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
};

} // namespace Vantrel::UI::Lobby
