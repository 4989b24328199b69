/*
 * Holds a label's source text and what is derived from it: the styled runs and the tag-free
 * string. Reparse rebuilds both and must run whenever the text or the rich-text switch changes,
 * before Changed marks the vertices and layout dirty. The preferred sizes are measured from the
 * runs on each call, not cached.
 */
#include "platform/ui/Text.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMetrics.h"

namespace Vantrel::Platform
{

Text::Text() : _font(Font::Default())
{
    SetColor(Color(0.19607843f, 0.19607843f, 0.19607843f, 1.0f));
    Register();
}

Text::Text(const Text& other)
    : Cloneable(other), ILayoutElement(other), _text(other._text), _parsed(other._parsed), _runs(other._runs),
      _font(other._font), _fontSize(other._fontSize), _fontStyle(other._fontStyle),
      _lineSpacing(other._lineSpacing), _richText(other._richText), _alignment(other._alignment),
      _horizontalOverflow(other._horizontalOverflow), _verticalOverflow(other._verticalOverflow)
{
    // Registration belongs to each object, so a copy enters itself in its own rectangle's list of
    // layout elements.
    Register();
}

Text::~Text()
{
    if (RectTransform* rect = GetRectTransform())
    {
        // Without this the rectangle's list would keep a pointer to a destroyed text.
        RectTransformParts::Remove<ILayoutElement>(rect->Parts().layoutElements, this);
    }
}

void Text::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Add<ILayoutElement>(rect->Parts().layoutElements, this, this);
    }
}

void Text::Reparse()
{
    // Most texts hold no tag: they are one plain run, written into the buffers of the last one so that a
    // text set again and again (a scrolled list's rows) allocates nothing once they are large enough. Tagged
    // texts are parsed over the last runs the same way.
    if (!_richText || _text.find('<') == std::string::npos)
    {
        if (_text.empty())
        {
            _runs.clear();
        }
        else
        {
            _runs.resize(1);
            // The string is moved out before the run is reset and put back afterwards: the reset
            // drops any style left by earlier tagged text, while the buffer's capacity survives.
            std::string buffer = std::move(_runs.front().text);
            _runs.front() = TextRun{};
            buffer.assign(_text);
            _runs.front().text = std::move(buffer);
        }
        _parsed.assign(_text);
        return;
    }
    RichText::ParseInto(_text, _richText, _runs);
    _parsed.clear();
    for (const TextRun& run : _runs)
    {
        _parsed += run.text;
    }
}

void Text::Changed()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(const std::string& text)
{
    if (text == _text)
    {
        return;
    }
    _text.assign(text);
    Reparse();
    Changed();
}

void Text::SetFont(std::shared_ptr<const Platform::Font> font)
{
    // Both preferred sizes dereference the font, so null is replaced here.
    _font = font ? std::move(font) : Font::Default();
    Changed();
}

void Text::SetFontSize(int size)
{
    _fontSize = Mathf::Max(0, size);
    Changed();
}

void Text::SetFontStyle(FontStyle style)
{
    _fontStyle = style;
    Changed();
}

void Text::SetLineSpacing(float spacing)
{
    _lineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool value)
{
    if (value == _richText)
    {
        return;
    }
    _richText = value;
    // Reparse reads the switch, so it has to follow the assignment.
    Reparse();
    Changed();
}

void Text::SetAlignment(TextAnchor alignment)
{
    _alignment = alignment;
    // Alignment moves glyphs inside the rectangle but leaves the preferred size alone, so no
    // layout pass is requested.
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode)
{
    _horizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode)
{
    _verticalOverflow = mode;
    Changed();
}

float Text::PreferredWidth() const
{
    return TextMetrics::Measure(_runs, *_font, static_cast<float>(_fontSize), _lineSpacing, 0.0f).width;
}

float Text::PreferredHeight() const
{
    float wrap = 0.0f;
    if (_horizontalOverflow == HorizontalWrapMode::Wrap)
    {
        if (const RectTransform* rect = GetRectTransform())
        {
            // The height depends on the rectangle's current width, so it is only meaningful once
            // that width has been set. With overflow the wrap width stays 0, as in PreferredWidth.
            wrap = rect->Size().x;
        }
    }
    return TextMetrics::Measure(_runs, *_font, static_cast<float>(_fontSize), _lineSpacing, wrap).height;
}

} // namespace Vantrel::Platform
