#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <string>

namespace Vantrel::UI
{

// A layout button of the control-layout panel, named after the button it places (a copy's "(Clone)" is not
// part of the name). Dragged, it moves that button, the play one and the panel's, by the pointer's movement
// through the input settings manager.
class DraggableConfigButton final : public Platform::Cloneable<DraggableConfigButton>,
                                    public Platform::IDragHandler
{
public:
    DraggableConfigButton() = default;
    DraggableConfigButton(const DraggableConfigButton& other) : Cloneable(other), Platform::IDragHandler() {}

    void OnDrag(Platform::PointerEventData& eventData) override;

    const std::string& ButtonName() const { return _name; }

protected:
    void Awake() override;

private:
    std::string _name;
    Platform::Ref<Platform::RectTransform> _rect;
};

} // namespace Vantrel::UI
