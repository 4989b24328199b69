#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI::Rewards
{

// The loot-box opening's one event: the screen, the box model and their animations send it to each other.
// A trigger with a state keeps the step of the previous event.
struct LootBoxSequenceEvent : Platform::BusEvent<LootBoxSequenceEvent>
{
    enum class E : std::int32_t
    {
        UIOpen = 0,
        BoxAppear = 1,
        BoxIdle = 2,
        BoxOpen = 3,
        ShowFirstReward = 4,
        ShowNextReward = 5,
        BoxDisappear = 6,
        ShowAllRewards = 7,
        UICloseFromAllRewards = 8,
        UICloseFromSingleReward = 9,
    };
    enum class AnimState : std::int32_t
    {
        Start = 0,
        Finish = 1,
    };

    E Sequence = E::UIOpen;
    AnimState State = AnimState::Start;

    // The step, starting.
    static void Trigger(E sequence)
    {
        LootBoxSequenceEvent& e = Instance();
        e.Sequence = sequence;
        e.State = AnimState::Start;
        Raise();
    }
    // The last step's state.
    static void Trigger(AnimState state)
    {
        Instance().State = state;
        Raise();
    }
};

} // namespace Vantrel::UI::Rewards
