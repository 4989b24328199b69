#pragma once

#include "platform/ui/Font.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine
{

// A font of the content system (labels "font" and "custom_font"): its metrics and the fonts that draw the
// characters it lacks. Its byte form is JSON: { "name": "...", "advanceEm": 0.5, "lineHeightEm": 1.2 }, with
// an optional "file": the TrueType file it is drawn with (a file that is missing is warned about when drawn).
// The platform font it gives reads this asset's fallback table, so a renderer draws a missing character with
// the first fallback whose face has it.
class FontAsset
{
public:
    FontAsset(std::string name, std::shared_ptr<const Platform::Font> font);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Platform::Font>& Font() const { return _font; }

    // Tried in order for characters this font lacks; filled at run time.
    std::vector<std::shared_ptr<FontAsset>> FallbackFontTable;

    static std::shared_ptr<FontAsset> Parse(std::string_view text);

private:
    std::string _name;
    std::shared_ptr<const Platform::Font> _font;
};

} // namespace Vantrel::Engine
