/*
 * Shows the properties of one level save in a shared set of rows and writes edits straight back
 * into it. SetTargetLevelSave first clears all rows, then finds the record's kind and shows, fills
 * and connects the rows that kind uses. The callbacks hold pointers or references into the record,
 * so it must stay alive and in place, holding the same kind, until the rows are cleared or given
 * another target. After each write a callback runs Confirm, which tells the parent
 * UserLevelEditorUI.
 */
#include "editor/ui/InteractionDetailPanel.h"

#include "editor/ui/InteractionPanelConfig.h"
#include "editor/ui/UserLevelEditorUI.h"
#include "platform/engine/GameObject.h"

#include <array>
#include <cmath>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

// For the rows that SetTargetLevelSave gives no callback, so there is none to clear.
template <class Slot> void Hide(Slot* slot)
{
    if (slot != nullptr)
    {
        slot->gameObject().SetActive(false);
    }
}

// The callback is dropped as well as the row hidden, because it still refers to the record shown
// before.
template <class Slot> void Quiet(Slot* slot)
{
    if (slot != nullptr)
    {
        slot->ClearCallback();
        slot->gameObject().SetActive(false);
    }
}

// The row shown, or null when the scene lacks it.
template <class Slot> Slot* Show(Slot* slot)
{
    if (slot != nullptr)
    {
        slot->gameObject().SetActive(true);
    }
    return slot;
}

// An index past the end gives null, which Show passes on, so a scene with fewer rows just lacks
// that property.
template <class Slot> Slot* Entry(const std::vector<Platform::Ref<Slot>>& slots, std::size_t index)
{
    return index < slots.size() ? slots[index].Get() : nullptr;
}

// The laser's decimal fields shown in whole-number rows: truncated toward zero.
std::int32_t Whole(float value)
{
    // 7.9 shows as 7 and -2.7 as -2. The value must fit in 32 bits once truncated.
    return static_cast<std::int32_t>(std::trunc(value));
}

// Each speed is double the one before. The array has static storage, so it outlives the calls that
// use it.
constexpr std::array<float, 5> ConveyorBeltSpeeds{1.0f, 2.0f, 4.0f, 8.0f, 16.0f};

} // namespace

// Every row reference is copied by name, so a row added to the class must be added here too, or a
// cloned panel would have a default value for it.
InteractionDetailPanel::InteractionDetailPanel(const InteractionDetailPanel& other)
    : Cloneable(other), _skillLevelSlot(other._skillLevelSlot), _durationSlot(other._durationSlot),
      _delaySlot(other._delaySlot), _projectileSlot(other._projectileSlot), _widthSlot(other._widthSlot),
      _speedSlot(other._speedSlot), _forceSlot(other._forceSlot), _patrolSlot(other._patrolSlot),
      _pathSlot(other._pathSlot), _duplicateSlot(other._duplicateSlot),
      _durationOnSlot(other._durationOnSlot), _durationOffSlot(other._durationOffSlot),
      _beltDirectionSlot(other._beltDirectionSlot), _triggerSlot(other._triggerSlot),
      _groupIDSlot(other._groupIDSlot), _botTriggerTypeSlot(other._botTriggerTypeSlot),
      _botDifficultyTypeSlot(other._botDifficultyTypeSlot), _smallBoostTypeSlot(other._smallBoostTypeSlot),
      _delayRandomizerSlot(other._delayRandomizerSlot), _probabilitySlot(other._probabilitySlot),
      _pitchLevelSlot(other._pitchLevelSlot), _signalTypeSlot(other._signalTypeSlot),
      _numberSlot(other._numberSlot), _lengthSlot(other._lengthSlot), _speedSlots(other._speedSlots),
      _timeSlots(other._timeSlots)
{
}

void InteractionDetailPanel::Confirm() const
{
    // The HUD is looked up on each call and not stored. With no such parent the edit stays in the
    // record and nothing is notified.
    if (auto* hud = GetComponentInParent<UserLevelEditorUI>(true))
    {
        hud->ConfirmInteractionPlacement();
    }
}

