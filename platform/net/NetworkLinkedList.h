/*
 * Stores a bounded list straight in the networked state words of its owner, so reads decode from
 * those words and writes encode into them without a separate cached copy. Element access goes
 * through a bounds check against the current count, while searches encode the wanted value once
 * and compare words. Changes keep used elements packed at the front and zeros behind them, the
 * same shape that validation demands of words passed to it. Change callbacks that want the earlier
 * contents get them decoded from the previous words.
 */
#pragma once

#include "platform/net/NetworkPropertyBase.h"
#include "platform/net/WordCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Vantrel::Platform::Net
{

// A networked list of at most Capacity elements in insertion order. Layout: one word with the element count,
// then Capacity elements, the used ones first and the unused ones zero.
//   NetworkLinkedList<NetworkedItemSlot, 1> ItemSlots{this, "ItemSlots",
//   &VTNetworkObjectController::OnItemSlotChanged};
// Elements compare by their stored words. The change callback takes nothing or the previous elements.
template <class T, std::size_t Capacity, class Codec = PropertyCodec<T>>
class NetworkLinkedList final : public NetworkPropertyBase
{
public:
    static constexpr std::size_t kElementWords = Codec::kWords;
    // With 3-word elements and a capacity of 4 this is 13: the count at word 0 and elements
    // starting at words 1, 4, 7 and 10.
    static constexpr std::size_t kWords = 1 + Capacity * kElementWords;

    NetworkLinkedList(NetworkBehaviour* owner, const char* name) : NetworkPropertyBase(owner, name, kWords) {}
    template <class Behaviour>
    NetworkLinkedList(Behaviour* owner, const char* name, void (Behaviour::*onChanged)())
        : NetworkPropertyBase(owner, name, kWords)
    {
        // The owner arrives as an argument instead of being captured, so the stored lambda is tied
        // to no particular instance.
        SetChangeCallback([onChanged](NetworkBehaviour& o, const std::uint32_t*)
                          { (static_cast<Behaviour&>(o).*onChanged)(); });
    }
    template <class Behaviour>
    NetworkLinkedList(Behaviour* owner, const char* name, void (Behaviour::*onChanged)(const std::vector<T>&))
        : NetworkPropertyBase(owner, name, kWords)
    {
        SetChangeCallback([onChanged](NetworkBehaviour& o, const std::uint32_t* previous)
                          { (static_cast<Behaviour&>(o).*onChanged)(Decode(previous)); });
    }
    NetworkLinkedList(const NetworkLinkedList&) = default;
    NetworkLinkedList& operator=(const NetworkLinkedList&) = delete;

    static constexpr std::size_t GetCapacity() { return Capacity; }
    std::size_t Count() const { return std::min<std::size_t>(Words()[0], Capacity); }

    // Throws std::out_of_range outside [0, Count()).
    T Get(std::size_t index) const { return Codec::Read(Checked(index)); }
    T operator[](std::size_t index) const { return Get(index); }
    // Overwrites an existing element only; an index equal to Count() throws, so growing the list
    // takes Add.
    void Set(std::size_t index, const T& value) { Codec::Write(value, Checked(index)); }

    // Appends; false when the list is full.
    bool Add(const T& value)
    {
        std::uint32_t* words = Words();
        const std::size_t count = words[0];
        if (count >= Capacity)
        {
            return false;
        }
        Codec::Write(value, words + 1 + count * kElementWords);
        words[0] = static_cast<std::uint32_t>(count + 1);
        return true;
    }
    // Removes the first element equal to value.
    bool Remove(const T& value)
    {
        const auto index = IndexOf(value);
        if (!index)
        {
            return false;
        }
        RemoveAt(*index);
        return true;
    }
    // Later elements move down one index, so a loop that removes while iterating must not step
    // past the element that moved in. Throws std::out_of_range for a bad index.
    void RemoveAt(std::size_t index)
    {
        std::uint32_t* at = Checked(index);
        std::uint32_t* words = Words();
        const std::size_t count = words[0];
        // With three 2-word elements, removing index 0 moves words 3 to 6 onto 1 to 4, then clears
        // words 5 and 6. The ranges may overlap because the destination starts before the source.
        std::copy(at + kElementWords, words + 1 + count * kElementWords, at);
        // The vacated last element must become zero, or Validate would refuse these words.
        std::fill(words + 1 + (count - 1) * kElementWords, words + 1 + count * kElementWords, 0u);
        words[0] = static_cast<std::uint32_t>(count - 1);
    }
    // Returns the first match when the list holds duplicates, and nullopt when there is none.
    std::optional<std::size_t> IndexOf(const T& value) const
    {
        std::array<std::uint32_t, kElementWords> target{};
        Codec::Write(value, target.data());
        const std::uint32_t* words = Words();
        for (std::size_t i = 0; i < Count(); ++i)
        {
            if (std::equal(target.begin(), target.end(), words + 1 + i * kElementWords))
            {
                return i;
            }
        }
        return std::nullopt;
    }
    bool Contains(const T& value) const { return IndexOf(value).has_value(); }
    void Clear()
    {
        std::uint32_t* words = Words();
        std::fill(words, words + kWords, 0u);
    }
    std::vector<T> ToVector() const { return Decode(Words()); }

private:
    std::uint32_t* Checked(std::size_t index) const
    {
        if (index >= Count())
        {
            throw std::out_of_range("NetworkLinkedList: index out of range");
        }
        return Words() + 1 + index * kElementWords;
    }
    static std::vector<T> Decode(const std::uint32_t* words)
    {
        std::vector<T> values;
        // The count is limited here too, since this reads whatever words it is handed, not only
        // the current state.
        const std::size_t count = std::min<std::size_t>(words[0], Capacity);
        for (std::size_t i = 0; i < count; ++i)
        {
            values.push_back(Codec::Read(words + 1 + i * kElementWords));
        }
        return values;
    }
    bool Validate(const std::uint32_t* words) const override
    {
        const std::size_t count = words[0];
        // Checked first, because the element loop and the start of the unused tail are both
        // computed from the count. Equal elements are allowed.
        if (count > Capacity)
        {
            return false;
        }
        for (std::size_t i = 0; i < count; ++i)
        {
            if (!Codec::Validate(words + 1 + i * kElementWords))
            {
                return false;
            }
        }
        return std::all_of(words + 1 + count * kElementWords, words + kWords,
                           [](std::uint32_t w) { return w == 0; });
    }
};

} // namespace Vantrel::Platform::Net
