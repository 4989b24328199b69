/*
 * Ties each call to the behaviour that contains it by a byte distance instead of a pointer, and
 * registers it there on construction and on copy.
 */
#include "platform/net/RpcBase.h"

#include "platform/net/NetworkBehaviour.h"

#include <stdexcept>

namespace Vantrel::Platform::Net
{

RpcBase::RpcBase(NetworkBehaviour* owner, const char* name, RpcSources sources, RpcTargets targets)
    : _name(name), _sources(sources), _targets(targets)
{
    if (owner == nullptr)
    {
        throw std::logic_error("a remote procedure call needs its behaviour");
    }
    // A member lies after the start of its owner and, by this limit, at most 16777216 bytes in;
    // zero, negative or larger distances are refused.
    const auto offset = reinterpret_cast<const std::byte*>(this) - reinterpret_cast<const std::byte*>(owner);
    if (offset <= 0 || offset > (std::ptrdiff_t{1} << 24))
    {
        throw std::logic_error("a remote procedure call must be a member of its NetworkBehaviour");
    }
    _ownerOffset = offset;
    owner->RegisterRpc(*this);
}

RpcBase::RpcBase(const RpcBase& other)
    : _ownerOffset(other._ownerOffset), _name(other._name), _sources(other._sources), _targets(other._targets)
{
    // The copied distance, applied to this new address, yields the new behaviour, so the copy
    // registers there and not with the source's owner.
    Owner().RegisterRpc(*this);
}

NetworkBehaviour& RpcBase::Owner() const
{
    return *reinterpret_cast<NetworkBehaviour*>(reinterpret_cast<std::byte*>(const_cast<RpcBase*>(this)) -
                                                _ownerOffset);
}

} // namespace Vantrel::Platform::Net
