#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::UI::Lobby
{

// Relays a pointer released on its object (a volume slider of the settings screen) to its listeners.
class SettingSliderPointerRelay final : public Platform::Cloneable<SettingSliderPointerRelay>,
                                        public Platform::IPointerUpHandler
{
public:
    SettingSliderPointerRelay() = default;
    // A copy listens to nobody yet.
    SettingSliderPointerRelay(const SettingSliderPointerRelay& other) : Cloneable(other) {}

    void OnPointerUp(Platform::PointerEventData&) override { _onPointerUp.Invoke(); }
    Platform::UIEvent<>& PointerUp() { return _onPointerUp; }

private:
    Platform::UIEvent<> _onPointerUp;
};

} // namespace Vantrel::UI::Lobby
