#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "ui/shop/LockerRoomEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// The locker room's runner list: every runner the runner screens show, by their order, with the chosen one
// marked. Follows the runner changes of the locker room's event.
class LockerRoomRunnerUI final : public Platform::Behaviour, public Platform::EventListener<LockerRoomEvent>
{
public:
    // Waits, frame by frame, for the list to be built, then shows the runners with the account's selected
    // runner marked.
    Platform::Task<void> InitRunnerData();
    // Empties the list and fills it again with the runner marked.
    void UpdateRunnerData(std::int32_t runnerId);

    void OnEvent(const LockerRoomEvent& e) override;

    Core::UI::VTScrollListUIBase* RunnerScroll() const { return _runnerScroll.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _runnerScroll;
    VANTREL_FIELD(LockerRoomRunnerUI, _runnerScroll);
    bool _listening = false;
};

} // namespace Vantrel::UI
