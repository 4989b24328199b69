#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Vantrel::Platform::Net
{

class NetworkBehaviour;

// Base of the networked property members of a NetworkBehaviour (Networked<T>, NetworkArray,
// NetworkDictionary, NetworkLinkedList). Constructing one appends its words to its behaviour's state block,
// so the layout follows the declaration order (base classes first). Properties are members of their behaviour
// and copied only with it (Object::Instantiate): the copy joins the copied behaviour.
//
// Reading or writing a property needs the behaviour's state, which exists from the moment its object is
// attached to a runner (the before-spawn hook included) until it is despawned; outside that the access throws
// std::logic_error naming the behaviour and the property.
class NetworkPropertyBase
{
public:
    NetworkPropertyBase& operator=(const NetworkPropertyBase&) = delete;
    virtual ~NetworkPropertyBase() = default;

    const char* Name() const { return _name; }
    std::uint32_t WordOffset() const { return _wordOffset; }
    std::uint32_t WordCount() const { return _wordCount; }
    bool HasChangeCallback() const { return static_cast<bool>(_onChanged); }

protected:
    using ChangeCallback = std::function<void(NetworkBehaviour& owner, const std::uint32_t* previousWords)>;

    NetworkPropertyBase(NetworkBehaviour* owner, const char* name, std::size_t wordCount);
    NetworkPropertyBase(const NetworkPropertyBase& other);

    NetworkBehaviour& Owner() const;
    std::uint32_t* Words() const;
    void SetChangeCallback(ChangeCallback callback) { _onChanged = std::move(callback); }

private:
    friend class NetworkBehaviour;

    // Whether words received from the network hold a value of the property's type.
    virtual bool Validate(const std::uint32_t* words) const = 0;

    void Register(NetworkBehaviour& owner);

    std::ptrdiff_t _ownerOffset = 0;
    const char* _name;
    std::uint32_t _wordOffset = 0;
    std::uint32_t _wordCount;
    ChangeCallback _onChanged;
};

} // namespace Vantrel::Platform::Net
