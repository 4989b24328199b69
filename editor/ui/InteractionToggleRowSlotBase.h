#pragma once

#include "editor/ui/InteractionDetailSlotBase.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A property row of one toggle per value of an enum: it binds its toggles' change events when created and
// shows a value by turning exactly its toggle on, silently.
class InteractionToggleRowSlotBase : public InteractionDetailSlotBase
{
protected:
    InteractionToggleRowSlotBase() = default;
    InteractionToggleRowSlotBase(const InteractionToggleRowSlotBase& other) : InteractionDetailSlotBase(other)
    {
    }

    // The row's toggles in the order of the enum's values (a missing one is null).
    virtual std::vector<Platform::Toggle*> RowToggles() const = 0;
    // A toggle's change event: its position in the row and its new state.
    virtual void OnToggleChanged(std::int32_t index, bool state) = 0;

    void ShowIndex(std::int32_t index) const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<Platform::Toggle*, Platform::UIEvent<bool>::ListenerId>> _listeners;
};

} // namespace Vantrel::Engine::UserLevelEditor
