/*
 * Computes text metrics by scaling per-em values with the font size, choosing the cell count by
 * character.
 */
#include "platform/ui/Font.h"

#include <unicode/uchar.h>

namespace Vantrel::Platform
{

Font::Font(std::string name, float advanceEm, float lineHeightEm)
    : _name(std::move(name)), _advanceEm(advanceEm), _lineHeightEm(lineHeightEm)
{
}

float Font::Advance(char32_t character, float fontSize) const
{
    // Line breaks take no width.
    if (character == U'\n' || character == U'\r')
    {
        return 0.0f;
    }
    if (character == U'\t')
    {
        return 4.0f * _advanceEm * fontSize;
    }
    // Wide characters (Hangul, kana, ideographs, full-width forms) take two cells, as their faces draw them.
    const auto width = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH));
    // With an advance of 0.5 em at size 20, a Latin letter is 10 wide, a Hangul syllable 20 and a
    // tab 40.
    if (width == U_EA_WIDE || width == U_EA_FULLWIDTH)
    {
        return 2.0f * _advanceEm * fontSize;
    }
    return _advanceEm * fontSize;
}

float Font::LineHeight(float fontSize) const
{
    return _lineHeightEm * fontSize;
}

void Font::CollectFallbacks(Fallbacks& fonts) const
{
    // Calling an empty std::function throws, so a font without a source adds nothing.
    if (_fallbacks)
    {
        _fallbacks(fonts);
    }
}

std::shared_ptr<const Font> Font::Default()
{
    static const std::shared_ptr<const Font> font = std::make_shared<const Font>("Default");
    return font;
}

} // namespace Vantrel::Platform
