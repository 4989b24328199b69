#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/LockerRoomFilterUI.h"
#include "ui/shop/LockerRoomRunnerUI.h"

namespace Vantrel::UI
{

// The shop's skin wardrobe: the runners, the chosen runner's skins by tier, and the detail screen of a
// skin, where an owned skin is worn and another is bought. Opens on the account's selected runner with
// every tier shown.
class LockerRoomUI final : public Platform::Behaviour, public Core::IBaseUI
{
public:
    // Fills the runner list once it is built, then the filter; the screen manager does not wait for it.
    Platform::Task<void> OnOpen() override;
    void OnClickClose();

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    LockerRoomRunnerUI* Runners() const { return _lockerRoomRunner.Get(); }
    LockerRoomFilterUI* Filter() const { return _lockerRoomFilter.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _lockerRoomClose;
    VANTREL_FIELD(LockerRoomUI, _lockerRoomClose);
    Platform::Ref<LockerRoomRunnerUI> _lockerRoomRunner;
    VANTREL_FIELD(LockerRoomUI, _lockerRoomRunner);
    Platform::Ref<LockerRoomFilterUI> _lockerRoomFilter;
    VANTREL_FIELD(LockerRoomUI, _lockerRoomFilter);

    Platform::UIEvent<>::ListenerId _closeListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI
