/*
 * Turns styled runs into positioned glyphs in two passes. The first decodes the characters and
 * gathers them into lines, breaking at newlines and, with wrapping on, at the width limit. The
 * second decides how many lines fit, then places them by the alignment, with y growing downwards
 * from the top. For gathers the settings from a Text and a size.
 */
#include "platform/ui/TextLayout.h"

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{

struct Item
{
    char32_t c;
    float advance;
    int run;
};

using Line = std::vector<Item>;

// Counts trailing blanks too, unlike VisibleWidth, since during wrapping a word may still follow
// them.
float Width(const Line& line)
{
    float width = 0.0f;
    for (const Item& item : line)
    {
        width += item.advance;
    }
    return width;
}

// The line without its trailing blanks.
float VisibleWidth(const Line& line)
{
    std::size_t end = line.size();
    while (end > 0 && line[end - 1].c == U' ')
    {
        --end;
    }
    float width = 0.0f;
    for (std::size_t i = 0; i < end; ++i)
    {
        width += line[i].advance;
    }
    return width;
}

} // namespace

TextLayout::Result TextLayout::Lay(const std::vector<TextRun>& runs, const Font& font,
                                   const Settings& settings)
{
    Result result;
    result.lineHeight = font.LineHeight(settings.fontSize) * settings.lineSpacing;
    const float wrapWidth = settings.wrap ? settings.width : 0.0f;

    // There is at least one line from the start, so lines.back() is valid for the first character.
    std::vector<Line> lines(1);
    bool any = false;
    for (std::size_t r = 0; r < runs.size(); ++r)
    {
        const TextRun& run = runs[r];
        const float fixed = run.MonospaceAdvance(settings.fontSize);
        std::size_t position = 0;
        char32_t c = 0;
        while (Utf8::Next(run.text, position, c))
        {
            any = true;
            if (c == U'\n')
            {
                lines.emplace_back();
                continue;
            }
            const Item item{c, fixed > 0.0f ? fixed : font.Advance(c, settings.fontSize),
                            static_cast<int>(r)};
            Line& line = lines.back();
            // A blank never causes a break and may hang past the edge. An empty line accepts any
            // character, so one wider than the limit still gets placed.
            if (c != U' ' && wrapWidth > 0.0f && !line.empty() && Width(line) + item.advance > wrapWidth)
            {
                // Break at the last blank when the line has one: the word after it moves down.
                std::size_t lastBlank = line.size();
                for (std::size_t i = line.size(); i > 0; --i)
                {
                    if (line[i - 1].c == U' ')
                    {
                        lastBlank = i - 1;
                        break;
                    }
                }
                Line next;
                if (lastBlank < line.size())
                {
                    // With a limit of 50 and 10 per character, the e of "ab cde" would reach 60:
                    // "cd" moves down, "ab" stays without its blank, and e then joins "cd". A line
                    // without blanks stays whole, and the character starts the next one.
                    next.assign(line.begin() + static_cast<std::ptrdiff_t>(lastBlank) + 1, line.end());
                    std::size_t cut = lastBlank;
                    while (cut > 0 && line[cut - 1].c == U' ')
                    {
                        --cut;
                    }
                    line.resize(cut);
                }
                lines.push_back(std::move(next));
            }
            // The line is looked up again because push_back may have moved the lines and left the
            // earlier reference dangling.
            lines.back().push_back(item);
        }
    }
    if (!any)
    {
        return result;
    }

    int visible = static_cast<int>(lines.size());
    if (settings.truncate && result.lineHeight > 0.0f)
    {
        // The small addition keeps a height that is an exact multiple from losing a line to float
        // rounding. A height of 50 with lines of 20 shows 2.
        const int fit = static_cast<int>(settings.height / result.lineHeight + 1e-4f);
        visible = std::clamp(fit, 0, visible);
    }
    result.lineCount = visible;
    const float total = result.lineHeight * static_cast<float>(visible);
    const int anchor = static_cast<int>(settings.alignment);
    const int column = anchor % 3; // 0 left, 1 centre, 2 right
    const int row = anchor / 3;    // 0 upper, 1 middle, 2 lower
    // In the middle row, a height of 100 and a total of 40 give a top of 30; untruncated text
    // taller than the rectangle gets a negative top and overhangs both edges equally.
    const float top = row == 0 ? 0.0f : row == 1 ? (settings.height - total) * 0.5f : settings.height - total;

    for (int l = 0; l < visible; ++l)
    {
        const Line& line = lines[static_cast<std::size_t>(l)];
        // Trailing blanks do not shift centred or right-aligned text, though they still get glyphs
        // below.
        const float width = VisibleWidth(line);
        float x = column == 0 ? 0.0f : column == 1 ? (settings.width - width) * 0.5f : settings.width - width;
        const float lineTop = top + result.lineHeight * static_cast<float>(l);
        for (const Item& item : line)
        {
            result.glyphs.push_back(Glyph{item.c, x, lineTop, item.advance, item.run});
            x += item.advance;
        }
    }
    return result;
}

TextLayout::Settings TextLayout::For(const Text& text, const Vector2& size)
{
    Settings settings;
    settings.fontSize = static_cast<float>(text.FontSize());
    settings.lineSpacing = text.LineSpacing();
    settings.width = size.x;
    settings.height = size.y;
    settings.alignment = text.Alignment();
    settings.wrap = text.HorizontalOverflow() == Text::HorizontalWrapMode::Wrap;
    settings.truncate = text.VerticalOverflow() == Text::VerticalWrapMode::Truncate;
    return settings;
}

} // namespace Vantrel::Platform
