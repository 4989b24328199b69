/*
 * Edits a private copy of the room's line-up and gives it to the room only when the player
 * confirms. UpdateSelectedHeroSlots loads the copy and the number of open places,
 * SelectTargetRunner sets the chosen runner, and SelectHeroSlot writes that runner into the copy.
 * Both methods that change the copy end by refreshing the set list and the total, so the texts
 * keep in step with _selectedHeroIDs. The static helpers work out, without touching the popup's
 * state, what a set would gain from one more runner.
 */
#include "ui/lobby/RoomPopUpSelectRunners.h"

#include "data/tables/DataManager.h"
#include "data/tables/FactionData.h"
#include "data/tables/HeroData.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomCeiling.h"
#include "ui/lobby/RoomRunnerSelectedSlotUI.h"
#include "ui/lobby/RoomSprite.h"
#include "ui/lobby/RoomUI.h"

#include <algorithm>
#include <charconv>

namespace Vantrel::UI
{

void RoomPopUpSelectRunners::SetRoom(RoomUI* room)
{
    _room = Platform::Ref<RoomUI>(room);
}

namespace
{
bool Holds(std::span<const std::int32_t> ids, std::int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class T> void ShowObjectOf(const Platform::Ref<T>& component, bool shown)
{
    if (T* target = component.Get())
    {
        target->gameObject().SetActive(shown);
    }
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* target = text.Get())
    {
        target->SetText(value);
    }
}
} // namespace

// The listeners are added anew on each enable, so OnDisable has to drop them; otherwise one press
// after reopening would run its handler twice.
void RoomPopUpSelectRunners::OnEnable()
{
    if (Platform::Button* button = _btnSetOptionList.Get())
    {
        button->OnClick().AddListener([this] { OnSetOptionListPressed(); });
    }
    if (Platform::Button* button = _btnAutoSelect.Get())
    {
        button->OnClick().AddListener([this] { OnAutoSelectPressed(); });
    }
    if (Platform::Button* button = _btnConfirm.Get())
    {
        button->OnClick().AddListener([this] { OnConfirmPressed(); });
    }
}

void RoomPopUpSelectRunners::OnDisable()
{
    for (const Platform::Ref<Platform::Button>* button : {&_btnSetOptionList, &_btnAutoSelect, &_btnConfirm})
    {
        if (Platform::Button* target = button->Get())
        {
            target->OnClick().RemoveAllListeners();
        }
    }
}

std::string RoomPopUpSelectRunners::GeneralNumber(float value)
{
    char text[32];
    // to_chars writes the shortest digits that read back as the same float and adds no terminating
    // zero, so the string is built from the range up to end.
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

int RoomPopUpSelectRunners::CountWithTarget(const RoomSetOptionSlotData& set,
                                            std::span<const std::int32_t> selected, std::int32_t target)
{
    int count = 0;
    for (const std::int32_t member : set.HeroIDs())
    {
        // A 0 marks an empty place in the line-up, so a 0 among the members must be skipped or it
        // would match every empty place. Walking the members, not the line-up, counts a target
        // that is already placed once: members 1, 2, 3 with 1 placed and target 2 give 2.
        if (member != 0 && (member == target || Holds(selected, member)))
        {
            ++count;
        }
    }
    return count;
}

std::string RoomPopUpSelectRunners::MarginalBonusText(const RoomSetOptionSlotData& set,
                                                      std::span<const std::int32_t> selected,
                                                      std::int32_t target, float selectedBonusValue)
{
    const int n = CountWithTarget(set, selected, target);
    const std::vector<float>& rates = set.PerformanceRates();
    // n already includes the target as if it were placed. The first rate belongs to two members,
    // so n members read rates[n - 2], and a count past the end of the rates gives no text.
    if (n < 2 || Holds(selected, target) || static_cast<std::size_t>(n - 2) >= rates.size())
    {
        return {};
    }
    float rate = rates[static_cast<std::size_t>(n - 2)];
    // Rates are totals for their member count, not steps, so the rate already reached is taken
    // off. With rates 0.25 and 0.5, a third member adds 0.5 - 0.25 = 0.25; on a bonus value of 200
    // that gives "+50(25%)".
    if (n > 2)
    {
        rate -= rates[static_cast<std::size_t>(n - 3)];
    }
    return "+" + std::to_string(RoomCeiling::Of(rate * selectedBonusValue)) + "(" +
           std::to_string(RoomCeiling::Of(rate * 100.0f)) + "%)";
}

// Resets only what belongs to the chosen runner. The edited line-up, its places and the total stay
// as they are until UpdateSelectedHeroSlots loads them again.
void RoomPopUpSelectRunners::ClearPopUp()
{
    _targetHeroID = 0;
    ShowObjectOf(_iconPortraitSelected, false);
    ShowObjectOf(_iconFactionSelected, false);
    SetText(_textHeroName, "");
    SetText(_textPerformance, "");
    SetText(_textFactionName, "");
    _setOptionData.clear();
    if (Core::UI::VTScrollListUIBase* list = _selectedSetOptionList.Get())
    {
        list->ClearData(true);
    }
}

void RoomPopUpSelectRunners::ReloadRunnerSlotList()
{
    // Emptied before the manager is looked up, so without user data the list ends up empty and
    // does not keep the heroes of an earlier load.
    _runnerSlotData.clear();
    if (const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance())
    {
        for (const Engine::UserHero& hero : accounts->UserData().Heroes)
        {
            _runnerSlotData.push_back(std::make_shared<RoomRunnerSlotData>(
                hero.HeroId, hero.Level, RoomSprite::Portrait(hero.HeroId)));
        }
    }
    if (Core::UI::VTScrollListUIBase* list = _runnerSlotList.Get())
    {
        list->ClearData(false);
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(_runnerSlotData.begin(),
                                                                          _runnerSlotData.end()));
    }
    // Each place sends this index back through SelectHeroSlot. Until it is set, every place
    // reports its default 0, and a press on it would change the first place.
    for (std::size_t i = 0; i < _selectedRunnerSlots.size(); ++i)
    {
        if (RoomRunnerSelectedSlotUI* slot = _selectedRunnerSlots[i].Get())
        {
            slot->SetSlotIndex(static_cast<int>(i));
        }
    }
}

void RoomPopUpSelectRunners::UpdateSelectedHeroSlots(std::span<const std::int32_t> heroIDs, int roomLevel)
{
    _unlockedSlots = RoomUI::RunnerSlotCount(roomLevel);
    for (std::size_t i = 0; i < _selectedHeroIDs.size(); ++i)
    {
        // A span shorter than the line-up is filled up with empty places, and ids past the fifth
        // are ignored. The copy is written before the widget is looked up, so a missing widget
        // does not lose its runner.
        const std::int32_t id = i < heroIDs.size() ? heroIDs[i] : 0;
        _selectedHeroIDs[i] = id;
        RoomRunnerSelectedSlotUI* slot =
            i < _selectedRunnerSlots.size() ? _selectedRunnerSlots[i].Get() : nullptr;
        if (slot == nullptr)
        {
            continue;
        }
        // Places open from the front: with 3 unlocked, indexes 0 to 2 can be pressed and 3 and 4
        // are locked. A runner in a locked place is still kept and shown.
        slot->Lock(static_cast<int>(i) >= _unlockedSlots);
        if (id != 0)
        {
            slot->SetHero(id);
        }
        else
        {
            slot->Clear();
        }
    }
    UpdateSetOptionList();
    UpdateTotalPerformance();
}

void RoomPopUpSelectRunners::SelectTargetRunner(std::int32_t heroID)
{
    _targetHeroID = heroID;
    if (Platform::Image* portrait = _iconPortraitSelected.Get())
    {
        portrait->SetSprite(RoomSprite::Portrait(heroID));
        portrait->gameObject().SetActive(true);
    }
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const Engine::Data::HeroData* hero = data.GetHero(heroID);
    SetText(_textHeroName, hero != nullptr ? hero->FullName() : std::string());
    SetText(_textPerformance, "+" + GeneralNumber(RoomUI::GetBasePerformanceFromHeroID(heroID)));
    // The first faction that lists the runner wins, and the search stops there.
    for (const auto& [id, faction] : data.FactionData())
    {
        if (faction != nullptr && Holds(faction->HeroIds, heroID))
        {
            if (Platform::Image* icon = _iconFactionSelected.Get())
            {
                icon->SetSprite(RoomSprite::Get(faction->FactionIconPath));
                icon->gameObject().SetActive(true);
            }
            SetText(_textFactionName, faction->FactionName());
            break;
        }
    }
    // Reads the _targetHeroID set above. The total is not refreshed, because choosing a runner
    // does not change the line-up.
    UpdateSetOptionList();
}

void RoomPopUpSelectRunners::SelectHeroSlot(int slotIndex)
{
    // A locked place cannot be pressed.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_selectedHeroIDs.size()) ||
        slotIndex >= _unlockedSlots)
    {
        return;
    }
    // Changes the copy and its widget together, so that what is shown and what gets confirmed
    // agree.
    auto place = [this](std::size_t i, std::int32_t id)
    {
        _selectedHeroIDs[i] = id;
        RoomRunnerSelectedSlotUI* slot =
            i < _selectedRunnerSlots.size() ? _selectedRunnerSlots[i].Get() : nullptr;
        if (slot == nullptr)
        {
            return;
        }
        if (id != 0)
        {
            slot->SetHero(id);
        }
        else
        {
            slot->Clear();
        }
    };
    // The target leaves its old place before it takes the new one; the other way round, this loop
    // would remove it from the new place too. With target 7 and line-up 7, 0, 9, 0, 0, pressing
    // index 2 gives 0, 0, 7, 0, 0, and runner 9 drops out.
    if (_targetHeroID != 0)
    {
        for (std::size_t i = 0; i < _selectedHeroIDs.size(); ++i)
        {
            if (_selectedHeroIDs[i] == _targetHeroID)
            {
                place(i, 0);
            }
        }
    }
    // With no runner chosen the target is 0, so the same call empties the pressed place.
    place(static_cast<std::size_t>(slotIndex), _targetHeroID);
    UpdateSetOptionList();
    UpdateTotalPerformance();
}

