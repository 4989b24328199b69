#pragma once

#include "platform/ui/UnicodeCategory.h"

#include <cstddef>
#include <string_view>

namespace Vantrel::Platform
{

// Character properties for texts that users type, from the Unicode character database (ICU). Texts are
// UTF-8; a malformed byte reads as U+FFFD, as in Utf8.
class UnicodeText
{
public:
    UnicodeText() = delete;

    static UnicodeCategory Category(char32_t codePoint);
    // The length of the text in UTF-16 code units: a character beyond the Basic Multilingual Plane counts 2.
    static std::size_t Utf16Length(std::string_view text);
};

} // namespace Vantrel::Platform
