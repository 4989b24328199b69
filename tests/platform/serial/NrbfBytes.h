#pragma once

// A small assembler for hand-written stream fixtures: each call appends one field exactly as the format lays
// it out, so a fixture reads like the record layout it stands for.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace Vantrel::Platform::Serial::Testing
{

class NrbfBytes
{
public:
    NrbfBytes& U8(std::uint8_t value)
    {
        _bytes.push_back(value);
        return *this;
    }
    NrbfBytes& U8s(std::initializer_list<std::uint8_t> values)
    {
        _bytes.insert(_bytes.end(), values);
        return *this;
    }
    NrbfBytes& I32(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            _bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    NrbfBytes& F32(float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        return I32(static_cast<std::int32_t>(bits));
    }
    // Length-prefixed text: 7 bits of the length per byte, lowest first, high bit set while more follow.
    NrbfBytes& Str(const std::string& text)
    {
        auto length = static_cast<std::uint32_t>(text.size());
        do
        {
            std::uint8_t byte = length & 0x7F;
            length >>= 7;
            if (length)
                byte |= 0x80;
            _bytes.push_back(byte);
        } while (length);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }
    NrbfBytes& Header(std::int32_t root = 1, std::int32_t header = -1)
    {
        return U8(0).I32(root).I32(header).I32(1).I32(0);
    }
    NrbfBytes& Library(std::int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    NrbfBytes& String(std::int32_t id, const std::string& text) { return U8(6).I32(id).Str(text); }
    NrbfBytes& Ref(std::int32_t id) { return U8(9).I32(id); }
    NrbfBytes& Null() { return U8(10); }
    NrbfBytes& End() { return U8(11); }

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::size_t Size() const { return _bytes.size(); }

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace Vantrel::Platform::Serial::Testing