void RoomPopUpSelectRunners::UpdateSetOptionList()
{
    _setOptionData.clear();
    if (_targetHeroID != 0)
    {
        for (const auto& [id, row] : Engine::Data::DataManager::Instance().RoomSetOptionData())
        {
            if (row != nullptr && Holds(row->HeroIds, _targetHeroID))
            {
                _setOptionData.push_back(std::make_shared<RoomSetOptionSlotData>(row));
            }
        }
    }
    if (Core::UI::VTScrollListUIBase* list = _selectedSetOptionList.Get())
    {
        list->ClearData(false);
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(_setOptionData.begin(),
                                                                          _setOptionData.end()));
    }
}

void RoomPopUpSelectRunners::UpdateTotalPerformance()
{
    // The bonus is applied as a whole factor on the summed base: a base of 300 and a factor of 1.5
    // show "+ 450".
    const float total = RoomUI::GetBasePerformanceFromHeroIDs(_selectedHeroIDs) *
                        RoomUI::GetBonusPerformanceRateFromHeroIDs(_selectedHeroIDs);
    SetText(_textTotalPerformance, "+ " + std::to_string(RoomCeiling::Of(total)));
}

float RoomPopUpSelectRunners::GetSelectedBonusValue() const
{
    float value = RoomUI::GetBasePerformanceFromHeroIDs(_selectedHeroIDs);
    // Adds the chosen runner only when absent, so that it is not counted twice: a line-up worth
    // 200 and a runner worth 50 give 250 before placing.
    if (!Holds(_selectedHeroIDs, _targetHeroID))
    {
        value += RoomUI::GetBasePerformanceFromHeroID(_targetHeroID);
    }
    return value;
}

void RoomPopUpSelectRunners::OnSetOptionListPressed()
{
    if (RoomUI* room = _room.Get())
    {
        room->OpenPopUpSetOptions();
    }
}

void RoomPopUpSelectRunners::OnConfirmPressed()
{
    if (RoomUI* room = _room.Get())
    {
        room->SetCurrentHeroIDs(_selectedHeroIDs);
    }
}

} // namespace Vantrel::UI
