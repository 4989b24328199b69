#pragma once

#include "platform/net/NetworkPropertyBase.h"
#include "platform/net/WordCodec.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Vantrel::Platform::Net
{

// A networked fixed array of N elements, each in the element's property layout, one after the other:
//   NetworkArray<DeckItemNetworkStruct, 6> DeckItems{this, "DeckItems"};
// Reading an element gives a copy; writing sets it in place. Indexes outside [0, N) throw std::out_of_range.
// The change callback takes nothing or the previous elements.
template <class T, std::size_t N, class Codec = PropertyCodec<T>>
class NetworkArray final : public NetworkPropertyBase
{
public:
    static constexpr std::size_t kElementWords = Codec::kWords;
    static constexpr std::size_t kWords = N * kElementWords;

    NetworkArray(NetworkBehaviour* owner, const char* name) : NetworkPropertyBase(owner, name, kWords) {}
    template <class Behaviour>
    NetworkArray(Behaviour* owner, const char* name, void (Behaviour::*onChanged)())
        : NetworkPropertyBase(owner, name, kWords)
    {
        SetChangeCallback([onChanged](NetworkBehaviour& o, const std::uint32_t*)
                          { (static_cast<Behaviour&>(o).*onChanged)(); });
    }
    template <class Behaviour>
    NetworkArray(Behaviour* owner, const char* name, void (Behaviour::*onChanged)(const std::array<T, N>&))
        : NetworkPropertyBase(owner, name, kWords)
    {
        SetChangeCallback([onChanged](NetworkBehaviour& o, const std::uint32_t* previous)
                          { (static_cast<Behaviour&>(o).*onChanged)(Decode(previous)); });
    }
    NetworkArray(const NetworkArray&) = default;
    NetworkArray& operator=(const NetworkArray& other)
    {
        for (std::size_t i = 0; i < N; ++i)
        {
            Set(i, other.Get(i));
        }
        return *this;
    }

    static constexpr std::size_t Length() { return N; }
    T Get(std::size_t index) const { return Codec::Read(Words() + Offset(index)); }
    void Set(std::size_t index, const T& value) { Codec::Write(value, Words() + Offset(index)); }
    T operator[](std::size_t index) const { return Get(index); }

    // Copies the first min(N, values.size()) values into the first elements; later elements keep theirs.
    void CopyFrom(std::span<const T> values)
    {
        for (std::size_t i = 0; i < N && i < values.size(); ++i)
        {
            Set(i, values[i]);
        }
    }
    // Every element back to its zero value.
    void Clear()
    {
        std::uint32_t* words = Words();
        std::fill(words, words + kWords, 0u);
    }
    std::array<T, N> ToArray() const { return Decode(Words()); }
    std::vector<T> ToVector() const
    {
        const auto values = ToArray();
        return std::vector<T>(values.begin(), values.end());
    }

private:
    static std::size_t Offset(std::size_t index)
    {
        if (index >= N)
        {
            throw std::out_of_range("NetworkArray: index out of range");
        }
        return index * kElementWords;
    }
    static std::array<T, N> Decode(const std::uint32_t* words)
    {
        std::array<T, N> values{};
        for (std::size_t i = 0; i < N; ++i)
        {
            values[i] = Codec::Read(words + i * kElementWords);
        }
        return values;
    }
    bool Validate(const std::uint32_t* words) const override
    {
        for (std::size_t i = 0; i < N; ++i)
        {
            if (!Codec::Validate(words + i * kElementWords))
            {
                return false;
            }
        }
        return true;
    }
};

} // namespace Vantrel::Platform::Net
