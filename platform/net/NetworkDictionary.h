#pragma once

#include "platform/net/NetworkPropertyBase.h"
#include "platform/net/WordCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Net
{

// A networked dictionary of at most Capacity entries, enumerated in insertion order (a removal keeps the
// order of the others). Layout: one word with the entry count, then Capacity entries of key words followed
// by value words, the used ones first in insertion order and the unused ones zero.
//   NetworkDictionary<std::int32_t, PlayerInfoNetworkStruct, 6> AllPlayerInfo{this, "AllPlayerInfo"};
// Keys compare by their stored words. The change callback takes nothing or the previous entries.
template <class K, class V, std::size_t Capacity, class KeyCodec = PropertyCodec<K>,
          class ValueCodec = PropertyCodec<V>>
class NetworkDictionary final : public NetworkPropertyBase
{
public:
    static constexpr std::size_t kKeyWords = KeyCodec::kWords;
    static constexpr std::size_t kEntryWords = KeyCodec::kWords + ValueCodec::kWords;
    static constexpr std::size_t kWords = 1 + Capacity * kEntryWords;
    using Entry = std::pair<K, V>;

    NetworkDictionary(NetworkBehaviour* owner, const char* name) : NetworkPropertyBase(owner, name, kWords) {}
    template <class Behaviour>
    NetworkDictionary(Behaviour* owner, const char* name, void (Behaviour::*onChanged)())
        : NetworkPropertyBase(owner, name, kWords)
    {
        SetChangeCallback([onChanged](NetworkBehaviour& o, const std::uint32_t*)
                          { (static_cast<Behaviour&>(o).*onChanged)(); });
    }
    template <class Behaviour>
    NetworkDictionary(Behaviour* owner, const char* name,
                      void (Behaviour::*onChanged)(const std::vector<Entry>&))
        : NetworkPropertyBase(owner, name, kWords)
    {
        SetChangeCallback([onChanged](NetworkBehaviour& o, const std::uint32_t* previous)
                          { (static_cast<Behaviour&>(o).*onChanged)(Decode(previous)); });
    }
    NetworkDictionary(const NetworkDictionary&) = default;
    NetworkDictionary& operator=(const NetworkDictionary&) = delete;

    static constexpr std::size_t GetCapacity() { return Capacity; }
    std::size_t Count() const { return Words()[0]; }

    bool ContainsKey(const K& key) const { return Find(key).has_value(); }
    bool TryGet(const K& key, V& value) const
    {
        const auto index = Find(key);
        if (!index)
        {
            return false;
        }
        value = ValueAt(*index);
        return true;
    }
    // Throws std::out_of_range for a missing key.
    V Get(const K& key) const
    {
        const auto index = Find(key);
        if (!index)
        {
            throw std::out_of_range("NetworkDictionary: key not found");
        }
        return ValueAt(*index);
    }
    // Replaces the value of an existing key or adds the entry at the end; false when the dictionary is full.
    bool Set(const K& key, const V& value)
    {
        if (const auto index = Find(key))
        {
            ValueCodec::Write(value, EntryWords(*index) + kKeyWords);
            return true;
        }
        return Append(key, value);
    }
    // Adds a new entry; false when the key exists or the dictionary is full.
    bool Add(const K& key, const V& value) { return !ContainsKey(key) && Append(key, value); }
    bool Remove(const K& key)
    {
        const auto index = Find(key);
        if (!index)
        {
            return false;
        }
        std::uint32_t* words = Words();
        const std::size_t count = words[0];
        std::uint32_t* at = EntryWords(*index);
        std::copy(at + kEntryWords, words + 1 + count * kEntryWords, at);
        std::fill(words + 1 + (count - 1) * kEntryWords, words + 1 + count * kEntryWords, 0u);
        words[0] = static_cast<std::uint32_t>(count - 1);
        return true;
    }
    void Clear()
    {
        std::uint32_t* words = Words();
        std::fill(words, words + kWords, 0u);
    }

    K KeyAt(std::size_t index) const { return KeyCodec::Read(CheckedEntry(index)); }
    V ValueAt(std::size_t index) const { return ValueCodec::Read(CheckedEntry(index) + kKeyWords); }
    std::vector<Entry> Entries() const { return Decode(Words()); }

private:
    std::uint32_t* EntryWords(std::size_t index) const { return Words() + 1 + index * kEntryWords; }
    const std::uint32_t* CheckedEntry(std::size_t index) const
    {
        if (index >= Count())
        {
            throw std::out_of_range("NetworkDictionary: index out of range");
        }
        return EntryWords(index);
    }
    std::optional<std::size_t> Find(const K& key) const
    {
        std::array<std::uint32_t, kKeyWords> keyWords{};
        KeyCodec::Write(key, keyWords.data());
        const std::uint32_t* words = Words();
        const std::size_t count = std::min<std::size_t>(words[0], Capacity);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::uint32_t* entry = words + 1 + i * kEntryWords;
            if (std::equal(keyWords.begin(), keyWords.end(), entry))
            {
                return i;
            }
        }
        return std::nullopt;
    }
    bool Append(const K& key, const V& value)
    {
        std::uint32_t* words = Words();
        const std::size_t count = words[0];
        if (count >= Capacity)
        {
            return false;
        }
        std::uint32_t* entry = words + 1 + count * kEntryWords;
        KeyCodec::Write(key, entry);
        ValueCodec::Write(value, entry + kKeyWords);
        words[0] = static_cast<std::uint32_t>(count + 1);
        return true;
    }
    static std::vector<Entry> Decode(const std::uint32_t* words)
    {
        std::vector<Entry> entries;
        const std::size_t count = std::min<std::size_t>(words[0], Capacity);
        entries.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::uint32_t* entry = words + 1 + i * kEntryWords;
            entries.emplace_back(KeyCodec::Read(entry), ValueCodec::Read(entry + kKeyWords));
        }
        return entries;
    }
    // The count fits, every used entry holds valid words and no two keys are equal, the unused words are 0.
    bool Validate(const std::uint32_t* words) const override
    {
        const std::size_t count = words[0];
        if (count > Capacity)
        {
            return false;
        }
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::uint32_t* entry = words + 1 + i * kEntryWords;
            if (!KeyCodec::Validate(entry) || !ValueCodec::Validate(entry + kKeyWords))
            {
                return false;
            }
            for (std::size_t j = 0; j < i; ++j)
            {
                if (std::equal(entry, entry + kKeyWords, words + 1 + j * kEntryWords))
                {
                    return false;
                }
            }
        }
        return std::all_of(words + 1 + count * kEntryWords, words + kWords,
                           [](std::uint32_t w) { return w == 0; });
    }
};

} // namespace Vantrel::Platform::Net
