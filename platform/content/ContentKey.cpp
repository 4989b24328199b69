/*
 * Turns a key into text; the number 42 and the text "42" look alike.
 */
#include "platform/content/ContentKey.h"

namespace Vantrel::Platform::Content
{

std::string ContentKey::ToString() const
{
    if (const std::string* text = Text())
    {
        return *text;
    }
    return std::to_string(*Number());
}

} // namespace Vantrel::Platform::Content
