#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/LockerRoomFilterType.h"
#include "ui/shop/LockerRoomFilterUI.h"
#include "ui/shop/LockerRoomModelUI.h"
#include "ui/shop/LockerRoomOption.h"

#include <cstdint>

namespace Vantrel::UI
{

// The locker room's detail screen of one skin: its own skin list beside the skin's picture or model, name,
// tier and price, with the select and purchase buttons. A page of its own: the locker room is hidden
// while it is open.
class LockerRoomDetailUI final : public Platform::Behaviour, public Core::IBaseUI
{
public:
    // Fills and opens the detail screen of the current scene; nothing when the scene has none.
    static void Open(LockerRoomFilterType filterType, std::int32_t runnerId, std::int32_t runnerSkinId,
                     LockerRoomOption option);

    void Initialize(LockerRoomFilterType filterType, std::int32_t runnerId, std::int32_t runnerSkinId,
                    LockerRoomOption option);
    void OnClickClose();

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    LockerRoomFilterUI* DetailFilter() const { return _detailFilter.Get(); }
    LockerRoomModelUI* DetailModel() const { return _detailModel.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _detailClose;
    VANTREL_FIELD(LockerRoomDetailUI, _detailClose);
    Platform::Ref<LockerRoomFilterUI> _detailFilter;
    VANTREL_FIELD(LockerRoomDetailUI, _detailFilter);
    Platform::Ref<LockerRoomModelUI> _detailModel;
    VANTREL_FIELD(LockerRoomDetailUI, _detailModel);

    Platform::UIEvent<>::ListenerId _closeListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI
