/*
 * Lists the runner sets of the table and shows a selected one against the room's line-up.
 * SelectSetOption asks the room for the line-up at each call and keeps no copy, so SetRoom has to
 * come first, and a later change of line-up shows only after the next selection.
 */
#include "ui/lobby/RoomPopUpSetOptions.h"

#include "data/tables/DataManager.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomSetOptionBonusSlotUI.h"
#include "ui/lobby/RoomSetOptionRunnerSlotUI.h"
#include "ui/lobby/RoomUI.h"

#include <algorithm>

namespace Vantrel::UI
{

void RoomPopUpSetOptions::SetRoom(RoomUI* room)
{
    _room = Platform::Ref<RoomUI>(room);
}

void RoomPopUpSetOptions::ClearPopUp()
{
    if (Platform::Text* name = _textSetOptionName.Get())
    {
        name->SetText("");
    }
    for (const auto& slot : _runnerSlots)
    {
        if (RoomSetOptionRunnerSlotUI* target = slot.Get())
        {
            target->gameObject().SetActive(false);
        }
    }
    for (const auto& slot : _bonusSlots)
    {
        if (RoomSetOptionBonusSlotUI* target = slot.Get())
        {
            target->gameObject().SetActive(false);
        }
    }
}

void RoomPopUpSetOptions::ReloadSetOptionList()
{
    _setOptionData.clear();
    for (const auto& [id, row] : Engine::Data::DataManager::Instance().RoomSetOptionData())
    {
        if (row != nullptr)
        {
            _setOptionData.push_back(std::make_shared<RoomSetOptionSlotData>(row));
        }
    }
    if (Core::UI::VTScrollListUIBase* list = _setOptionList.Get())
    {
        list->ClearData(false);
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(_setOptionData.begin(),
                                                                          _setOptionData.end()));
    }
}

void RoomPopUpSetOptions::SelectSetOption(std::int32_t id)
{
    // Slots are only switched on below, so those a longer earlier set used must be hidden first.
    // It also means an unknown id leaves the details blank.
    ClearPopUp();
    const auto* row = Engine::Data::DataManager::Instance().RoomSetOptionData().Find(id);
    if (row == nullptr || *row == nullptr)
    {
        return;
    }
    const RoomSetOptionSlotData set(*row);
    if (Platform::Text* name = _textSetOptionName.Get())
    {
        name->SetText(set.SetOptionName);
    }
    const RoomUI* room = _room.Get();
    // Without a room the line-up is five empty places.
    const RoomLineup lineup = room != nullptr ? room->GetCurrentHeroIDs() : RoomLineup{};
    const std::vector<std::int32_t>& members = set.HeroIDs();
    // Members fill the slots by position, and those beyond the last slot are not shown.
    for (std::size_t i = 0; i < members.size() && i < _runnerSlots.size(); ++i)
    {
        if (RoomSetOptionRunnerSlotUI* slot = _runnerSlots[i].Get())
        {
            slot->SetHeroID(members[i]);
            slot->SetPlaced(std::find(lineup.begin(), lineup.end(), members[i]) != lineup.end());
            slot->gameObject().SetActive(true);
        }
    }
    const int placed = RoomUI::CountMembers(set, lineup);
    const int count = static_cast<int>(members.size());
    const std::vector<float>& rates = set.PerformanceRates();
    for (std::size_t i = 0; i < rates.size() && i < _bonusSlots.size(); ++i)
    {
        if (RoomSetOptionBonusSlotUI* slot = _bonusSlots[i].Get())
        {
            const int index = static_cast<int>(i) + 1;
            // Rate i needs i + 2 members, which is the same as index < placed. With 3 placed,
            // indexes 1 and 2 are reached and index 3 is not; a single member reaches none.
            slot->SetData(index, count, set.SetOptionName, rates[i], index < placed);
            slot->gameObject().SetActive(true);
        }
    }
}

} // namespace Vantrel::UI
