#pragma once

// Writes .xlsx packages for the reader tests by hand: each part stored or deflated as given, so that a test
// can hold parts whose inflated size is far larger than the file (the deflate data are built by the test).

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vantrel::Tools::Import::Testing
{

struct XlsxArchivePart
{
    std::string Name;
    std::string Data;               // as written into the archive
    std::uint64_t InflatedSize = 0; // for deflated parts; stored parts use Data.size()
    std::uint32_t Crc = 0;          // for deflated parts
    bool Deflated = false;

    static XlsxArchivePart Stored(std::string name, std::string data)
    {
        XlsxArchivePart part{std::move(name), std::move(data)};
        part.InflatedSize = part.Data.size();
        part.Crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(part.Data.data()), static_cast<uInt>(part.Data.size())));
        return part;
    }
};

class XlsxArchive
{
public:
    static void Write(const std::filesystem::path& path, const std::vector<XlsxArchivePart>& parts)
    {
        std::string out;
        std::string directory;
        for (const XlsxArchivePart& part : parts)
        {
            const auto offset = static_cast<std::uint32_t>(out.size());
            Header(out, 0x04034b50, part, false, 0);
            out += part.Data;
            Header(directory, 0x02014b50, part, true, offset);
        }
        const auto directoryOffset = static_cast<std::uint32_t>(out.size());
        out += directory;
        U32(out, 0x06054b50);
        U16(out, 0);
        U16(out, 0);
        U16(out, static_cast<std::uint16_t>(parts.size()));
        U16(out, static_cast<std::uint16_t>(parts.size()));
        U32(out, static_cast<std::uint32_t>(directory.size()));
        U32(out, directoryOffset);
        U16(out, 0);
        std::ofstream(path, std::ios::binary) << out;
    }

private:
    static void U16(std::string& out, std::uint16_t v)
    {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    }
    static void U32(std::string& out, std::uint32_t v)
    {
        U16(out, static_cast<std::uint16_t>(v & 0xFFFF));
        U16(out, static_cast<std::uint16_t>(v >> 16));
    }
    static void Header(std::string& out, std::uint32_t signature, const XlsxArchivePart& part, bool central,
                       std::uint32_t offset)
    {
        U32(out, signature);
        if (central)
        {
            U16(out, 20); // made by
        }
        U16(out, 20); // needed
        U16(out, 0);  // flags
        U16(out, part.Deflated ? 8 : 0);
        U16(out, 0);    // time
        U16(out, 0x21); // date
        U32(out, part.Crc);
        U32(out, static_cast<std::uint32_t>(part.Data.size()));
        U32(out, static_cast<std::uint32_t>(part.InflatedSize));
        U16(out, static_cast<std::uint16_t>(part.Name.size()));
        U16(out, 0); // extra
        if (central)
        {
            U16(out, 0); // comment
            U16(out, 0); // disk
            U16(out, 0); // internal attributes
            U32(out, 0); // external attributes
            U32(out, offset);
        }
        out += part.Name;
    }
};

} // namespace Vantrel::Tools::Import::Testing
