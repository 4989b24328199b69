#pragma once

#include "platform/net/RpcInfo.h"
#include "platform/net/RpcSources.h"
#include "platform/net/RpcTargets.h"

#include <cstddef>
#include <cstdint>

namespace Vantrel::Platform::Net
{

class ByteReader;
class NetworkBehaviour;

// Base of the remote procedure call members of a NetworkBehaviour (Rpc<...>). Constructing one gives it the
// next index of its behaviour, so calls are identified by declaration order. Copied only with its behaviour.
class RpcBase
{
public:
    RpcBase& operator=(const RpcBase&) = delete;
    virtual ~RpcBase() = default;

    const char* Name() const { return _name; }
    RpcSources Sources() const { return _sources; }
    RpcTargets Targets() const { return _targets; }
    std::uint16_t Index() const { return _index; }

    // Reads the arguments of a call that arrived from the network and runs the handler; false (handler not
    // run) when the arguments do not decode or bytes are left over.
    virtual bool InvokeFromBytes(NetworkBehaviour& owner, ByteReader& reader, const RpcInfo& info) const = 0;
    // Whether the bytes hold exactly the call's arguments (checked before a call is relayed).
    virtual bool CanDecode(ByteReader& reader) const = 0;

protected:
    RpcBase(NetworkBehaviour* owner, const char* name, RpcSources sources, RpcTargets targets);
    RpcBase(const RpcBase& other);

    NetworkBehaviour& Owner() const;

private:
    friend class NetworkBehaviour;

    std::ptrdiff_t _ownerOffset = 0;
    const char* _name;
    RpcSources _sources;
    RpcTargets _targets;
    std::uint16_t _index = 0;
};

} // namespace Vantrel::Platform::Net
