#pragma once

#include "platform/ui/TextRun.h"

#include <vector>

namespace Vantrel::Platform
{

class Font;

// Measures styled text with a font: lines break at "\n" and, with a wrap width above 0, at the last blank
// before the width is exceeded (or anywhere within a word longer than a line).
class TextMetrics
{
public:
    struct Size
    {
        float width = 0.0f;
        float height = 0.0f;
        int lineCount = 0;
    };

    TextMetrics() = delete;

    static Size Measure(const std::vector<TextRun>& runs, const Font& font, float fontSize, float lineSpacing,
                        float wrapWidth);
};

} // namespace Vantrel::Platform
