/*
 * Walks the characters of the runs once, adding up advances and counting lines, without storing
 * any line. The width state carries over from run to run, so a word whose style changes halfway
 * still wraps as one word. The result is the widest line and the height of the lines counted.
 */
#include "platform/ui/TextMetrics.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace Vantrel::Platform
{

TextMetrics::Size TextMetrics::Measure(const std::vector<TextRun>& runs, const Font& font, float fontSize,
                                       float lineSpacing, float wrapWidth)
{
    Size size;
    bool any = false;
    int lines = 1;
    float widest = 0.0f;
    float lineWidth = 0.0f;
    // Blanks at the end of the line, the word being written, and the line's width up to the last word before
    // the last blank (where a wrap would break it).
    float trailingBlanks = 0.0f;
    float wordWidth = 0.0f;
    float widthAtBreak = 0.0f;
    bool haveBreak = false;
    for (const TextRun& run : runs)
    {
        // A monospace run replaces the font's advance for all its characters, blanks included.
        const float fixed = run.MonospaceAdvance(fontSize);
        std::size_t position = 0;
        char32_t c = 0;
        while (Utf8::Next(run.text, position, c))
        {
            any = true;
            if (c == U'\n')
            {
                widest = Mathf::Max(widest, lineWidth);
                ++lines;
                lineWidth = trailingBlanks = wordWidth = widthAtBreak = 0.0f;
                haveBreak = false;
                continue;
            }
            const float advance = fixed > 0.0f ? fixed : font.Advance(c, fontSize);
            if (c == U' ')
            {
                // Only the first blank of a group records the break width, so the whole group is
                // left out of a wrapped line.
                if (trailingBlanks == 0.0f)
                {
                    widthAtBreak = lineWidth;
                }
                lineWidth += advance;
                trailingBlanks += advance;
                wordWidth = 0.0f;
                haveBreak = true;
                continue;
            }
            // Blanks never get here, so they cannot start a new line themselves. The test for a
            // width above 0 lets a character wider than the wrap width stand alone on its line
            // instead of wrapping forever down empty lines.
            if (wrapWidth > 0.0f && lineWidth > 0.0f && lineWidth + advance > wrapWidth)
            {
                ++lines;
                if (haveBreak)
                {
                    // The word moves down to the new line.
                    widest = Mathf::Max(widest, widthAtBreak);
                    // With advances of 10 and a wrap width of 50, "ab cde" breaks at the "e": the
                    // first line counts 20, "cd" moves down with 20, and the "e" below makes it
                    // 30.
                    lineWidth = wordWidth;
                }
                else
                {
                    widest = Mathf::Max(widest, lineWidth - trailingBlanks);
                    lineWidth = 0.0f;
                    wordWidth = 0.0f;
                }
                haveBreak = false;
                widthAtBreak = 0.0f;
            }
            lineWidth += advance;
            wordWidth += advance;
            trailingBlanks = 0.0f;
        }
    }
    // Text without characters measures 0 lines and no height, although the count starts at 1. A
    // lone "\n" measures 2 lines.
    if (!any)
    {
        return size;
    }
    // The last line has no break after it, so it is compared here; blanks at its end count towards
    // the width.
    widest = Mathf::Max(widest, lineWidth);
    size.width = widest;
    size.lineCount = lines;
    size.height = static_cast<float>(lines) * font.LineHeight(fontSize) * lineSpacing;
    return size;
}

} // namespace Vantrel::Platform
