#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace Vantrel::Platform
{

class TtfFont;

// The TrueType faces the renderer has opened, by file. A file that does not open is warned about once and
// gives no face from then on; drawing goes on without it. Main thread only.
class FontFaceCache
{
public:
    // The face of the file, or null when it cannot be opened.
    const TtfFont* Open(const std::string& file);
    std::size_t Size() const { return _faces.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const TtfFont>> _faces;
};

} // namespace Vantrel::Platform
