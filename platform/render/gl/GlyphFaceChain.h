#pragma once

#include "platform/ui/Font.h"

#include <vector>

namespace Vantrel::Platform
{

class FontFaceCache;
class TtfFont;

// The faces a text's glyphs are drawn with: the font's own face (its TrueType font, the file it names, else
// the renderer's default face), then the faces of its fallback fonts in their order. Each character is
// drawn with the first face that has it. Reused from text to text, so it keeps its storage.
class GlyphFaceChain
{
public:
    void Assign(const Font& font, const TtfFont* defaultFace, FontFaceCache& faces);

    // The face the character is drawn with; the primary face for a character no face has (null without
    // any face).
    const TtfFont* FaceFor(char32_t character) const;
    const TtfFont* Primary() const { return _faces.empty() ? nullptr : _faces.front(); }
    // Whether the primary face is the font itself rather than a stand-in with other metrics.
    bool PrimaryIsOwn() const { return _primaryIsOwn; }
    std::size_t Size() const { return _faces.size(); }

private:
    void Add(const TtfFont* face);

    std::vector<const TtfFont*> _faces;
    Font::Fallbacks _fallbacks;
    bool _primaryIsOwn = false;
};

} // namespace Vantrel::Platform
