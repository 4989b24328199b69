#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Vantrel::UI
{

// The locker-room card at the start of the shop's panel: a tap opens the locker room. It shows no product.
class ShopLockerRoomSlotUI final : public Platform::Cloneable<ShopLockerRoomSlotUI>
{
public:
    static constexpr const char* kLockerRoom = "Vantrel::UI::LockerRoomUI, Vantrel";

    ShopLockerRoomSlotUI() = default;
    ShopLockerRoomSlotUI(const ShopLockerRoomSlotUI& other) : Cloneable(other), _slotButton(other._slotButton)
    {
    }

    void Refresh() {}
    void OnClickSlot();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> _slotButton;
    VANTREL_FIELD(ShopLockerRoomSlotUI, _slotButton);
    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI
