/*
 * Pins down the byte layout of GameplayInput and how its presses are compared and cleared. A press
 * is stored as the tick it happened on, so a new one shows as a larger tick than in the record
 * before. AutoRun is a plain flag and takes no part in that comparison.
 */
#include "hero/movement/GameplayInput.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Vantrel::Engine
{
namespace
{

TEST(GameplayInputTest, TheRecordIsCarriedAsLaidOutInFortyLittleEndianBytes)
{
    GameplayInput input;
    input.MoveDirection = Platform::Vector2(-1.0f, 0.5f);
    input.AutoRun = true;
    input.ToggleReady = 1;
    input.SwitchDirection = 2;
    // Four different bytes reveal the byte order: the low byte 04 must land at offset 20 and the
    // high byte 01 at offset 23.
    input.Jump = 0x01020304;
    input.Slide = 4;
    input.Wire = 5;
    input.UseSkill = 6;
    input.UseItem = 7;
    unsigned char bytes[sizeof(GameplayInput)];
    std::memcpy(bytes, &input, sizeof bytes);
    float x = 0, y = 0;
    std::memcpy(&x, bytes + 0, 4);
    std::memcpy(&y, bytes + 4, 4);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, 0.5f);
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[12], 1);
    EXPECT_EQ(bytes[16], 2);
    EXPECT_EQ(bytes[20], 0x04) << "little-endian";
    EXPECT_EQ(bytes[23], 0x01);
    EXPECT_EQ(bytes[24], 4);
    EXPECT_EQ(bytes[28], 5);
    EXPECT_EQ(bytes[32], 6);
    EXPECT_EQ(bytes[36], 7);
}

TEST(GameplayInputTest, APressIsNewWhenItsTickPassesThePreviousRecords)
{
    GameplayInput previous;
    previous.ResetActions(10);
    GameplayInput current;
    current.CopyFrom(previous);
    EXPECT_FALSE(current.IsNewerThan(previous));
    struct Case
    {
        GameplayAction action;
        std::int32_t tick;
        bool newer;
    };
    // The presses in previous all stand at tick 10, so 11 and 12 are newer, while an equal 10 and
    // an older 9 are not. AutoRun has no press tick, so even 50 counts for nothing.
    for (const Case& c : {Case{GameplayAction::Jump, 11, true}, Case{GameplayAction::UseItem, 12, true},
                          Case{GameplayAction::Slide, 10, false}, Case{GameplayAction::Wire, 9, false},
                          Case{GameplayAction::AutoRun, 50, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.action));
        GameplayInput next;
        next.CopyFrom(previous);
        next.Press(c.action, c.tick);
        EXPECT_EQ(next.IsNewerThan(previous), c.newer);
        EXPECT_EQ(next.WasPressed(c.action, previous), c.newer);
    }
}

TEST(GameplayInputTest, ResetClearsDirectionAutoRunAndEveryPress)
{
    GameplayInput input;
    input.MoveDirection = Platform::Vector2(1.0f, 0.0f);
    input.AutoRun = true;
    // Sets the ticks to a non-zero value first, so that the zeros read further down can only come
    // from Reset.
    input.ResetActions(33);
    EXPECT_EQ(input.PressTick(GameplayAction::ToggleReady), 33);
    EXPECT_EQ(input.PressTick(GameplayAction::UseSkill), 33);
    input.Reset();
    EXPECT_EQ(input.MoveDirection, Platform::Vector2());
    EXPECT_FALSE(input.AutoRun);
    for (GameplayAction a :
         {GameplayAction::ToggleReady, GameplayAction::SwitchDirection, GameplayAction::Jump,
          GameplayAction::Slide, GameplayAction::Wire, GameplayAction::UseSkill, GameplayAction::UseItem})
    {
        EXPECT_EQ(input.PressTick(a), 0);
    }
    input.Jump = 7;
    EXPECT_EQ(input.ToString(), input.MoveDirection.ToString() + " , 7");
}

} // namespace
} // namespace Vantrel::Engine
