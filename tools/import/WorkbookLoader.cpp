/*
 * Collects the sheets of all sources into one list, in the order the sources are given. Load hands
 * each source to LoadSource, which picks the reader by what the path is and by its extension, and
 * appends to the shared list. An ImportException passes through InFile on its way out, so its
 * message ends up naming the file or source at fault.
 */
#include "tools/import/WorkbookLoader.h"

#include "tools/import/CsvReader.h"
#include "tools/import/ImportException.h"
#include "tools/import/XlsxReader.h"

#include <algorithm>

namespace Vantrel::Tools::Import
{

namespace
{

// The extension must be passed in lower case with its dot. Only A to Z are lowered, independent of
// the locale, so "Heroes.CSV" matches ".csv".
bool HasExtension(const std::filesystem::path& path, std::string_view extension)
{
    std::string actual = path.extension().string();
    std::transform(actual.begin(), actual.end(), actual.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return actual == extension;
}

void LoadSource(const std::filesystem::path& source, std::vector<Sheet>& sheets)
{
    std::error_code error;
    if (std::filesystem::is_directory(source, error))
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(source, error))
        {
            if (entry.is_regular_file() && HasExtension(entry.path(), ".csv"))
            {
                files.push_back(entry.path());
            }
        }
        if (error)
        {
            throw ImportException("Cannot list the folder " + source.string() + ": " + error.message());
        }
        // A directory iterator gives no fixed order, so sorting keeps the sheet order the same
        // from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
        {
            try
            {
                sheets.push_back(CsvReader::ReadFile(file));
            }
            catch (const ImportException& failure)
            {
                // Names the single file. Load calls InFile again with the folder, but the file's
                // path already contains it, so nothing is added twice.
                throw ImportException::InFile(failure, file.string());
            }
        }
    }
    else if (!std::filesystem::is_regular_file(source, error))
    {
        throw ImportException(std::filesystem::exists(source, error)
                                  ? "Not a regular file: " + source.string()
                                  : "File not found: " + source.string());
    }
    else if (HasExtension(source, ".xlsx"))
    {
        for (Sheet& sheet : XlsxReader::ReadFile(source))
        {
            sheets.push_back(std::move(sheet));
        }
    }
    else if (HasExtension(source, ".csv"))
    {
        sheets.push_back(CsvReader::ReadFile(source));
    }
    else
    {
        throw ImportException("Not a workbook (.xlsx), a sheet (.csv) or a folder of sheets: " +
                              source.string());
    }
}

} // namespace

std::vector<Sheet> WorkbookLoader::Load(const std::vector<std::filesystem::path>& sources)
{
    std::vector<Sheet> sheets;
    for (const std::filesystem::path& source : sources)
    {
        try
        {
            LoadSource(source, sheets);
        }
        catch (const ImportException& failure)
        {
            throw ImportException::InFile(failure, source.string());
        }
        catch (const std::bad_alloc&)
        {
            // Translated here because this is where the one source being read is still known.
            throw ImportException("Reading " + source.string() + " needs more memory than the machine has");
        }
    }
    return sheets;
}

} // namespace Vantrel::Tools::Import
