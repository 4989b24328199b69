/*
 * Opens an .xlsx workbook as a zip archive through libzip and hands out its parts by name. The
 * constructor opens the archive once, and the other methods share that handle: Xml parses what
 * Read returns, and Read first asks Has. Failures become an ImportException that names the
 * workbook.
 */
#include "tools/import/XlsxPackage.h"

#include "tools/import/ImportException.h"

#include <zip.h>

#include <algorithm>

namespace Vantrel::Tools::Import
{

namespace
{

// Lets unique_ptr close the part on every way out of Read, the throwing ones included.
struct ZipFileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

void XlsxPackage::Closer::operator()(zip* archive) const
{
    // Releases the archive without writing anything back, which fits one opened read-only.
    zip_discard(archive);
}

XlsxPackage::XlsxPackage(const std::filesystem::path& path, std::size_t maxPartBytes)
    : _path(path.string()), _maxPartBytes(maxPartBytes)
{
    int error = 0;
    _archive.reset(zip_open(_path.c_str(), ZIP_RDONLY, &error));
    if (!_archive)
    {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, error);
        // The text from zip_error_strerror belongs to zipError, so it must be copied into the
        // message before zip_error_fini.
        std::string message = "Cannot open the workbook " + _path + ": " + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        throw ImportException(message);
    }
}

XlsxPackage::~XlsxPackage() = default;

bool XlsxPackage::Has(const std::string& name) const
{
    return zip_name_locate(_archive.get(), name.c_str(), 0) >= 0;
}

std::string XlsxPackage::Read(const std::string& name) const
{
    if (!Has(name))
    {
        throw ImportException("The workbook " + _path + " has no part " + name);
    }
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(_archive.get(), name.c_str(), 0));
    if (!file)
    {
        throw ImportException("Cannot read the part " + name + " of the workbook " + _path);
    }
    std::string content;
    char buffer[64 * 1024];
    while (true)
    {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0)
        {
            throw ImportException("Cannot read the part " + name + " of the workbook " + _path + ": " +
                                  zip_file_strerror(file.get()));
        }
        if (got == 0)
        {
            return content;
        }
        // Checked before appending, so content never exceeds the limit and the subtraction cannot
        // wrap. With a limit of 100 and 60 bytes held, 40 more pass and 41 are refused.
        if (static_cast<std::size_t>(got) > _maxPartBytes - content.size())
        {
            throw ImportException("The part " + name + " of the workbook " + _path + " inflates past " +
                                  std::to_string(_maxPartBytes) + " bytes, the limit of a part");
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

pugi::xml_document XlsxPackage::Xml(const std::string& name) const
{
    const std::string content = Read(name);
    pugi::xml_document document;
    // load_buffer parses a copy of its own, so the document stays valid after content is gone.
    const pugi::xml_parse_result result = document.load_buffer(content.data(), content.size());
    if (!result)
    {
        throw ImportException("The part " + name + " of the workbook " + _path + " is not valid XML (" +
                              result.description() + " at byte " + std::to_string(result.offset) + ")");
    }
    return document;
}

} // namespace Vantrel::Tools::Import
