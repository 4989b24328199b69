/*
 * Checks that the cursor shape belongs to the display that is current, by nesting two displays and
 * reading the shape as each one comes and goes.
 */
#include "platform/render/Display.h"
#include "platform/render/PointerCursor.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

TEST(PointerCursorTest, TheShapeIsKeptOnTheCurrentDisplayAndNothingWithoutOne)
{
    EXPECT_EQ(PointerCursor::Current(), CursorShape::Default);
    PointerCursor::Set(CursorShape::Hand); // no display: nothing to keep it
    EXPECT_EQ(PointerCursor::Current(), CursorShape::Default);
    {
        Display outer;
        PointerCursor::Set(CursorShape::Crosshair);
        EXPECT_EQ(outer.Cursor(), CursorShape::Crosshair);
        {
            // Becomes the current display on construction and hands back to the outer one when its
            // scope ends, so the scopes must nest.
            Display inner;
            EXPECT_EQ(PointerCursor::Current(), CursorShape::Default)
                << "a new display starts with the arrow";
            PointerCursor::Set(CursorShape::Move);
        }
        EXPECT_EQ(PointerCursor::Current(), CursorShape::Crosshair) << "the outer display keeps its own";
    }
    EXPECT_EQ(PointerCursor::Current(), CursorShape::Default);
}

} // namespace
} // namespace Vantrel::Platform
