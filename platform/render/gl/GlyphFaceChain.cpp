/*
 * Resolves a font and its fallbacks to a list of distinct TrueType faces, then picks a face per
 * character by walking that list in order. Assign rebuilds the list for each font and has to run
 * before FaceFor; the faces are borrowed pointers, not owned here.
 */
#include "platform/render/gl/GlyphFaceChain.h"

#include "platform/render/gl/FontFaceCache.h"
#include "platform/render/gl/TtfFont.h"

#include <algorithm>

namespace Vantrel::Platform
{
namespace
{

const TtfFont* FaceOf(const Font& font, FontFaceCache& faces)
{
    if (const auto* own = dynamic_cast<const TtfFont*>(&font))
    {
        return own;
    }
    return font.FaceFile().empty() ? nullptr : faces.Open(font.FaceFile());
}

} // namespace

void GlyphFaceChain::Assign(const Font& font, const TtfFont* defaultFace, FontFaceCache& faces)
{
    _faces.clear();
    const TtfFont* own = FaceOf(font, faces);
    // False also when the face was opened from the font's own file: only a font that is itself a
    // TtfFont counts.
    _primaryIsOwn = dynamic_cast<const TtfFont*>(&font) != nullptr;
    Add(own != nullptr ? own : defaultFace);
    _fallbacks.clear();
    font.CollectFallbacks(_fallbacks);
    for (const auto& fallback : _fallbacks)
    {
        if (fallback)
        {
            Add(FaceOf(*fallback, faces));
        }
    }
    _fallbacks.clear();
}

void GlyphFaceChain::Add(const TtfFont* face)
{
    // Keeps the first position of a repeated face, so no face is asked twice for the same
    // character.
    if (face != nullptr && std::find(_faces.begin(), _faces.end(), face) == _faces.end())
    {
        _faces.push_back(face);
    }
}

const TtfFont* GlyphFaceChain::FaceFor(char32_t character) const
{
    for (const TtfFont* face : _faces)
    {
        if (face->Provides(character))
        {
            return face;
        }
    }
    return Primary();
}

} // namespace Vantrel::Platform
