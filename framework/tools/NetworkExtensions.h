#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Vantrel::Tools
{

// Validity tests and tick arithmetic on the networking library's objects. The operations are written against
// what they use of those objects (a network object's IsValid(), a networked component's Object(), a runner's
// DeltaTime() and IsClient()), so they apply to the library's types and to test doubles alike.
class NetworkExtensions
{
public:
    NetworkExtensions() = delete;

    // A live network object that the library reports valid.
    template <class TObject>
    requires requires(const TObject& o)
    {
        {
            o.IsValid()
            } -> std::convertible_to<bool>;
    }
    static bool IsValid(const TObject* networkObject)
    {
        if (networkObject == nullptr)
        {
            return false;
        }
        if constexpr (requires { networkObject->IsDestroyRequested(); })
        {
            if (networkObject->IsDestroyRequested())
            {
                return false;
            }
        }
        return networkObject->IsValid();
    }

    // A networked component: its object active in the hierarchy and its network object valid.
    template <class TBehaviour>
    requires requires(const TBehaviour& b)
    {
        b.Object();
        b.gameObject().ActiveInHierarchy();
    }
    static bool IsValidBehaviour(const TBehaviour* behaviour)
    {
        return behaviour != nullptr && behaviour->gameObject().ActiveInHierarchy() &&
               IsValid(behaviour->Object());
    }

    // A game object that exposes its network object (NetObject()); obj must not be null.
    template <class T>
    requires requires(const T& o) { o.NetObject(); }
    static bool IsValidNetworked(const T& obj) { return IsValid(obj.NetObject()); }

    // The component has a network object reference (a plain null test) and the library reports it valid.
    template <class TBehaviour> static bool IsSpawned(const TBehaviour* behaviour)
    {
        if (behaviour == nullptr)
        {
            return false;
        }
        const auto* object = behaviour->Object();
        return object != nullptr && object->IsValid();
    }

    // A client whose frames were paused catches up by one second of simulation at once (the runner's
    // FastForward runs its no-simulation pass after it). Nothing for a host, a server or a missing runner.
    template <class TRunner>
    requires requires(TRunner& r)
    {
        r.IsClient();
        r.FastForward(1.0f);
    }
    static void FastForward(TRunner* runner)
    {
        if (runner == nullptr)
        {
            return;
        }
        if constexpr (requires { runner->IsDestroyRequested(); })
        {
            if (runner->IsDestroyRequested())
            {
                return;
            }
        }
        if (runner->IsClient())
        {
            runner->FastForward(1.0f);
        }
    }

    // The tick `seconds` after `tick`: tick + ceil(seconds / tickDuration), both taken in double precision.
    // A tick duration that is not positive gives `tick` itself.
    static std::int32_t AfterSeconds(std::int32_t tick, float tickDurationSeconds, float seconds)
    {
        if (!(tickDurationSeconds > 0.0f))
        {
            return tick;
        }
        const double ticks =
            std::ceil(static_cast<double>(seconds) / static_cast<double>(tickDurationSeconds));
        return tick + static_cast<std::int32_t>(ticks);
    }
    template <class TTick, class TRunner>
    requires requires(const TRunner& r)
    {
        {
            r.DeltaTime()
            } -> std::convertible_to<float>;
    }
    static TTick AfterSeconds(TTick tick, const TRunner& runner, float seconds)
    {
        return TTick(
            AfterSeconds(static_cast<std::int32_t>(tick), static_cast<float>(runner.DeltaTime()), seconds));
    }
};

} // namespace Vantrel::Tools
