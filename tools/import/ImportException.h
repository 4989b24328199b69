#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel::Tools::Import
{

// A workbook, sheet, row or cell that the import cannot take. The message names the sheet, and the row and
// column where there is one, in the form the column maps use: Sheet "Heroes", row 4, column "order": ...
class ImportException : public std::runtime_error
{
public:
    explicit ImportException(const std::string& message) : std::runtime_error(message) {}

    static ImportException At(std::string_view sheet, int32_t row, std::string_view column,
                              std::string_view what)
    {
        std::string message = "Sheet \"";
        message.append(sheet);
        message += "\", row " + std::to_string(row) + ", column \"";
        message.append(column);
        message += "\": ";
        message.append(what);
        return ImportException(message);
    }

    static ImportException AtRow(std::string_view sheet, int32_t row, std::string_view what)
    {
        std::string message = "Sheet \"";
        message.append(sheet);
        message += "\", row " + std::to_string(row) + ": ";
        message.append(what);
        return ImportException(message);
    }

    // The same refusal with the file it came from, unless the message names it already.
    static ImportException InFile(const ImportException& error, std::string_view file)
    {
        const std::string_view message = error.what();
        if (file.empty() || message.find(file) != std::string_view::npos)
        {
            return error;
        }
        std::string text(message);
        text += " (in ";
        text.append(file);
        text += ")";
        return ImportException(text);
    }

    static ImportException OfSheet(std::string_view sheet, std::string_view what)
    {
        std::string message = "Sheet \"";
        message.append(sheet);
        message += "\": ";
        message.append(what);
        return ImportException(message);
    }
};

} // namespace Vantrel::Tools::Import
