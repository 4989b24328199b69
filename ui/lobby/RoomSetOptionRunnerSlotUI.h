#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

#include <cstdint>

namespace Vantrel::UI
{

// A member of the set the set popup details: its portrait, dimmed while the room's line-up lacks it.
class RoomSetOptionRunnerSlotUI final : public Platform::Behaviour
{
public:
    void SetHeroID(std::int32_t heroID);
    void SetPlaced(bool placed);

private:
    Platform::Ref<Platform::Image> _imagePortrait;
    VANTREL_FIELD(RoomSetOptionRunnerSlotUI, _imagePortrait);
    Platform::Ref<Platform::GameObject> _panelDeactive;
    VANTREL_FIELD(RoomSetOptionRunnerSlotUI, _panelDeactive);
};

} // namespace Vantrel::UI
