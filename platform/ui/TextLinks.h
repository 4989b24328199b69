#pragma once

#include "platform/engine/math/Vector2.h"

#include <string>

namespace Vantrel::Platform
{

class Camera;
class Text;

// The links of a text label (its <link=id> runs), found where the label lays its characters out.
class TextLinks
{
public:
    TextLinks() = delete;

    // The number of the link whose character lies under the screen point, or -1 (no link there, the point off
    // the label, or the label without a rectangle). The camera is the one that sees the label's canvas, as
    // for RectTransformUtility.
    static int FindLinkAt(const Text& text, const Vector2& screenPoint, const Camera* camera);
    // The id of the text's link number `link`; empty when there is no such link.
    static std::string LinkId(const Text& text, int link);
};

} // namespace Vantrel::Platform
