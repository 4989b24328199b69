#pragma once

#include "modes/sync/InGameRoundResultData.h"
#include "modes/sync/InGameRoundResultSyncEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The round winner and its display time as one networked record: the state authority's copy of the event
// reaches every peer, and a change to a positive display time opens the round-result view there. The view's
// reset to 0 (or the state authority's own once the display time is over) makes the next round's banner a
// change even for a repeat winner.
class InGameRoundResultSyncManager final
    : public Platform::Cloneable<InGameRoundResultSyncManager, Platform::Net::NetworkBehaviour>,
      public Platform::EventListener<InGameRoundResultSyncEvent>
{
public:
    Platform::Net::Networked<InGameRoundResultData> Data{this, "Data",
                                                         &InGameRoundResultSyncManager::OnChanged};

    InGameRoundResultSyncManager() = default;
    InGameRoundResultSyncManager(const InGameRoundResultSyncManager& other)
        : Cloneable(other), Platform::EventListener<InGameRoundResultSyncEvent>()
    {
    }

    // Banners opened on this peer.
    int Shown() const { return _shown; }

    void OnEvent(const InGameRoundResultSyncEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChanged();
    void ShowUI();
    // State authority: hides the banner once its time is over, also when no view is there to do it.
    Platform::Task<void> ResetAfter(float seconds, std::uint64_t shownAt);

    std::uint64_t _writes = 0;

    int _shown = 0;
};

} // namespace Vantrel::Engine
