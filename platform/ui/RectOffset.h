/*
 * Holds four integer insets, zero unless given, with their sums per axis. Nothing is clamped, so
 * negative values pass through.
 */
#pragma once

namespace Vantrel::Platform
{

// Insets of a rectangle, in UI units.
struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int left_, int right_, int top_, int bottom_)
        : left(left_), right(right_), top(top_), bottom(bottom_)
    {
    }
    // Left 5 and right 7 take 12 from a width.
    constexpr int Horizontal() const { return left + right; }
    constexpr int Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset& other) const = default;
};

} // namespace Vantrel::Platform
