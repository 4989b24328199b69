/*
 * Connects four toggles to the bot difficulties, All included. Each click handler passes its fixed
 * difficulty and the toggle's new state to the base's Pick, while RowToggles lists the toggles for
 * the base by position.
 */
#pragma once

#include "editor/ui/InteractionToggleRowSlot.h"
#include "level/BotDifficultyType.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The toggle row of the bot difficulty a bot trigger acts on: one toggle per value, in the order of the
// values.
class InteractionBotDifficultyTypeSlot final
    : public InteractionToggleRowSlot<InteractionBotDifficultyTypeSlot, BotDifficultyType>
{
public:
    InteractionBotDifficultyTypeSlot() = default;
    // The initializer list names each toggle, so one added to the class must be added here as
    // well, or copies would hold a default reference in its place.
    InteractionBotDifficultyTypeSlot(const InteractionBotDifficultyTypeSlot& other)
        : InteractionToggleRowSlot(other), _toggleAll(other._toggleAll), _toggleEasy(other._toggleEasy),
          _toggleNormal(other._toggleNormal), _toggleHard(other._toggleHard)
    {
    }

    // The state is passed on unfiltered, so Pick is called both when a toggle goes on and when it
    // goes off.
    void OnAllClicked(bool state) { Pick(BotDifficultyType::All, state); }
    void OnEasyClicked(bool state) { Pick(BotDifficultyType::Easy, state); }
    void OnNormalClicked(bool state) { Pick(BotDifficultyType::Normal, state); }
    void OnHardClicked(bool state) { Pick(BotDifficultyType::Hard, state); }

protected:
    std::vector<Platform::Toggle*> RowToggles() const override
    {
        // No toggle is left out when its reference is null, so the later ones keep their
        // positions.
        return {_toggleAll.Get(), _toggleEasy.Get(), _toggleNormal.Get(), _toggleHard.Get()};
    }

private:
    Platform::Ref<Platform::Toggle> _toggleAll;
    VANTREL_FIELD(InteractionBotDifficultyTypeSlot, _toggleAll);
    Platform::Ref<Platform::Toggle> _toggleEasy;
    VANTREL_FIELD(InteractionBotDifficultyTypeSlot, _toggleEasy);
    Platform::Ref<Platform::Toggle> _toggleNormal;
    VANTREL_FIELD(InteractionBotDifficultyTypeSlot, _toggleNormal);
    Platform::Ref<Platform::Toggle> _toggleHard;
    VANTREL_FIELD(InteractionBotDifficultyTypeSlot, _toggleHard);
};

} // namespace Vantrel::Engine::UserLevelEditor
