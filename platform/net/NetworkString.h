#pragma once

#include "platform/net/Utf8.h"
#include "platform/net/WordCodec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Net
{

// A text of at most N code points, as networked state holds it: one word with the length followed by N
// words of one code point each (N + 1 words). A longer text is cut to N code points when it is stored.
template <std::size_t N> class NetworkString
{
public:
    static constexpr std::size_t kCapacity = N;

    NetworkString() = default;
    NetworkString(std::string_view utf8) { Assign(utf8); }
    NetworkString(const char* utf8) { Assign(utf8 == nullptr ? std::string_view() : std::string_view(utf8)); }
    NetworkString(const std::string& utf8) { Assign(utf8); }

    std::size_t Length() const { return _length; }
    bool Empty() const { return _length == 0; }
    static constexpr std::size_t Capacity() { return N; }
    char32_t At(std::size_t index) const { return index < _length ? _chars[index] : U'\0'; }

    std::string ToString() const { return Utf8::Encode(std::u32string_view(_chars.data(), _length)); }
    operator std::string() const { return ToString(); }

    bool operator==(const NetworkString& other) const
    {
        return _length == other._length && std::u32string_view(_chars.data(), _length) ==
                                               std::u32string_view(other._chars.data(), other._length);
    }
    bool operator==(std::string_view utf8) const { return *this == NetworkString(utf8); }

private:
    template <class, class> friend struct WordCodec;

    void Assign(std::string_view utf8)
    {
        const std::u32string decoded = Utf8::Decode(utf8, N);
        _chars.fill(U'\0');
        _length = static_cast<std::uint32_t>(decoded.size());
        for (std::size_t i = 0; i < decoded.size(); ++i)
        {
            _chars[i] = decoded[i];
        }
    }

    std::uint32_t _length = 0;
    std::array<char32_t, N> _chars{};
};

template <std::size_t N> struct WordCodec<NetworkString<N>>
{
    static constexpr std::size_t kWords = N + 1;
    static void Write(const NetworkString<N>& value, std::uint32_t* words)
    {
        words[0] = value._length;
        for (std::size_t i = 0; i < N; ++i)
        {
            words[1 + i] = i < value._length ? static_cast<std::uint32_t>(value._chars[i]) : 0u;
        }
    }
    static NetworkString<N> Read(const std::uint32_t* words)
    {
        NetworkString<N> value;
        value._length = words[0] <= N ? words[0] : static_cast<std::uint32_t>(N);
        for (std::size_t i = 0; i < value._length; ++i)
        {
            value._chars[i] =
                Utf8::IsScalarValue(words[1 + i]) ? static_cast<char32_t>(words[1 + i]) : U'\uFFFD';
        }
        return value;
    }
    // The length fits the capacity, every used word is a Unicode scalar value and the unused words are 0.
    static bool Validate(const std::uint32_t* words)
    {
        if (words[0] > N)
        {
            return false;
        }
        for (std::size_t i = 0; i < N; ++i)
        {
            const std::uint32_t cp = words[1 + i];
            if (i < words[0] ? !Utf8::IsScalarValue(cp) : cp != 0)
            {
                return false;
            }
        }
        return true;
    }
};

} // namespace Vantrel::Platform::Net
