#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

#include <cstdint>

namespace Vantrel::UI
{

// One of the room screen's five places: the placed runner's portrait and the locked panel over a place the
// room level has not unlocked.
class RoomActiveRunnerSlotUI final : public Platform::Behaviour
{
public:
    void SetHero(std::int32_t heroID);
    void UnlockSlot(bool unlocked);
    void Clear();

private:
    Platform::Ref<Platform::Image> _imageIcon;
    VANTREL_FIELD(RoomActiveRunnerSlotUI, _imageIcon);
    Platform::Ref<Platform::GameObject> _panelLocked;
    VANTREL_FIELD(RoomActiveRunnerSlotUI, _panelLocked);
};

} // namespace Vantrel::UI
