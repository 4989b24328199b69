/*
 * Finds the link under a screen point by laying the label out again and testing the point against
 * each character's box. The number FindLinkAt returns can go straight into LinkId, which gives an
 * empty id for a miss.
 */
#include "platform/ui/TextLinks.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace Vantrel::Platform
{

int TextLinks::FindLinkAt(const Text& text, const Vector2& screenPoint, const Camera* camera)
{
    const RectTransform* rect = text.GetRectTransform();
    if (rect == nullptr || text.Font() == nullptr)
    {
        return -1;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local))
    {
        return -1;
    }
    const Rect area = rect->Rect();
    const Vector2 size = area.Size();
    if (size.x <= 0.0f || size.y <= 0.0f)
    {
        return -1;
    }
    // The layout's x runs right from the rectangle's left, its y down from the top.
    const float x = local.x - area.XMin();
    const float y = area.YMax() - local.y;
    const std::vector<TextRun>& runs = text.Runs();
    const TextLayout::Result layout = TextLayout::Lay(runs, *text.Font(), TextLayout::For(text, size));
    for (const TextLayout::Glyph& glyph : layout.glyphs)
    {
        // Half-open ranges keep neighbours apart: a glyph at 10 with advance 8 takes 10 up to, not
        // including, 18.
        if (x >= glyph.x && x < glyph.x + glyph.advance && y >= glyph.lineTop &&
            y < glyph.lineTop + layout.lineHeight)
        {
            // The index fits because these same runs were laid out. Plain text holds -1, which is
            // also the result for a miss.
            return runs[static_cast<std::size_t>(glyph.run)].link;
        }
    }
    return -1;
}

std::string TextLinks::LinkId(const Text& text, int link)
{
    if (link < 0)
    {
        return {};
    }
    // Several runs may share a link number, for instance when part of the link is bold; the first
    // one answers.
    for (const TextRun& run : text.Runs())
    {
        if (run.link == link)
        {
            return run.linkId;
        }
    }
    return {};
}

} // namespace Vantrel::Platform
