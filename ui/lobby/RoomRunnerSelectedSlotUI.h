#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cstdint>

namespace Vantrel::UI
{

// One of the runner selection's five places: the runner placed there and the locked panel; pressing an
// unlocked place puts the chosen runner there (or empties it).
class RoomRunnerSelectedSlotUI final : public Platform::Behaviour
{
public:
    void SetSlotIndex(int index) { _index = index; }
    int SlotIndex() const { return _index; }
    void SetHero(std::int32_t heroID);
    void Clear();
    void Lock(bool locked);
    std::int32_t HeroID() const { return _heroID; }
    void OnClickSlot();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Image> _imageIcon;
    VANTREL_FIELD(RoomRunnerSelectedSlotUI, _imageIcon);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(RoomRunnerSelectedSlotUI, _btnSlot);
    Platform::Ref<Platform::GameObject> _panelLocked;
    VANTREL_FIELD(RoomRunnerSelectedSlotUI, _panelLocked);
    std::int32_t _heroID = 0;
    int _index = 0;
};

} // namespace Vantrel::UI
