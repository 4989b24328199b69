#pragma once

#include "platform/net/ReceivedRecordRepair.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace Vantrel::Platform::Net
{

// One tick's input record of a player: a fixed-size, trivially copyable record (the game's GameplayInput is
// 40 bytes) carried exactly as laid out in memory, at most kCapacity bytes.
class NetworkInput
{
public:
    static constexpr std::size_t kCapacity = 64;

    template <class T> void Set(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>, "an input record must be trivially copyable");
        static_assert(sizeof(T) <= kCapacity, "an input record holds at most NetworkInput::kCapacity bytes");
        _bytes.fill(0);
        std::memcpy(_bytes.data(), &value, sizeof(T));
        _size = static_cast<std::uint8_t>(sizeof(T));
    }

    // The record, when one of exactly the size of T is set, repaired as its type asks
    // (ReceivedRecordRepair.h).
    template <class T> bool TryGet(T& value) const
    {
        static_assert(std::is_trivially_copyable_v<T>, "an input record must be trivially copyable");
        if (_size != sizeof(T))
        {
            return false;
        }
        std::memcpy(static_cast<void*>(&value), _bytes.data(), sizeof(T));
        RepairReceived(value);
        return true;
    }

    bool IsSet() const { return _size != 0; }
    std::size_t Size() const { return _size; }
    std::span<const std::uint8_t> Bytes() const
    {
        return std::span<const std::uint8_t>(_bytes.data(), _size);
    }
    // False (and nothing set) for more than kCapacity bytes.
    bool SetBytes(std::span<const std::uint8_t> bytes)
    {
        if (bytes.size() > kCapacity)
        {
            return false;
        }
        _bytes.fill(0);
        std::memcpy(_bytes.data(), bytes.data(), bytes.size());
        _size = static_cast<std::uint8_t>(bytes.size());
        return true;
    }
    void Clear()
    {
        _bytes.fill(0);
        _size = 0;
    }

private:
    std::array<std::uint8_t, kCapacity> _bytes{};
    std::uint8_t _size = 0;
};

} // namespace Vantrel::Platform::Net
