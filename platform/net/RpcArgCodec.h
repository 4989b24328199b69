#pragma once

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/Utf8.h"
#include "platform/net/WordCodec.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{

// How remote procedure call arguments travel: texts as UTF-8 with a byte count, counted arrays
// (std::vector) as an element count followed by the elements, optional values as a presence byte followed by
// the value, and everything else (integers, booleans, enums, floats as stored, records) in its word layout.
// Reading refuses texts longer than kMaxTextBytes or not valid UTF-8, arrays longer than kMaxArrayLength
// and words that are no valid value (an out-of-range enum, a bool other than 0 or 1).
template <class T> struct RpcArgCodec
{
    static_assert(WordEncodable<T>, "unsupported remote procedure call argument type");

    static void Write(ByteWriter& writer, const T& value)
    {
        std::array<std::uint32_t, WordCodec<T>::kWords> words{};
        WordCodec<T>::Write(value, words.data());
        writer.WriteWords(words);
    }
    static bool Read(ByteReader& reader, T& value)
    {
        std::array<std::uint32_t, WordCodec<T>::kWords> words{};
        if (!reader.ReadWords(words) || !WordCodec<T>::Validate(words.data()))
        {
            return reader.Fail();
        }
        value = WordCodec<T>::Read(words.data());
        return true;
    }
};

inline constexpr std::size_t kMaxTextBytes = 16 * 1024;
inline constexpr std::size_t kMaxArrayLength = 1024;

template <> struct RpcArgCodec<std::string>
{
    static void Write(ByteWriter& writer, const std::string& value)
    {
        writer.WriteString(value.size() <= kMaxTextBytes ? std::string_view(value)
                                                         : std::string_view(value).substr(0, kMaxTextBytes));
    }
    static bool Read(ByteReader& reader, std::string& value)
    {
        if (!reader.ReadString(value, kMaxTextBytes) || !Utf8::IsValid(value))
        {
            return reader.Fail();
        }
        return true;
    }
};

template <class T> struct RpcArgCodec<std::vector<T>>
{
    static void Write(ByteWriter& writer, const std::vector<T>& value)
    {
        const std::size_t count = value.size() < kMaxArrayLength ? value.size() : kMaxArrayLength;
        writer.WriteVarU32(static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i)
        {
            RpcArgCodec<T>::Write(writer, value[i]);
        }
    }
    static bool Read(ByteReader& reader, std::vector<T>& value)
    {
        value.clear();
        std::uint32_t count = 0;
        if (!reader.ReadVarU32(count) || count > kMaxArrayLength || count > reader.Remaining())
        {
            return reader.Fail();
        }
        value.resize(count);
        for (auto& element : value)
        {
            if (!RpcArgCodec<T>::Read(reader, element))
            {
                return false;
            }
        }
        return true;
    }
};

template <class T> struct RpcArgCodec<std::optional<T>>
{
    static void Write(ByteWriter& writer, const std::optional<T>& value)
    {
        writer.WriteU8(value.has_value() ? 1 : 0);
        if (value)
        {
            RpcArgCodec<T>::Write(writer, *value);
        }
    }
    static bool Read(ByteReader& reader, std::optional<T>& value)
    {
        value.reset();
        std::uint8_t present = 0;
        if (!reader.ReadU8(present) || present > 1)
        {
            return reader.Fail();
        }
        if (present == 1)
        {
            T element{};
            if (!RpcArgCodec<T>::Read(reader, element))
            {
                return false;
            }
            value = std::move(element);
        }
        return true;
    }
};

} // namespace Vantrel::Platform::Net
