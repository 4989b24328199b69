#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/LockerRoomData.h"
#include "ui/shop/LockerRoomEvent.h"

#include <memory>

namespace Vantrel::UI
{

// One runner of the locker room's runner list: portrait, a lock over a runner the account has not unlocked
// and the mark of the chosen runner. A tap on another runner than the chosen one shows that runner's skins,
// starting from its default skin. Redraws after every skin purchase.
class LockerRoomRunnerSlotUI final : public Core::UI::VTScrollSlotUIBase<LockerRoomData>,
                                     public Platform::EventListener<LockerRoomEvent>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/shop/LockerRoomRunnerSlotUI";

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void OnEvent(const LockerRoomEvent& e) override;
    void OnClickSlot();

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Draw();

    VANTREL_SETTER_FIELD(LockerRoomRunnerSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Button> _runnerSlotBtn;
    VANTREL_FIELD(LockerRoomRunnerSlotUI, _runnerSlotBtn);
    Platform::Ref<Platform::Image> _runnerSlotIcon;
    VANTREL_FIELD(LockerRoomRunnerSlotUI, _runnerSlotIcon);
    Platform::Ref<Platform::GameObject> _runnerSlotLock;
    VANTREL_FIELD(LockerRoomRunnerSlotUI, _runnerSlotLock);
    Platform::Ref<Platform::GameObject> _runnerSlotSelect;
    VANTREL_FIELD(LockerRoomRunnerSlotUI, _runnerSlotSelect);

    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI
