/*
 * One set of rows is reused for every kind of record: SetTargetLevelSave chooses which of them
 * appear, and ClearAllDetailSlot puts them back into the unbound, hidden state a rebuild starts
 * from. The rows keep the value they display; the panel ties them to the record. No member here
 * stores the record, so it has to outlive the bindings made for it, or the panel must be cleared
 * or given another record first. The rows' SetValue reports just as their buttons do, so a value
 * has to be set before its row is bound if the rebuild is to write nothing.
 */
#pragma once

#include "editor/kinds/AnyLevelSave.h"
#include "editor/ui/InteractionBeltDirectionSlot.h"
#include "editor/ui/InteractionBotDifficultyTypeSlot.h"
#include "editor/ui/InteractionBotTriggerTypeSlot.h"
#include "editor/ui/InteractionDuplicateSlot.h"
#include "editor/ui/InteractionDurationSlot.h"
#include "editor/ui/InteractionForceSlot.h"
#include "editor/ui/InteractionGroupIDSlot.h"
#include "editor/ui/InteractionLengthSlot.h"
#include "editor/ui/InteractionNumberSlot.h"
#include "editor/ui/InteractionPathSlot.h"
#include "editor/ui/InteractionPatrolSlot.h"
#include "editor/ui/InteractionPitchLevelSlot.h"
#include "editor/ui/InteractionProjectileSlot.h"
#include "editor/ui/InteractionRateSlot.h"
#include "editor/ui/InteractionSignalTypeSlot.h"
#include "editor/ui/InteractionSkillLevelSlot.h"
#include "editor/ui/InteractionSmallBoostTypeSlot.h"
#include "editor/ui/InteractionSpeedSlot.h"
#include "editor/ui/InteractionTriggerSlot.h"
#include "editor/ui/InteractionWidthSlot.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

class UserLevelEditorUI;

// The HUD's property panel: it edits the values of one interaction's record, the controller's own object (the
// selection's or the pending placement's). A rebuild unbinds and hides every row, then shows the rows of the
// record's kind, each set to the record's value and bound so that a change writes that one field and asks the
// controller, through the HUD it sits in, to apply the record again. A record of a kind without rows, or
// none, leaves the panel empty.
class InteractionDetailPanel final : public Platform::Cloneable<InteractionDetailPanel>
{
public:
    // The configuration keys the panel reads at each rebuild of such a kind.
    static constexpr const char* BotTriggerCooldownMinKey = "bot_trigger_cooldown_min";
    // These keys are read again at each rebuild, whereas InteractionGroupIDSlot reads its own
    // range once, in Awake. The string is the lookup name, so changing it here also means changing
    // it in the configuration.
    static constexpr const char* BotTriggerCooldownMaxKey = "bot_trigger_cooldown_max";
    static constexpr const char* BotTriggerCooldownModifierKey = "bot_trigger_cooldown_modifier";
    // The min, max and modifier keys of a group follow the order of the parameters of SetSlot on
    // the duration and number rows.
    static constexpr const char* BotTriggerDelayMinKey = "bot_trigger_delay_min";
    static constexpr const char* BotTriggerDelayMaxKey = "bot_trigger_delay_max";
    static constexpr const char* BotTriggerDelayModifierKey = "bot_trigger_delay_modifier";
    // The randomizer has a range and step apart from the delay's, just as the panel has a row for
    // each of them, _delaySlot and _delayRandomizerSlot.
    static constexpr const char* BotTriggerDelayRandomizerMinKey = "bot_trigger_delay_randomizer_min";
    static constexpr const char* BotTriggerDelayRandomizerMaxKey = "bot_trigger_delay_randomizer_max";
    static constexpr const char* BotTriggerDelayRandomizerModifierKey =
        "bot_trigger_delay_randomizer_modifier";
    static constexpr const char* TutorialTriggerNumberMinKey = "tutorial_trigger_number_min";
    static constexpr const char* TutorialTriggerNumberMaxKey = "tutorial_trigger_number_max";
    static constexpr const char* TutorialTriggerNumberModifierKey = "tutorial_trigger_number_modifier";
    // Only a maximum is configured for the laser length. The lower limit and the step belong to
    // the length row: MIN_LENGTH is 3 and a press moves by 2.
    static constexpr const char* LaserMaxLengthKey = "laser_max_length";
    static constexpr const char* LaserMaxStartTimeKey = "laser_max_start_time";

    // Declaring the copy constructor below suppresses the implicit default constructor, so it is
    // asked for explicitly.
    InteractionDetailPanel() = default;
    InteractionDetailPanel(const InteractionDetailPanel& other);

    // Rebuilds the panel for the record (null: empty). The four length kinds show their length plus
    // cancelLength (-2 after a refused step); the rebuild itself writes nothing.
    void SetTargetLevelSave(AnyLevelSave* levelSave, std::int32_t cancelLength);
    // Unbinds and hides every row.
    void ClearAllDetailSlot();

    // The row accessors return the pointer held by the Ref and pass on no ownership. A Ref can be
    // empty, which is why the rows test their own before use; callers need the same test.
    InteractionSkillLevelSlot* SkillLevelSlot() const { return _skillLevelSlot.Get(); }
    InteractionDurationSlot* DurationSlot() const { return _durationSlot.Get(); }
    InteractionDurationSlot* DelaySlot() const { return _delaySlot.Get(); }
    InteractionProjectileSlot* ProjectileSlot() const { return _projectileSlot.Get(); }
    InteractionWidthSlot* WidthSlot() const { return _widthSlot.Get(); }
    InteractionSpeedSlot* SpeedSlot() const { return _speedSlot.Get(); }
    InteractionForceSlot* ForceSlot() const { return _forceSlot.Get(); }
    InteractionPatrolSlot* PatrolSlot() const { return _patrolSlot.Get(); }
    InteractionPathSlot* PathSlot() const { return _pathSlot.Get(); }
    InteractionDuplicateSlot* DuplicateSlot() const { return _duplicateSlot.Get(); }
    InteractionDurationSlot* DurationOnSlot() const { return _durationOnSlot.Get(); }
    InteractionDurationSlot* DurationOffSlot() const { return _durationOffSlot.Get(); }
    InteractionBeltDirectionSlot* BeltDirectionSlot() const { return _beltDirectionSlot.Get(); }
    InteractionTriggerSlot* TriggerSlot() const { return _triggerSlot.Get(); }
    InteractionGroupIDSlot* GroupIDSlot() const { return _groupIDSlot.Get(); }
    InteractionBotTriggerTypeSlot* BotTriggerTypeSlot() const { return _botTriggerTypeSlot.Get(); }
    InteractionBotDifficultyTypeSlot* BotDifficultyTypeSlot() const { return _botDifficultyTypeSlot.Get(); }
    InteractionSmallBoostTypeSlot* SmallBoostTypeSlot() const { return _smallBoostTypeSlot.Get(); }
    InteractionDurationSlot* DelayRandomizerSlot() const { return _delayRandomizerSlot.Get(); }
    InteractionRateSlot* ProbabilitySlot() const { return _probabilitySlot.Get(); }
    InteractionPitchLevelSlot* PitchLevelSlot() const { return _pitchLevelSlot.Get(); }
    InteractionSignalTypeSlot* SignalTypeSlot() const { return _signalTypeSlot.Get(); }
    InteractionNumberSlot* NumberSlot() const { return _numberSlot.Get(); }
    InteractionLengthSlot* LengthSlot() const { return _lengthSlot.Get(); }
    // The two lists are returned by const reference: a caller can't add or remove rows but can
    // still change the rows themselves, and the reference is valid only as long as the panel.
    const std::vector<Platform::Ref<InteractionNumberSlot>>& SpeedSlots() const { return _speedSlots; }
    const std::vector<Platform::Ref<InteractionDurationSlot>>& TimeSlots() const { return _timeSlots; }

private:
    // Has to run after a row's callback has written its field, because the controller applies the
    // record as it stands at that moment.
    void Confirm() const;
    // The group id row of a switch, pressure plate or path blocker.
    void ShowGroupId(std::int32_t& groupId);

    // Each row is a Ref followed by a VANTREL_FIELD line naming the same member, so a rename must
    // change both. A new row must also be covered by ClearAllDetailSlot, or it would stay visible
    // and bound to the previous record.
    Platform::Ref<InteractionSkillLevelSlot> _skillLevelSlot;
    VANTREL_FIELD(InteractionDetailPanel, _skillLevelSlot);
    // Several rows share the class InteractionDurationSlot so that one record can show more than
    // one time at once. SetSlot gives each its caption, range and step.
    Platform::Ref<InteractionDurationSlot> _durationSlot;
    VANTREL_FIELD(InteractionDetailPanel, _durationSlot);
    Platform::Ref<InteractionDurationSlot> _delaySlot;
    VANTREL_FIELD(InteractionDetailPanel, _delaySlot);
    Platform::Ref<InteractionProjectileSlot> _projectileSlot;
    VANTREL_FIELD(InteractionDetailPanel, _projectileSlot);
    Platform::Ref<InteractionWidthSlot> _widthSlot;
    VANTREL_FIELD(InteractionDetailPanel, _widthSlot);
    Platform::Ref<InteractionSpeedSlot> _speedSlot;
    VANTREL_FIELD(InteractionDetailPanel, _speedSlot);
    // A force outside the row's table is shown as the first entry without changing the record: a
    // stored 20 appears as 8.0, and the first press of plus then reports 16.
    Platform::Ref<InteractionForceSlot> _forceSlot;
    VANTREL_FIELD(InteractionDetailPanel, _forceSlot);
    Platform::Ref<InteractionPatrolSlot> _patrolSlot;
    VANTREL_FIELD(InteractionDetailPanel, _patrolSlot);
    Platform::Ref<InteractionPathSlot> _pathSlot;
    VANTREL_FIELD(InteractionDetailPanel, _pathSlot);
    // This row has no value callback, so there is nothing to bind or unbind; it only needs to be
    // shown or hidden.
    Platform::Ref<InteractionDuplicateSlot> _duplicateSlot;
    VANTREL_FIELD(InteractionDetailPanel, _duplicateSlot);
    Platform::Ref<InteractionDurationSlot> _durationOnSlot;
    VANTREL_FIELD(InteractionDetailPanel, _durationOnSlot);
    Platform::Ref<InteractionDurationSlot> _durationOffSlot;
    VANTREL_FIELD(InteractionDetailPanel, _durationOffSlot);
    Platform::Ref<InteractionBeltDirectionSlot> _beltDirectionSlot;
    VANTREL_FIELD(InteractionDetailPanel, _beltDirectionSlot);
    Platform::Ref<InteractionTriggerSlot> _triggerSlot;
    VANTREL_FIELD(InteractionDetailPanel, _triggerSlot);
    // The panel passes this row no limits, since the row takes its range from the configuration
    // itself.
    Platform::Ref<InteractionGroupIDSlot> _groupIDSlot;
    VANTREL_FIELD(InteractionDetailPanel, _groupIDSlot);
    Platform::Ref<InteractionBotTriggerTypeSlot> _botTriggerTypeSlot;
    VANTREL_FIELD(InteractionDetailPanel, _botTriggerTypeSlot);
    Platform::Ref<InteractionBotDifficultyTypeSlot> _botDifficultyTypeSlot;
    VANTREL_FIELD(InteractionDetailPanel, _botDifficultyTypeSlot);
    Platform::Ref<InteractionSmallBoostTypeSlot> _smallBoostTypeSlot;
    VANTREL_FIELD(InteractionDetailPanel, _smallBoostTypeSlot);
    Platform::Ref<InteractionDurationSlot> _delayRandomizerSlot;
    VANTREL_FIELD(InteractionDetailPanel, _delayRandomizerSlot);
    Platform::Ref<InteractionRateSlot> _probabilitySlot;
    VANTREL_FIELD(InteractionDetailPanel, _probabilitySlot);
    Platform::Ref<InteractionPitchLevelSlot> _pitchLevelSlot;
    VANTREL_FIELD(InteractionDetailPanel, _pitchLevelSlot);
    Platform::Ref<InteractionSignalTypeSlot> _signalTypeSlot;
    VANTREL_FIELD(InteractionDetailPanel, _signalTypeSlot);
    Platform::Ref<InteractionNumberSlot> _numberSlot;
    VANTREL_FIELD(InteractionDetailPanel, _numberSlot);
    // The value shown can differ from the record's: a length of 9 with a cancelLength of -2
    // appears as 7, and the next step counts from 7.
    Platform::Ref<InteractionLengthSlot> _lengthSlot;
    VANTREL_FIELD(InteractionDetailPanel, _lengthSlot);
    // These rows are number rows, so they report whole numbers, unlike _speedSlot, which has a
    // class of its own. How many there are depends on the list's contents, so index only within
    // its size.
    std::vector<Platform::Ref<InteractionNumberSlot>> _speedSlots;
    VANTREL_FIELD(InteractionDetailPanel, _speedSlots);
    // Each entry keeps its own limits and step, so a range set on one entry does not carry over to
    // the others.
    std::vector<Platform::Ref<InteractionDurationSlot>> _timeSlots;
    VANTREL_FIELD(InteractionDetailPanel, _timeSlots);
};

} // namespace Vantrel::Engine::UserLevelEditor
