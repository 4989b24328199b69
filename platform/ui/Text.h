#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextRun.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

class Font;

// A text label. With rich text on (the default) the tags of RichText style it; ParsedText() is the text as
// shown, without the tags. As a layout element it asks for the width of its longest line and the height of
// its lines (wrapped at the rectangle's width when wrapping is on), measured with its font.
class Text : public Cloneable<Text, Graphic>, public ILayoutElement
{
public:
    enum class FontStyle
    {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        BoldAndItalic = 3,
    };
    enum class HorizontalWrapMode
    {
        Wrap = 0,
        Overflow = 1,
    };
    enum class VerticalWrapMode
    {
        Truncate = 0,
        Overflow = 1,
    };

    Text();
    Text(const Text& other);
    ~Text() override;

    const std::string& GetText() const { return _text; }
    // Copies into the text's own buffer: setting texts again and again allocates nothing once it is large
    // enough.
    void SetText(const std::string& text);
    VANTREL_SETTER_FIELD(Text, "text", SetText);
    // The text without its rich-text tags.
    const std::string& ParsedText() const { return _parsed; }
    // The styled runs of the text.
    const std::vector<TextRun>& Runs() const { return _runs; }

    const std::shared_ptr<const Platform::Font>& Font() const { return _font; }
    // Null restores the built-in font.
    void SetFont(std::shared_ptr<const Platform::Font> font);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    VANTREL_SETTER_FIELD(Text, "fontSize", SetFontSize);
    Platform::Text::FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    VANTREL_SETTER_FIELD(Text, "fontStyle", SetFontStyle);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    VANTREL_SETTER_FIELD(Text, "lineSpacing", SetLineSpacing);
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    VANTREL_SETTER_FIELD(Text, "supportRichText", SetSupportRichText);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    VANTREL_SETTER_FIELD(Text, "alignment", SetAlignment);
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VANTREL_SETTER_FIELD(Text, "horizontalOverflow", SetHorizontalOverflow);
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    VANTREL_SETTER_FIELD(Text, "verticalOverflow", SetVerticalOverflow);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

private:
    void Register();
    void Reparse();
    void Changed();

    std::string _text;
    std::string _parsed;
    std::vector<TextRun> _runs;
    std::shared_ptr<const Platform::Font> _font;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1.0f;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
};

} // namespace Vantrel::Platform
