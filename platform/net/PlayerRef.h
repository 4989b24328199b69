#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Vantrel::Platform::Net
{

// A player of a session. The raw value is what travels: 0 is the none reference, and the player id used as
// key and index is the raw value minus 1 (-1 for none).
class PlayerRef
{
public:
    constexpr PlayerRef() = default;

    static constexpr PlayerRef None() { return PlayerRef(); }
    static constexpr PlayerRef FromRaw(std::int32_t raw) { return PlayerRef(raw); }
    static constexpr PlayerRef FromPlayerId(std::int32_t playerId) { return PlayerRef(playerId + 1); }

    constexpr std::int32_t RawValue() const { return _raw; }
    constexpr std::int32_t PlayerId() const { return _raw - 1; }
    constexpr bool IsNone() const { return _raw == 0; }
    // A reference that names a player (positive raw value).
    constexpr bool IsRealPlayer() const { return _raw > 0; }

    // "[Player:0]" for player id 0, "[Player:None]" for none.
    std::string ToString() const;

    constexpr auto operator<=>(const PlayerRef&) const = default;

private:
    constexpr explicit PlayerRef(std::int32_t raw) : _raw(raw) {}

    std::int32_t _raw = 0;
};

} // namespace Vantrel::Platform::Net

template <> struct std::hash<Vantrel::Platform::Net::PlayerRef>
{
    std::size_t operator()(const Vantrel::Platform::Net::PlayerRef& p) const noexcept
    {
        return std::hash<std::int32_t>()(p.RawValue());
    }
};
