#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Content
{

// An asset loaded as its plain bytes (a thumbnail, a sound, any file).
class ContentBytes
{
public:
    ContentBytes() = default;
    explicit ContentBytes(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::span<const std::uint8_t> Span() const { return _bytes; }
    std::string_view Text() const
    {
        return std::string_view(reinterpret_cast<const char*>(_bytes.data()), _bytes.size());
    }
    std::size_t Size() const { return _bytes.size(); }

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace Vantrel::Platform::Content