// Covers every row the panel holds, not just those of the last record, so it needs no memory of
// what was shown. A new row must be added here, or it would stay visible with its old callback
// when another record is chosen.
void InteractionDetailPanel::ClearAllDetailSlot()
{
    Quiet(_skillLevelSlot.Get());
    Quiet(_durationSlot.Get());
    Quiet(_delaySlot.Get());
    Quiet(_projectileSlot.Get());
    Quiet(_widthSlot.Get());
    Quiet(_speedSlot.Get());
    Quiet(_forceSlot.Get());
    Quiet(_patrolSlot.Get());
    Quiet(_durationOnSlot.Get());
    Quiet(_durationOffSlot.Get());
    Quiet(_beltDirectionSlot.Get());
    Quiet(_groupIDSlot.Get());
    Quiet(_botTriggerTypeSlot.Get());
    Quiet(_botDifficultyTypeSlot.Get());
    Quiet(_smallBoostTypeSlot.Get());
    Quiet(_delayRandomizerSlot.Get());
    Quiet(_probabilitySlot.Get());
    Quiet(_pitchLevelSlot.Get());
    Quiet(_signalTypeSlot.Get());
    Quiet(_numberSlot.Get());
    Quiet(_lengthSlot.Get());
    Hide(_pathSlot.Get());
    Hide(_duplicateSlot.Get());
    Hide(_triggerSlot.Get());
    for (const auto& slot : _timeSlots)
    {
        Quiet(slot.Get());
    }
    for (const auto& slot : _speedSlots)
    {
        Quiet(slot.Get());
    }
}

