#pragma once

#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/rewards/ResyncBackoff.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace Vantrel::UI::Rewards
{

// The lobby's box-ticket counter: the tickets held and, below the refill count, the time to the next one.
// When that time has passed it moves the local refill time a day ahead and resynchronises the account once;
// the synced account redraws it. A synced account whose refill time has passed too (tickets still below the
// count) does not start the next resynchronisation at once: that one waits as the resync backoff says.
class BoxTicketUI final : public Platform::Behaviour,
                          public Platform::EventListener<Engine::UserDataSyncEvent>
{
public:
    static constexpr const char* kLogTag = "BoxTicketUI";
    using Clock = std::chrono::system_clock;

    void Refresh();
    void OnEvent(const Engine::UserDataSyncEvent& event) override;
    void OnClickBoxTicket();
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }
    std::int32_t RefillCount() const { return _boxTicketRefillCount; }
    bool Resyncing() const { return _resyncing; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReSyncBoxTicket();
    Platform::Task<void> ReSync();

    Platform::Ref<Platform::Text> _titleTxt;
    VANTREL_FIELD(BoxTicketUI, _titleTxt);
    Platform::Ref<Platform::Text> _ticketCountTxt;
    VANTREL_FIELD(BoxTicketUI, _ticketCountTxt);
    Platform::Ref<Platform::Text> _refillTimeTxt;
    VANTREL_FIELD(BoxTicketUI, _refillTimeTxt);
    Platform::Ref<Platform::GameObject> _refillTimeObj;
    VANTREL_FIELD(BoxTicketUI, _refillTimeObj);
    Platform::Ref<Platform::Button> _boxTicketBtn;
    VANTREL_FIELD(BoxTicketUI, _boxTicketBtn);

    std::int32_t _boxTicketRefillCount = 0;
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
    Lobby::ResyncBackoff _backoff;
    bool _resyncing = false;
    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI::Rewards
