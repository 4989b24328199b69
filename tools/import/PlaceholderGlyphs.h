#pragma once

#include <array>
#include <cstdint>

namespace Vantrel::Tools::Import
{

// A small block font for the placeholder pictures: the letters A to Z and the digits, 5 pixels wide and 7
// high. Row 0 is the top row; bit 4 of a row is its leftmost pixel.
class PlaceholderGlyphs
{
public:
    static constexpr int kWidth = 5;
    static constexpr int kHeight = 7;
    using Glyph = std::array<std::uint8_t, kHeight>;

    // The glyph of a letter (either case) or digit; any other character gives a filled box.
    static const Glyph& Of(char character);
    static bool Lit(const Glyph& glyph, int column, int row)
    {
        return (glyph[static_cast<std::size_t>(row)] >> (kWidth - 1 - column)) & 1u;
    }
};

} // namespace Vantrel::Tools::Import
