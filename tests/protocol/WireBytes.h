#pragma once

#include <initializer_list>
#include <string>

namespace Vantrel::Tests
{

// Bytes written as numbers, the way wire examples read.
inline std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
    {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// The ten-byte varint of -1.
inline std::string MinusOneVarint()
{
    return std::string(9, static_cast<char>(0xFF)) + std::string(1, '\x01');
}

} // namespace Vantrel::Tests
