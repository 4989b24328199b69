/*
 * Declares a list row bound to RoomRunnerSlotData. ApplyData copies the id out of the data, so a
 * press and HeroID() work from the row's own copy.
 */
#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/lobby/RoomRunnerSlotData.h"

#include <cstdint>
#include <memory>

namespace Vantrel::UI
{

// A row of the runner selection's list: an owned runner's portrait; pressing it chooses the runner.
class RoomRunnerSlotUI final : public Core::UI::VTScrollSlotUIBase<RoomRunnerSlotData>
{
public:
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void OnClickSlot();
    std::int32_t HeroID() const { return _heroID; }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VANTREL_SETTER_FIELD(RoomRunnerSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Image> _imageIcon;
    VANTREL_FIELD(RoomRunnerSlotUI, _imageIcon);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(RoomRunnerSlotUI, _btnSlot);
    // Stays 0 until ApplyData receives a runner, and keeps the last runner's id when a later call
    // brings no data.
    std::int32_t _heroID = 0;
    std::int32_t _level = 0;
};

} // namespace Vantrel::UI
