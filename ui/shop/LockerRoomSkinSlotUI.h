#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/LockerRoomData.h"

#include <memory>

namespace Vantrel::UI
{

// One skin of the locker room's skin list: the skin's picture, a lock over a skin the account does not own
// and the mark of the skin the runner wears. Any change of its toggle opens the skin's detail.
class LockerRoomSkinSlotUI final : public Core::UI::VTScrollSlotUIBase<LockerRoomData>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/shop/LockerRoomSkinSlotUI";

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void OnToggleSkin(bool isOn);

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Draw();

    VANTREL_SETTER_FIELD(LockerRoomSkinSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Toggle> _skinSlotToggle;
    VANTREL_FIELD(LockerRoomSkinSlotUI, _skinSlotToggle);
    Platform::Ref<Platform::Image> _skinSlotImage;
    VANTREL_FIELD(LockerRoomSkinSlotUI, _skinSlotImage);
    Platform::Ref<Platform::GameObject> _skinSlotLock;
    VANTREL_FIELD(LockerRoomSkinSlotUI, _skinSlotLock);
    Platform::Ref<Platform::GameObject> _skinSlotSelect;
    VANTREL_FIELD(LockerRoomSkinSlotUI, _skinSlotSelect);

    Platform::UIEvent<bool>::ListenerId _toggleListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI
