#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/RoomLineup.h"
#include "ui/lobby/RoomRunnerSelectedSlotUI.h"
#include "ui/lobby/RoomRunnerSlotData.h"
#include "ui/lobby/RoomSetOptionSlotData.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::UI
{

class RoomUI;

// The room's line-up editor: a copy of the room's five places, the owned runners to choose from, the chosen
// runner's name, faction and performance with the sets it belongs to, and the edited line-up's total. A
// runner stands in at most one place; confirming hands the copy to the room and leaves the popup open.
class RoomPopUpSelectRunners final : public Platform::Behaviour
{
public:
    void SetRoom(RoomUI* room);

    void ClearPopUp();
    void ReloadRunnerSlotList();
    void UpdateSelectedHeroSlots(std::span<const std::int32_t> heroIDs, int roomLevel);
    void SelectTargetRunner(std::int32_t heroID);
    void SelectHeroSlot(int slotIndex);
    void UpdateSetOptionList();
    void UpdateTotalPerformance();
    std::int32_t GetTargetHeroID() const { return _targetHeroID; }
    const RoomLineup& GetSelectedHeroIDs() const { return _selectedHeroIDs; }
    // The edited line-up's base performance, with the chosen runner's when it is not placed.
    float GetSelectedBonusValue() const;

    void OnSetOptionListPressed();
    // Wired to the auto-select button; it chooses nothing.
    void OnAutoSelectPressed() {}
    void OnConfirmPressed();

    // A set's members in the line-up or equal to the chosen runner.
    static int CountWithTarget(const RoomSetOptionSlotData& set, std::span<const std::int32_t> selected,
                               std::int32_t target);
    // What placing the chosen runner adds through the set: "+bonus(percent%)" for the rate it moves the set
    // up by, empty below two members or when the runner is already placed.
    static std::string MarginalBonusText(const RoomSetOptionSlotData& set,
                                         std::span<const std::int32_t> selected, std::int32_t target,
                                         float selectedBonusValue);
    // A number as the general format writes it: 10, 10.5.
    static std::string GeneralNumber(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _runnerSlotList;
    VANTREL_FIELD(RoomPopUpSelectRunners, _runnerSlotList);
    Platform::Ref<Core::UI::VTScrollListUIBase> _selectedSetOptionList;
    VANTREL_FIELD(RoomPopUpSelectRunners, _selectedSetOptionList);
    std::vector<Platform::Ref<RoomRunnerSelectedSlotUI>> _selectedRunnerSlots;
    VANTREL_FIELD(RoomPopUpSelectRunners, _selectedRunnerSlots);
    Platform::Ref<Platform::Button> _btnSetOptionList;
    VANTREL_FIELD(RoomPopUpSelectRunners, _btnSetOptionList);
    Platform::Ref<Platform::Button> _btnAutoSelect;
    VANTREL_FIELD(RoomPopUpSelectRunners, _btnAutoSelect);
    Platform::Ref<Platform::Button> _btnConfirm;
    VANTREL_FIELD(RoomPopUpSelectRunners, _btnConfirm);
    Platform::Ref<Platform::Image> _iconPortraitSelected;
    VANTREL_FIELD(RoomPopUpSelectRunners, _iconPortraitSelected);
    Platform::Ref<Platform::Image> _iconFactionSelected;
    VANTREL_FIELD(RoomPopUpSelectRunners, _iconFactionSelected);
    Platform::Ref<Platform::Text> _textFactionName;
    VANTREL_FIELD(RoomPopUpSelectRunners, _textFactionName);
    Platform::Ref<Platform::Text> _textHeroName;
    VANTREL_FIELD(RoomPopUpSelectRunners, _textHeroName);
    Platform::Ref<Platform::Text> _textPerformance;
    VANTREL_FIELD(RoomPopUpSelectRunners, _textPerformance);
    Platform::Ref<Platform::Text> _textTotalPerformance;
    VANTREL_FIELD(RoomPopUpSelectRunners, _textTotalPerformance);

    Platform::Ref<RoomUI> _room;
    RoomLineup _selectedHeroIDs{};
    std::int32_t _targetHeroID = 0;
    int _unlockedSlots = 0;
    std::vector<std::shared_ptr<RoomRunnerSlotData>> _runnerSlotData;
    std::vector<std::shared_ptr<RoomSetOptionSlotData>> _setOptionData;
};

} // namespace Vantrel::UI
