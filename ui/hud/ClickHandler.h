#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::UI::Widgets
{

// A control's pointer reports: down, up, click, and while held a hold report after the press frame's
// updates and then at most every interval of real time (the game's time scale does not slow it), at most
// once per frame. Disabling it while held reports up; enabling it starts unpressed.
class ClickHandler : public Platform::Cloneable<ClickHandler>,
                     public Platform::IPointerDownHandler,
                     public Platform::IPointerUpHandler,
                     public Platform::IPointerClickHandler
{
public:
    ClickHandler() = default;
    ClickHandler(const ClickHandler& other) = default;

    Platform::UIEvent<> PointerDown;
    Platform::UIEvent<> PointerUp;
    Platform::UIEvent<> PointerClick;
    Platform::UIEvent<> PointerHold;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;

    bool IsPressed() const { return _isPressed; }
    float IntervalTime() const { return _intervalTime; }
    void SetIntervalTime(float seconds) { _intervalTime = seconds; }
    VANTREL_SETTER_FIELD(ClickHandler, "intervalTime", SetIntervalTime);

protected:
    void OnEnable() override { Initialization(); }
    void OnDisable() override;
    void LateUpdate() override;
    void Initialization() { _isPressed = false; }

private:
    static bool HasListeners(const Platform::UIEvent<>& event);

    float _intervalTime = 0.1f;
    double _holdStartTime = 0.0;
    bool _isPressed = false;
};

} // namespace Vantrel::UI::Widgets
