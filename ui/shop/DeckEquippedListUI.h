#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "ui/shop/DeckEquippedSlotUI.h"
#include "ui/shop/DeckUIEvent.h"

#include <optional>
#include <vector>

namespace Vantrel::UI
{

// The deck screen's row of equipped items, in the account's slot order. Its slots shake while the screen
// waits for the player to pick one.
class DeckEquippedListUI final : public Platform::Behaviour, public Platform::EventListener<DeckUIEvent>
{
public:
    static constexpr float kShakingWidth = 5.0f;

    // Binds the account's equipped items to the slots in order; the slots after them hold none.
    void UpdateData();
    void OnEvent(const DeckUIEvent& e) override;

    bool IsShaking() const { return _waitingEquipSource.has_value(); }
    const std::vector<Platform::Ref<DeckEquippedSlotUI>>& Slots() const { return _slotUIs; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopShaking();

    std::vector<Platform::Ref<DeckEquippedSlotUI>> _slotUIs;
    VANTREL_FIELD(DeckEquippedListUI, _slotUIs);
    std::optional<Platform::CancellationTokenSource> _waitingEquipSource;
};

} // namespace Vantrel::UI
