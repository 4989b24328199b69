#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace Vantrel::Tools::Import
{

// The zip package of an .xlsx workbook, opened read-only. A part is inflated into memory only up to a byte
// limit counted while inflating: the sizes the archive's directory claims are not trusted. Every failure is
// an ImportException naming the workbook and the part.
class XlsxPackage
{
public:
    XlsxPackage(const std::filesystem::path& path, std::size_t maxPartBytes);
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;

    bool Has(const std::string& name) const;
    std::string Read(const std::string& name) const;
    pugi::xml_document Xml(const std::string& name) const;
    const std::string& Path() const { return _path; }

private:
    struct Closer
    {
        void operator()(zip* archive) const;
    };

    std::string _path;
    std::size_t _maxPartBytes;
    std::unique_ptr<zip, Closer> _archive;
};

} // namespace Vantrel::Tools::Import
