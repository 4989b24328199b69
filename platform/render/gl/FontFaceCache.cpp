/*
 * Looks a font file up by its exact name string and opens it on the first miss; a failure is
 * stored as a null entry, so later calls return null without reopening.
 */
#include "platform/render/gl/FontFaceCache.h"

#include "platform/engine/Debug.h"
#include "platform/render/gl/TtfFont.h"

namespace Vantrel::Platform
{

const TtfFont* FontFaceCache::Open(const std::string& file)
{
    auto it = _faces.find(file);
    if (it == _faces.end())
    {
        std::string error;
        std::shared_ptr<const TtfFont> face = TtfFont::Open(file, error);
        if (!face)
        {
            Debug::LogWarning("Font face " + file + " is not drawn: " + error);
        }
        it = _faces.emplace(file, std::move(face)).first;
    }
    return it->second.get();
}

} // namespace Vantrel::Platform
