#pragma once

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/RpcArgCodec.h"
#include "platform/net/RpcBase.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Vantrel::Platform::Net
{

// A remote procedure call of a NetworkBehaviour, declared as a member with its sources, targets and argument
// types, and the member function that runs on each target:
//   Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, SpawnPlayerArgs, std::vector<DeckItem>>
//       RPC_UpdateHero{this, "RPC_UpdateHero", &Player::OnUpdateHero};
// The handler takes the arguments (by value or const reference), optionally followed by const RpcInfo&.
//
// Calling it (RPC_UpdateHero(args, deck)) on a spawned object:
// - is refused with an error log when this peer is not among the sources;
// - runs the handler here at once, synchronously and exactly once, when this peer is among the targets;
// - sends the call, reliable and in order with spawns and despawns, to the other targets (through the server
//   for a client); the receiver checks that the sender is among the sources and refuses the call otherwise;
// - is dropped while the simulation re-runs past ticks.
template <RpcSources CallSources, RpcTargets CallTargets, class... Args> class Rpc final : public RpcBase
{
public:
    using Arguments = std::tuple<std::decay_t<Args>...>;

    template <class Behaviour, class Function>
    Rpc(Behaviour* owner, const char* name, Function Behaviour::*handler)
        : RpcBase(owner, name, CallSources, CallTargets), _handler(Bind<Behaviour>(handler))
    {
    }
    Rpc(const Rpc&) = default;

    void operator()(const std::decay_t<Args>&... args)
    {
        NetworkBehaviour& owner = Owner();
        owner.CallRpc(
            *this, [&](ByteWriter& writer) { (RpcArgCodec<std::decay_t<Args>>::Write(writer, args), ...); },
            [&](const RpcInfo& info) { _handler(owner, Arguments(args...), info); });
    }

    bool InvokeFromBytes(NetworkBehaviour& owner, ByteReader& reader, const RpcInfo& info) const override
    {
        Arguments arguments{};
        if (!Read(reader, arguments))
        {
            return false;
        }
        _handler(owner, arguments, info);
        return true;
    }

    bool CanDecode(ByteReader& reader) const override
    {
        Arguments arguments{};
        return Read(reader, arguments);
    }

private:
    static bool Read(ByteReader& reader, Arguments& arguments)
    {
        const bool ok =
            std::apply([&](auto&... each)
                       { return (RpcArgCodec<std::decay_t<decltype(each)>>::Read(reader, each) && ...); },
                       arguments);
        return ok && reader.AtEnd();
    }

    using Handler = std::function<void(NetworkBehaviour&, const Arguments&, const RpcInfo&)>;

    template <class Behaviour, class Function> static Handler Bind(Function Behaviour::*handler)
    {
        return [handler](NetworkBehaviour& owner, const Arguments& arguments, const RpcInfo& info)
        {
            auto& self = static_cast<Behaviour&>(owner);
            std::apply(
                [&](const auto&... each)
                {
                    if constexpr (std::is_invocable_v<decltype(handler), Behaviour&,
                                                      const std::decay_t<Args>&..., const RpcInfo&>)
                    {
                        (self.*handler)(each..., info);
                    }
                    else
                    {
                        static_assert(
                            std::is_invocable_v<decltype(handler), Behaviour&, const std::decay_t<Args>&...>,
                            "the handler must take the call's arguments, optionally followed by "
                            "const RpcInfo&");
                        (void)info;
                        (self.*handler)(each...);
                    }
                },
                arguments);
        };
    }

    Handler _handler;
};

} // namespace Vantrel::Platform::Net