void InteractionDetailPanel::SetTargetLevelSave(AnyLevelSave* levelSave, std::int32_t cancelLength)
{
    // Done before the null test, so passing null is the way to empty the panel.
    ClearAllDetailSlot();
    if (levelSave == nullptr)
    {
        return;
    }
    // Captures the panel by pointer and is copied into the callbacks, so the panel must outlive
    // them.
    const auto confirm = [this] { Confirm(); };
    const InteractionPanelConfig config;
    // A length kind's width row: the record's length plus the correction, written back as stepped.
    const auto showLength = [&](std::int32_t& length)
    {
        if (auto* slot = Show(_widthSlot.Get()))
        {
            slot->SetValue(length + cancelLength);
            // The reference captured here stays valid after showLength returns, since it refers to
            // the record's own field and not to a local.
            slot->AssignCallback(
                [&length, confirm](std::int32_t value)
                {
                    length = value;
                    confirm();
                });
        }
    };
    // Shared by the decimal rows that have a name and a range. The range is set before the value,
    // so the row already has its limits when the value arrives. As in showLength, field refers to
    // the record itself.
    const auto showSeconds =
        [&](InteractionDurationSlot* row, const char* name, float min, float max, float step, float& field)
    {
        if (auto* slot = Show(row))
        {
            slot->SetSlot(name, min, max, step);
            slot->SetValue(field);
            slot->AssignCallback(
                [&field, confirm](float value)
                {
                    field = value;
                    confirm();
                });
        }
    };

    // get_if returns null unless the record holds that kind, so at most one branch runs. A kind
    // without a branch leaves all rows hidden.
    if (auto* r = std::get_if<CheckPointLevelSave>(levelSave))
    {
        // Only made visible: it receives no value and no callback here.
        Show(_duplicateSlot.Get());
        if (auto* slot = Show(_widthSlot.Get()))
        {
            // The size is shown as stored, without the cancelLength that showLength adds.
            slot->SetValue(r->CheckPointSize);
            slot->AssignCallback(
                [r, confirm](std::int32_t value)
                {
                    r->CheckPointSize = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<BotTriggerLevelSave>(levelSave))
    {
        if (auto* slot = Show(_botTriggerTypeSlot.Get()))
        {
            slot->SetValue(r->BotTriggerType);
            slot->AssignCallback(
                [r, confirm](BotTriggerType value)
                {
                    r->BotTriggerType = value;
                    confirm();
                });
        }
        if (auto* slot = Show(_botDifficultyTypeSlot.Get()))
        {
            slot->SetValue(r->BotDifficultyType);
            slot->AssignCallback(
                [r, confirm](BotDifficultyType value)
                {
                    r->BotDifficultyType = value;
                    confirm();
                });
        }
        // The general duration and delay rows serve as cooldown and delay here, under their own
        // labels. Their limits and steps come from the panel config, unlike the literal ranges
        // most other kinds use.
        showSeconds(_durationSlot.Get(), "Cooldown", config.DecimalOrZero(BotTriggerCooldownMinKey),
                    config.DecimalOrZero(BotTriggerCooldownMaxKey),
                    config.DecimalOrZero(BotTriggerCooldownModifierKey), r->Cooldown);
        showSeconds(_delaySlot.Get(), "Delay", config.DecimalOrZero(BotTriggerDelayMinKey),
                    config.DecimalOrZero(BotTriggerDelayMaxKey),
                    config.DecimalOrZero(BotTriggerDelayModifierKey), r->Delay);
        showSeconds(_delayRandomizerSlot.Get(), "Delay Randomizer",
                    config.DecimalOrZero(BotTriggerDelayRandomizerMinKey),
                    config.DecimalOrZero(BotTriggerDelayRandomizerMaxKey),
                    config.DecimalOrZero(BotTriggerDelayRandomizerModifierKey), r->DelayRandomSize);
        if (auto* slot = Show(_probabilitySlot.Get()))
        {
            slot->SetSlot("Probability", 0.1f);
            slot->SetValue(r->Probability);
            slot->AssignCallback(
                [r, confirm](float value)
                {
                    r->Probability = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<SmallBoostPadLevelSave>(levelSave))
    {
        if (auto* slot = Show(_smallBoostTypeSlot.Get()))
        {
            slot->SetValue(r->BoostType);
            slot->AssignCallback(
                [r, confirm](SmallBoostType value)
                {
                    r->BoostType = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<TouchDropBlockLevelSave>(levelSave))
    {
        // The on and off rows are borrowed for two unrelated times. Blinking blocks use the same
        // rows below, so each use sets its own name and range; the respawn time goes up to 30, the
        // others to 10.
        showSeconds(_durationOnSlot.Get(), "Explosion Time", 0.0f, 10.0f, 0.5f, r->Duration);
        showSeconds(_durationOffSlot.Get(), "Respawn Time", 0.0f, 30.0f, 0.5f, r->RespawnTime);
    }
    else if (auto* r = std::get_if<BlinkingBlockLevelSave>(levelSave))
    {
        showSeconds(_durationOnSlot.Get(), "On Time", 0.0f, 10.0f, 0.5f, r->DurationOn);
        showSeconds(_durationOffSlot.Get(), "Off Time", 0.0f, 10.0f, 0.5f, r->DurationOff);
    }
    else if (auto* r = std::get_if<ProjectileShooterLevelSave>(levelSave))
    {
        // The range starts at 1 here, while the other literal time ranges start at 0.
        showSeconds(_durationSlot.Get(), "Cooltime", 1.0f, 10.0f, 0.5f, r->Duration);
        if (auto* slot = Show(_skillLevelSlot.Get()))
        {
            slot->SetSlot(1, 5, 1);
            slot->SetValue(r->SkillLevel);
            slot->AssignCallback(
                [r, confirm](std::int32_t value)
                {
                    r->SkillLevel = value;
                    confirm();
                });
        }
        if (auto* slot = Show(_projectileSlot.Get()))
        {
            slot->SetValue(r->ProjectileID);
            slot->AssignCallback(
                [r, confirm](std::int32_t value)
                {
                    r->ProjectileID = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<MovingPlatformLevelSave>(levelSave))
    {
        showLength(r->Length);
    }
    else if (auto* r = std::get_if<ConveyorBeltLevelSave>(levelSave))
    {
        showLength(r->Length);
        if (auto* slot = Show(_speedSlot.Get()))
        {
            // The selectable speeds are handed over before the current one, so the row knows its
            // choices when SetValue is called.
            slot->SetSpeedValues(ConveyorBeltSpeeds);
            slot->SetValue(r->Speed);
            slot->AssignCallback(
                [r, confirm](float value)
                {
                    r->Speed = value;
                    confirm();
                });
        }
        if (auto* slot = Show(_beltDirectionSlot.Get()))
        {
            slot->SetValue(r->Direction);
            slot->AssignCallback(
                [r, confirm](ConveyorBeltDirection value)
                {
                    r->Direction = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<JumpSpringLevelSave>(levelSave))
    {
        showLength(r->Length);
        // The force row edits a spring's velocity here and a windmill's force multiplier further
        // down; the record's kind decides which field its callback writes.
        if (auto* slot = Show(_forceSlot.Get()))
        {
            slot->SetValue(r->Velocity);
            slot->AssignCallback(
                [r, confirm](float value)
                {
                    r->Velocity = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<OneWayPlatformLevelSave>(levelSave))
    {
        showLength(r->Length);
    }
    else if (auto* r = std::get_if<WindmillLevelSave>(levelSave))
    {
        // Set directly and not through showLength, because a windmill's width takes no
        // cancelLength.
        if (auto* slot = Show(_widthSlot.Get()))
        {
            slot->SetValue(r->Width);
            slot->AssignCallback(
                [r, confirm](std::int32_t value)
                {
                    r->Width = value;
                    confirm();
                });
        }
        if (auto* slot = Show(_forceSlot.Get()))
        {
            slot->SetValue(r->ForceMultiplier);
            slot->AssignCallback(
                [r, confirm](float value)
                {
                    r->ForceMultiplier = value;
                    confirm();
                });
        }
        showSeconds(_durationSlot.Get(), "Warning Time", 0.0f, 10.0f, 0.5f, r->DelayLaunch);
        // The value labelled Frequency is DelayLoop, a delay, so a larger number means a longer
        // wait.
        showSeconds(_delaySlot.Get(), "Frequency", 0.0f, 10.0f, 0.5f, r->DelayLoop);
        if (auto* slot = Show(_triggerSlot.Get()))
        {
            // Display only: no callback is assigned, so this row never changes the record from
            // here.
            slot->SetHasTrigger(r->IsTriggerAction);
        }
    }
    else if (auto* r = std::get_if<TriggerAreaLevelSave>(levelSave))
    {
        showSeconds(_durationSlot.Get(), "Cooltime", 0.0f, 10.0f, 0.5f, r->Duration);
    }
    else if (auto* r = std::get_if<SwitchLevelSave>(levelSave))
    {
        // Switches, pressure plates and path blockers all edit their group through this one
        // helper.
        ShowGroupId(r->GroupID);
        showSeconds(_durationSlot.Get(), "Active Time", 0.0f, 10.0f, 0.5f, r->Duration);
    }
    else if (auto* r = std::get_if<PressurePlateLevelSave>(levelSave))
    {
        ShowGroupId(r->GroupID);
    }
    else if (auto* r = std::get_if<PathBlockerLevelSave>(levelSave))
    {
        ShowGroupId(r->GroupID);
        if (auto* slot = Show(_signalTypeSlot.Get()))
        {
            slot->SetValue(r->SignalType);
            slot->AssignCallback(
                [r, confirm](SignalType value)
                {
                    r->SignalType = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<SoundBlockLevelSave>(levelSave))
    {
        if (auto* slot = Show(_pitchLevelSlot.Get()))
        {
            slot->SetValue(r->PitchLevel);
            slot->AssignCallback(
                [r, confirm](std::int32_t value)
                {
                    r->PitchLevel = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<TutorialTriggerLevelSave>(levelSave))
    {
        if (auto* slot = Show(_numberSlot.Get()))
        {
            // Name and limits are set on every use because the laser branch uses the same row for
            // its start angle.
            slot->SetSlot("Number", config.IntegerOrZero(TutorialTriggerNumberMinKey),
                          config.IntegerOrZero(TutorialTriggerNumberMaxKey),
                          config.IntegerOrZero(TutorialTriggerNumberModifierKey));
            slot->SetValue(r->TriggerNumber);
            slot->AssignCallback(
                [r, confirm](std::int32_t value)
                {
                    r->TriggerNumber = value;
                    confirm();
                });
        }
    }
    else if (auto* r = std::get_if<LaserLevelSave>(levelSave))
    {
        // Lets a row of whole numbers edit a float field. A stored 12.5 is shown as 12 but stays
        // 12.5 in the record until the row reports a change; a reported 14 is then stored as 14.0.
        const auto wholeRow = [&](InteractionNumberSlot* row, const char* name, std::int32_t min,
                                  std::int32_t max, std::int32_t step, float& field)
        {
            if (auto* slot = Show(row))
            {
                slot->SetSlot(name, min, max, step);
                slot->SetValue(Whole(field));
                slot->AssignCallback(
                    [&field, confirm](std::int32_t value)
                    {
                        field = static_cast<float>(value);
                        confirm();
                    });
            }
        };
        // The position in the list decides the meaning: speed row 0 is the rotation speed and row
        // 1 the interval step, while time row 0 is the start time and row 1 the interval time.
        wholeRow(Entry(_speedSlots, 0), "Rotate Speed", 0, 40, 2, r->LineOfSightRotateSpeed);
        if (auto* slot = Show(_lengthSlot.Get()))
        {
            // The upper limit goes in together with the value, as this row has no SetSlot call
            // before it.
            slot->SetValue(Whole(r->LaserLength), config.IntegerOrZero(LaserMaxLengthKey));
            slot->AssignCallback(
                [r, confirm](std::int32_t value)
                {
                    r->LaserLength = static_cast<float>(value);
                    confirm();
                });
        }
        // Steps of 45 from 0 to 315 give eight angles; 360 is left out because it is the same
        // direction as 0.
        wholeRow(_numberSlot.Get(), "Start Angle", 0, 315, 45, r->StartAngle);
        // Only the upper limit comes from the config; the lower limit and the step are fixed.
        showSeconds(Entry(_timeSlots, 0), "Start Time", 0.0f, config.DecimalOrZero(LaserMaxStartTimeKey),
                    1.0f, r->StartTime);
        showSeconds(Entry(_timeSlots, 1), "Interval Time", 0.0f, 40.0f, 1.0f, r->IntervalTime);
        wholeRow(Entry(_speedSlots, 1), "Interval Step", 0, 40, 1, r->IntervalStep);
    }
}

// Takes the field by reference so that one helper can serve records of different types.
void InteractionDetailPanel::ShowGroupId(std::int32_t& groupId)
{
    if (auto* slot = Show(_groupIDSlot.Get()))
    {
        slot->SetValue(groupId);
        // Captures the panel itself because the confirm lambda is local to SetTargetLevelSave. The
        // write comes before Confirm, so the HUD is told only once the record holds the new group.
        slot->AssignCallback(
            [this, &groupId](std::int32_t value)
            {
                groupId = value;
                Confirm();
            });
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
