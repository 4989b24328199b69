/*
 * Checks PredictionHistory as a fixed number of slots reused by newer ticks, where a lookup
 * answers only for the exact tick asked. Each input carries a number through InputOf and ValueOf,
 * so an entry from the wrong tick shows up as a wrong value. Inputs and states of one tick share a
 * slot, yet states can be dropped alone.
 */
#include "platform/net/PredictionHistory.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Vantrel::Platform::Net
{
namespace
{

NetworkInput InputOf(std::int32_t value)
{
    NetworkInput input;
    input.Set(value);
    return input;
}

std::int32_t ValueOf(const NetworkInput* input)
{
    // -1 covers both a missing input and one without a readable value, so a failed lookup shows as
    // a mismatch instead of a null dereference.
    std::int32_t value = -1;
    return input != nullptr && input->TryGet(value) ? value : -1;
}

TEST(PredictionHistoryTest, KeepsTheNewestTicksOfItsCapacity)
{
    PredictionHistory history(8);
    for (std::int32_t t = 1; t <= 20; ++t)
    {
        history.StoreInput(Tick(t), InputOf(t * 10));
    }
    EXPECT_EQ(ValueOf(history.FindInput(Tick(20))), 200);
    // With 8 slots and newest tick 20, the oldest tick kept is 20 - 8 + 1 = 13.
    EXPECT_EQ(ValueOf(history.FindInput(Tick(13))), 130);
    // Overwritten by tick 20 and older: gone, not mistaken for the newer tick in its slot.
    EXPECT_EQ(history.FindInput(Tick(12)), nullptr);
    EXPECT_EQ(history.FindInput(Tick(4)), nullptr);
    // Tick 21 was never stored, but 13, one capacity earlier, is still held and must not be
    // returned for it.
    EXPECT_EQ(history.FindInput(Tick(21)), nullptr);
    EXPECT_EQ(history.FindInput(Tick(0)), nullptr);
}

TEST(PredictionHistoryTest, HasInputsNeedsEveryTickOfTheRange)
{
    PredictionHistory history(8);
    for (std::int32_t t = 10; t <= 16; ++t)
    {
        if (t != 14)
        {
            history.StoreInput(Tick(t), InputOf(t));
        }
    }
    struct Case
    {
        std::int32_t first;
        std::int32_t last;
        bool expected;
    };
    // 10..16 is seven ticks and fits the capacity, so only the hole at 14 makes it false.
    const Case cases[] = {
        {10, 13, true}, {15, 16, true}, {10, 16, false}, {14, 14, false}, {17, 16, true}, // an empty range
        {9, 10, false}, // before the first kept tick
        {1, 16, false}, // longer than the capacity
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(history.HasInputs(Tick(c.first), Tick(c.last)), c.expected) << c.first << ".." << c.last;
    }
}

TEST(PredictionHistoryTest, StatesLiveBesideInputsAndCanBeForgotten)
{
    PredictionHistory history(4);
    history.StoreInput(Tick(5), InputOf(5));
    const std::uint32_t words[] = {1, 2, 3};
    history.StateSlot(Tick(5)).Append(NetworkId{7}, words);
    ASSERT_NE(history.FindState(Tick(5)), nullptr);
    EXPECT_EQ(history.FindState(Tick(5))->FrameTick, Tick(5));
    EXPECT_EQ(ValueOf(history.FindInput(Tick(5))), 5);
    // A new state for the tick replaces the old one.
    history.StateSlot(Tick(5));
    EXPECT_EQ(history.FindState(Tick(5))->Entries().size(), 0u);

    history.ForgetStates();
    EXPECT_EQ(history.FindState(Tick(5)), nullptr);
    EXPECT_EQ(ValueOf(history.FindInput(Tick(5))), 5);
    // A slot taken by a newer tick drops both.
    history.StateSlot(Tick(9));
    // 9 is 5 plus the capacity of 4, so claiming a state slot for 9 also removes the input of 5.
    EXPECT_EQ(history.FindInput(Tick(5)), nullptr);
    history.Clear();
    EXPECT_EQ(history.FindState(Tick(9)), nullptr);
    EXPECT_THROW(PredictionHistory(0), std::invalid_argument);
}

} // namespace
} // namespace Vantrel::Platform::Net
