#pragma once

#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextRun.h"

#include <vector>

namespace Vantrel::Platform
{

class Font;
class Text;
struct Vector2;

// Places the characters of styled text in a rectangle, with the same line breaks as the UI layer's text
// measure: lines break at "\n" and, when wrapping, at the last blank before the width is exceeded (the blank
// is dropped) or inside a word longer than the line. Units are those of the font size (UI units); y runs
// down from the rectangle's top.
class TextLayout
{
public:
    struct Glyph
    {
        char32_t codePoint = 0;
        // Left edge, from the rectangle's left.
        float x = 0.0f;
        // Top of the glyph's line, from the rectangle's top (downwards).
        float lineTop = 0.0f;
        float advance = 0.0f;
        // The run it belongs to (its colour and style).
        int run = 0;
    };
    struct Settings
    {
        float fontSize = 14.0f;
        float lineSpacing = 1.0f;
        float width = 0.0f;
        float height = 0.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        // Lines that do not fit the height entirely are left out.
        bool truncate = true;
    };
    struct Result
    {
        std::vector<Glyph> glyphs;
        int lineCount = 0;
        float lineHeight = 0.0f;
    };

    TextLayout() = delete;
    // The settings a text label lays itself out with in a rectangle of the size.
    static Settings For(const Text& text, const Vector2& size);
    static Result Lay(const std::vector<TextRun>& runs, const Font& font, const Settings& settings);
};

} // namespace Vantrel::Platform
