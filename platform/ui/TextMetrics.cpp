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
    float lineWidth = 0.0f;
    float widest = 0.0f;
    // Width of the current line up to (and including) its last blank, and after it.
    bool haveBreak = false;
    float afterBreak = 0.0f;
    for (const TextRun& run : runs)
    {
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
                lineWidth = 0.0f;
                haveBreak = false;
                afterBreak = 0.0f;
                continue;
            }
            const float advance = fixed > 0.0f ? fixed : font.Advance(c, fontSize);
            if (wrapWidth > 0.0f && lineWidth > 0.0f && lineWidth + advance > wrapWidth && c != U' ')
            {
                if (haveBreak && afterBreak > 0.0f)
                {
                    widest = Mathf::Max(widest, lineWidth - afterBreak);
                    lineWidth = afterBreak;
                }
                else
                {
                    widest = Mathf::Max(widest, lineWidth);
                    lineWidth = 0.0f;
                }
                ++lines;
                haveBreak = false;
                afterBreak = lineWidth;
            }
            lineWidth += advance;
            if (c == U' ')
            {
                haveBreak = true;
                afterBreak = 0.0f;
            }
            else
            {
                afterBreak += advance;
            }
        }
    }
    if (!any)
    {
        return size;
    }
    widest = Mathf::Max(widest, lineWidth);
    size.width = widest;
    size.lineCount = lines;
    size.height = static_cast<float>(lines) * font.LineHeight(fontSize) * lineSpacing;
    return size;
}

} // namespace Vantrel::Platform
