/*
 * Links a behaviour to the networked words of its object. Properties and calls register themselves
 * as members are built, which fixes each property's word offset and each call's index; once
 * attached, the behaviour reads its state through the object. The runner, authority and input
 * queries give null or false while no object is set, whereas reading a property throws. Change
 * callbacks and render interpolation both work on word ranges cut out by those offsets.
 */
#include "platform/net/NetworkBehaviour.h"

#include "platform/engine/Debug.h"
#include "platform/engine/TypeNames.h"
#include "platform/net/IObjectRunnerHooks.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPropertyBase.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RpcBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vantrel::Platform::Net
{

NetworkBehaviour::NetworkBehaviour() = default;

NetworkBehaviour::NetworkBehaviour(const NetworkBehaviour& other) : Behaviour(other)
{
    // The members copied after this register themselves again; state and identity are never copied.
}

NetworkRunner* NetworkBehaviour::Runner() const
{
    return _object != nullptr ? _object->Runner() : nullptr;
}

bool NetworkBehaviour::HasStateAuthority() const
{
    return _object != nullptr && _object->HasStateAuthority();
}

bool NetworkBehaviour::HasInputAuthority() const
{
    return _object != nullptr && _object->HasInputAuthority();
}

const NetworkInput* NetworkBehaviour::CurrentInput() const
{
    // A non-null runner also proves that the object is set, as Runner() reads through it.
    if (Runner() == nullptr)
    {
        return nullptr;
    }
    return _object->_hooks->TickInputOf(_object->InputAuthority());
}

void NetworkBehaviour::RegisterProperty(NetworkPropertyBase& property)
{
    // The layout has to stay fixed once words are assigned, since a later property would lie
    // beyond them.
    if (_object != nullptr)
    {
        throw std::logic_error("networked properties cannot be added to an attached behaviour");
    }
    // Properties are packed in registration order: sizes of 4 and 16 words give offsets 0 and 4
    // and a total of 20.
    property._wordOffset = _wordCount;
    _wordCount += property._wordCount;
    _properties.push_back(&property);
}

void NetworkBehaviour::RegisterRpc(RpcBase& rpc)
{
    // Keeps the index within 16 bits; the highest one handed out is 65534.
    if (_rpcs.size() >= 0xFFFF)
    {
        throw std::logic_error("too many remote procedure calls on one behaviour");
    }
    rpc._index = static_cast<std::uint16_t>(_rpcs.size());
    _rpcs.push_back(&rpc);
}

std::uint32_t* NetworkBehaviour::RequireState(const char* propertyName) const
{
    if (_object == nullptr)
    {
        throw std::logic_error(
            "Networked property " + TypeNames::Short(typeid(*this)) + "." + propertyName +
            " can only be accessed while its object is spawned (from the before-spawn hook "
            "and Spawned until Despawned)");
    }
    return _state;
}

void NetworkBehaviour::CallRpc(const RpcBase& rpc, const std::function<void(ByteWriter&)>& encode,
                               const std::function<void(const RpcInfo&)>& invokeHere)
{
    if (Runner() == nullptr)
    {
        Debug::LogError(TypeNames::Short(typeid(*this)) + "." + rpc.Name() +
                        ": the object is not spawned; the call is dropped");
        return;
    }
    _object->_hooks->CallRpc(*this, rpc, encode, invokeHere);
}

bool NetworkBehaviour::ValidateState(const std::uint32_t* words) const
{
    // The words start at this behaviour's own first word, not the object's. One property that
    // fails rejects the whole state.
    return std::all_of(_properties.begin(), _properties.end(),
                       [words](const NetworkPropertyBase* p) { return p->Validate(words + p->_wordOffset); });
}

void NetworkBehaviour::RunChangeCallbacks(const std::uint32_t* previous, const std::uint32_t* detected)
{
    for (NetworkPropertyBase* property : _properties)
    {
        // Tested before each property, as a callback may despawn the object and detach this
        // behaviour.
        if (_object == nullptr)
        {
            return; // despawned by an earlier callback
        }
        if (!property->_onChanged)
        {
            continue;
        }
        const std::uint32_t offset = property->_wordOffset;
        // Compares raw words, so a property written with the value it already had triggers
        // nothing.
        if (std::equal(previous + offset, previous + offset + property->_wordCount, detected + offset))
        {
            continue;
        }
        try
        {
            property->_onChanged(*this, previous + offset);
        }
        catch (const std::exception& e)
        {
            // Caught per property, so one failing callback does not keep the later ones from
            // running.
            Debug::LogException(e);
        }
    }
}

bool NetworkBehaviour::TryGetRenderSnapshots(const std::uint32_t*& from, const std::uint32_t*& to,
                                             float& alpha, float* spanSeconds) const
{
    from = nullptr;
    to = nullptr;
    alpha = 1.0f;
    // Interpolation needs two snapshots in rising tick order and of equal size; otherwise the
    // outputs keep the defaults set above.
    if (_object == nullptr || _object->_renderFromTick.Raw == 0 ||
        _object->_renderToTick.Raw <= _object->_renderFromTick.Raw ||
        _object->_renderFrom.size() != _object->_words.size())
    {
        return false;
    }
    const NetworkRunner* runner = Runner();
    const double span = (_object->_renderToTick.Raw - _object->_renderFromTick.Raw) * runner->DeltaTime();
    const double elapsed = _object->_hooks->LocalTime() - _object->_renderToArrival;
    // With ticks 10 and 13 and a 0.02 s step the span is 0.06 s, so 0.03 s after the newer
    // snapshot arrived alpha is 0.5. The clamp holds the newer state when the next one is late,
    // without extrapolating.
    alpha = static_cast<float>(std::clamp(span > 0.0 ? elapsed / span : 1.0, 0.0, 1.0));
    if (spanSeconds != nullptr)
    {
        *spanSeconds = static_cast<float>(span);
    }
    // Both pointers lead into the object's own buffers at this behaviour's part; nothing is
    // copied.
    from = _object->_renderFrom.data() + _stateOffset;
    to = _object->_words.data() + _stateOffset;
    return true;
}

} // namespace Vantrel::Platform::Net
