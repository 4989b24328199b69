#include "platform/net/NetworkPropertyBase.h"

#include "platform/net/NetworkBehaviour.h"

#include <stdexcept>

namespace Vantrel::Platform::Net
{
namespace
{

// Members lie within their behaviour object; anything further away is not a member.
constexpr std::ptrdiff_t kMaxMemberOffset = std::ptrdiff_t{1} << 24;

std::ptrdiff_t OffsetWithin(const void* member, const NetworkBehaviour* owner)
{
    const auto offset =
        reinterpret_cast<const std::byte*>(member) - reinterpret_cast<const std::byte*>(owner);
    if (offset <= 0 || offset > kMaxMemberOffset)
    {
        throw std::logic_error("a networked property or call must be a member of its NetworkBehaviour");
    }
    return offset;
}

} // namespace

NetworkPropertyBase::NetworkPropertyBase(NetworkBehaviour* owner, const char* name, std::size_t wordCount)
    : _name(name), _wordCount(static_cast<std::uint32_t>(wordCount))
{
    if (owner == nullptr)
    {
        throw std::logic_error("a networked property needs its behaviour");
    }
    _ownerOffset = OffsetWithin(this, owner);
    Register(*owner);
}

NetworkPropertyBase::NetworkPropertyBase(const NetworkPropertyBase& other)
    : _ownerOffset(other._ownerOffset), _name(other._name), _wordCount(other._wordCount),
      _onChanged(other._onChanged)
{
    // A copy is made with its behaviour (Object::Instantiate): it sits at the same place in the new
    // behaviour.
    Register(Owner());
}

void NetworkPropertyBase::Register(NetworkBehaviour& owner)
{
    owner.RegisterProperty(*this);
}

NetworkBehaviour& NetworkPropertyBase::Owner() const
{
    return *reinterpret_cast<NetworkBehaviour*>(
        reinterpret_cast<std::byte*>(const_cast<NetworkPropertyBase*>(this)) - _ownerOffset);
}

std::uint32_t* NetworkPropertyBase::Words() const
{
    return Owner().RequireState(_name) + _wordOffset;
}

} // namespace Vantrel::Platform::Net
