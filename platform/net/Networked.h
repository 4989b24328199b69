#pragma once

#include "platform/net/NetworkPropertyBase.h"
#include "platform/net/WordCodec.h"

#include <algorithm>
#include <cstdint>

namespace Vantrel::Platform::Net
{

class NetworkBehaviour;

// A networked property holding one value: an integer, bool, enum, float (fixed point by default), double,
// vector, PlayerRef, TickTimer, NetworkString<N>, std::array or record. Declared as a member:
//   Networked<std::int32_t> DataID{this, "DataID"};
//   Networked<float> CurrentHp{this, "CurrentHp", &VTNetworkObjectController::OnCurrentHpChanged};
//   Networked<double> Rtt{this, "Rtt"};                               // 64-bit float, 2 words
//   Networked<float, RawCodec<float>> Accuracy{this, "Accuracy"};    // stored as it is
// The change callback takes nothing or the previous value (const T&); it runs on every peer, the state
// authority included, once per real change of the stored words, after the tick or snapshot that made it.
template <class T, class Codec = PropertyCodec<T>> class Networked final : public NetworkPropertyBase
{
public:
    using ValueType = T;
    static constexpr std::size_t kWords = Codec::kWords;

    Networked(NetworkBehaviour* owner, const char* name) : NetworkPropertyBase(owner, name, kWords) {}
    template <class Behaviour>
    Networked(Behaviour* owner, const char* name, void (Behaviour::*onChanged)())
        : NetworkPropertyBase(owner, name, kWords)
    {
        SetChangeCallback([onChanged](NetworkBehaviour& o, const std::uint32_t*)
                          { (static_cast<Behaviour&>(o).*onChanged)(); });
    }
    template <class Behaviour>
    Networked(Behaviour* owner, const char* name, void (Behaviour::*onChanged)(const T& previous))
        : NetworkPropertyBase(owner, name, kWords)
    {
        SetChangeCallback([onChanged](NetworkBehaviour& o, const std::uint32_t* previous)
                          { (static_cast<Behaviour&>(o).*onChanged)(Codec::Read(previous)); });
    }
    Networked(const Networked&) = default;

    T Get() const { return Codec::Read(Words()); }
    void Set(const T& value) { Codec::Write(value, Words()); }
    operator T() const { return Get(); }

    Networked& operator=(const T& value)
    {
        Set(value);
        return *this;
    }
    Networked& operator=(const Networked& other)
    {
        Set(other.Get());
        return *this;
    }

    template <class U> Networked& operator+=(const U& delta)
    {
        Set(static_cast<T>(Get() + delta));
        return *this;
    }
    template <class U> Networked& operator-=(const U& delta)
    {
        Set(static_cast<T>(Get() - delta));
        return *this;
    }

private:
    bool Validate(const std::uint32_t* words) const override { return Codec::Validate(words); }
};

} // namespace Vantrel::Platform::Net
