/*
 * Copies a round-result event into the networked Data on the state authority and opens the view
 * when Data's change callback finds a positive display time. Events arrive only while the
 * component is enabled, since OnEnable and OnDisable register and unregister it. Each accepted
 * event gets a write number, which the delayed reset checks before it touches Data.
 */
#include "modes/sync/InGameRoundResultSyncManager.h"

#include "framework/tools/NetworkExtensions.h"
#include "match/core/ui/hud/IInGameRoundResultUI.h"
#include "platform/async/Waits.h"
#include "platform/net/NetworkObject.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine
{

void InGameRoundResultSyncManager::OnEnable()
{
    Platform::EventBus::Register<InGameRoundResultSyncEvent>(*this);
}

void InGameRoundResultSyncManager::OnDisable()
{
    Platform::EventBus::Unregister<InGameRoundResultSyncEvent>(*this);
}

void InGameRoundResultSyncManager::OnEvent(const InGameRoundResultSyncEvent& event)
{
    if (event.Source != nullptr && event.Source != Runner())
    {
        return;
    }
    if (HasState() && HasStateAuthority())
    {
        Data = InGameRoundResultData{event.PlayerRef, event.ExitTime};
        // Ties the delayed reset to this write: when a 5 s banner is followed by another event
        // after 3 s, the first reset wakes at 5 s, finds _writes one higher and leaves the newer
        // record alone.
        const std::uint64_t write = ++_writes;
        if (event.ExitTime > 0.0f)
        {
            ResetAfter(event.ExitTime, write).Forget();
        }
    }
}

Platform::Task<void> InGameRoundResultSyncManager::ResetAfter(float seconds, std::uint64_t shownAt)
{
    // The object may be gone when the wait ends, so it is looked up again through the Ref after
    // the await.
    Platform::Ref<InGameRoundResultSyncManager> self(this);
    Platform::Task<void> shown = Platform::Delay(seconds);
    co_await shown;
    InGameRoundResultSyncManager* manager = self.Get();
    if (manager != nullptr && manager->_writes == shownAt && manager->HasState() &&
        manager->HasStateAuthority())
    {
        InGameRoundResultData data = manager->Data.Get();
        data.ExitTime = 0.0f;
        manager->Data = data;
    }
}

void InGameRoundResultSyncManager::OnChanged()
{
    if (Tools::NetworkExtensions::IsValidBehaviour(this) && Data.Get().ExitTime > 0.0f)
    {
        ShowUI();
    }
}

void InGameRoundResultSyncManager::ShowUI()
{
    ++_shown;
    if (UI::IInGameRoundResultUI* ui = UI::IInGameRoundResultUI::Instance())
    {
        const InGameRoundResultData data = Data.Get();
        ui->Set(data.PlayerRef, data.ExitTime, Runner());
    }
}

} // namespace Vantrel::Engine
