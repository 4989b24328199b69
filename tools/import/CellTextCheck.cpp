/*
 * Rejects cell text that is not valid UTF-8 or holds a control character other than tab, carriage
 * return or line feed, naming the cell in the exception.
 */
#include "tools/import/CellTextCheck.h"

#include "platform/net/Utf8.h"
#include "tools/import/ImportException.h"

#include <cstdio>
#include <string>

namespace Vantrel::Tools::Import
{

void CellTextCheck::Require(std::string_view text, std::string_view sheet, std::int32_t row,
                            std::string_view column)
{
    if (!Platform::Net::Utf8::IsValid(text))
    {
        throw ImportException::At(sheet, row, column, "the cell text is not valid UTF-8");
    }
    for (const char c : text)
    {
        // Where char is signed, the bytes of multi-byte characters are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F)
        {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", byte);
            throw ImportException::At(sheet, row, column,
                                      std::string("the cell text holds the control character ") + code);
        }
    }
}

} // namespace Vantrel::Tools::Import
