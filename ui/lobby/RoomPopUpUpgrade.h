#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vantrel::UI
{

class RoomUI;

// The room upgrade: the room's level now and the next one (its picture, places and cost); at the last level
// the next one reads "MAX" and the button is disabled. Upgrading charges nothing.
class RoomPopUpUpgrade final : public Platform::Behaviour
{
public:
    static constexpr const char* kMaxText = "MAX";

    void SetRoom(RoomUI* room);
    void UpdateRoomLevel(int roomLevel);
    void OnUpgradeClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Image> _imageThumbnailBefore;
    VANTREL_FIELD(RoomPopUpUpgrade, _imageThumbnailBefore);
    Platform::Ref<Platform::Image> _imageThumbnailAfter;
    VANTREL_FIELD(RoomPopUpUpgrade, _imageThumbnailAfter);
    Platform::Ref<Platform::Text> _textRunnerSlotBefore;
    VANTREL_FIELD(RoomPopUpUpgrade, _textRunnerSlotBefore);
    Platform::Ref<Platform::Text> _textRunnerSlotAfter;
    VANTREL_FIELD(RoomPopUpUpgrade, _textRunnerSlotAfter);
    Platform::Ref<Platform::Text> _textUpgradeCost;
    VANTREL_FIELD(RoomPopUpUpgrade, _textUpgradeCost);
    Platform::Ref<Platform::Button> _btnUpgrade;
    VANTREL_FIELD(RoomPopUpUpgrade, _btnUpgrade);

    Platform::Ref<RoomUI> _room;
};

} // namespace Vantrel::UI
