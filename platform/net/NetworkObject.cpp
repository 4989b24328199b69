/*
 * Holds the state words of one networked object and ties its behaviours to a runner. Attach lays
 * the behaviours' words end to end in one buffer and gives each behaviour a pointer into it;
 * Detach takes those pointers away again. Received words are meant to pass ValidateWords before
 * they are copied in, and DetectChanges later compares the buffer with the last detected copy to
 * run change callbacks. The buffer must keep its size and storage while attached, which is why
 * updates copy into it in place.
 */
#include "platform/net/NetworkObject.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/IObjectRunnerHooks.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{

// Only the template identity and two flags are taken over. The runner, id, authorities and state
// words belong to one attachment, and a clone gets its own through Attach.
NetworkObject::NetworkObject(const NetworkObject& other)
    : Cloneable<NetworkObject>(other), _templateName(other._templateName), _templateId(other._templateId),
      _simulatesOnEveryPeer(other._simulatesOnEveryPeer), _activatedByUser(other._activatedByUser)
{
}

bool NetworkObject::HasStateAuthority() const
{
    return _runner != nullptr && _runner->IsServer();
}

bool NetworkObject::HasInputAuthority() const
{
    // Without the IsNone test, an object nobody controls would count as ours on a peer whose local
    // player is also none.
    return _runner != nullptr && !_inputAuthority.IsNone() && _inputAuthority == _runner->LocalPlayer();
}

bool NetworkObject::IsSimulatedHere() const
{
    if (_runner == nullptr)
    {
        return false;
    }
    return _runner->IsServer() || _simulatesOnEveryPeer || HasInputAuthority();
}

bool NetworkObject::IsValid() const
{
    return _runner != nullptr && _runner->IsRunning() && !IsDestroyRequested();
}

void NetworkObject::AssignInputAuthority(PlayerRef player)
{
    if (_runner == nullptr || !_runner->IsServer())
    {
        Debug::LogError(
            "AssignInputAuthority: only the state authority of a spawned object can hand out its input");
        return;
    }
    // _hooks is set and cleared together with _runner, so the runner check above covers it too.
    _hooks->SetInputAuthority(*this, player);
}

std::vector<NetworkBehaviour*> NetworkObject::NetworkedBehaviours() const
{
    std::vector<NetworkBehaviour*> result;
    for (const auto& behaviour : _behaviours)
    {
        // A behaviour that no longer resolves is left out, so the result can be shorter than
        // _behaviours.
        if (NetworkBehaviour* b = behaviour.Get())
        {
            result.push_back(b);
        }
    }
    return result;
}

void NetworkObject::OnDestroy()
{
    // After Detach the runner is null, so an object that was already detached reports nothing
    // here.
    if (_runner != nullptr)
    {
        _hooks->ForgetDestroyed(*this);
    }
}

void NetworkObject::Attach(NetworkRunner& runner, IObjectRunnerHooks& hooks, NetworkId id,
                           PlayerRef stateAuthority, PlayerRef inputAuthority, Tick spawnTick)
{
    _runner = &runner;
    _hooks = &hooks;
    _id = id;
    _stateAuthority = stateAuthority;
    _inputAuthority = inputAuthority;
    _spawnTick = spawnTick;
    _spawned = false;
    _spawning = false;
    _despawnRequested = false;
    _behaviours.clear();

    std::uint32_t words = 0;
    std::uint16_t index = 0;
    for (NetworkBehaviour* behaviour : gameObject().GetComponentsInChildren<NetworkBehaviour>(true))
    {
        // Behaviours below a nested networked object belong to that one.
        if (behaviour->GetComponentInParent<NetworkObject>(true) != this)
        {
            continue;
        }
        behaviour->_object = this;
        // Offsets are running sums: behaviours with 3, 0 and 5 words get offsets 0, 3 and 3, and
        // the buffer holds 8 words.
        behaviour->_stateOffset = words;
        behaviour->_index = index++;
        words += behaviour->_wordCount;
        _behaviours.emplace_back(behaviour);
    }
    _words.assign(words, 0u);
    _detected = _words;
    _renderFrom = _words;
    _renderFromTick = Tick();
    _renderToTick = Tick();
    _renderToArrival = 0.0;
    // Pointers are handed out in a second pass because the buffer gets its final size, and so its
    // storage, only after all words are counted.
    for (const auto& behaviour : _behaviours)
    {
        behaviour->_state = _words.data() + behaviour->_stateOffset;
    }
}

void NetworkObject::Detach()
{
    // Behaviours can outlive the attachment, so their pointers are cleared before the buffer is
    // emptied; HasState() then returns false.
    for (const auto& behaviour : _behaviours)
    {
        if (NetworkBehaviour* b = behaviour.Get())
        {
            b->_object = nullptr;
            b->_state = nullptr;
        }
    }
    _behaviours.clear();
    _runner = nullptr;
    _hooks = nullptr;
    _id = NetworkId();
    _stateAuthority = PlayerRef::None();
    _inputAuthority = PlayerRef::None();
    _spawned = false;
    _spawning = false;
    _despawnRequested = false;
    _words.clear();
    _detected.clear();
    _renderFrom.clear();
}

void NetworkObject::SetInputAuthorityLocal(PlayerRef player)
{
    if (_inputAuthority == player)
    {
        return;
    }
    // Set before the callbacks so that they already see the new authority.
    _inputAuthority = player;
    ForEachNetworkedBehaviour(
        [](NetworkBehaviour& behaviour)
        {
            // Caught per behaviour, so one that throws a std::exception does not keep the others
            // from being told.
            try
            {
                behaviour.InputAuthorityChanged();
            }
            catch (const std::exception& e)
            {
                Debug::LogException(e);
            }
        });
}

bool NetworkObject::ValidateWords(std::span<const std::uint32_t> words) const
{
    // The size must match before any offset is used to index into the words.
    if (words.size() != _words.size())
    {
        return false;
    }
    for (const auto& behaviour : _behaviours)
    {
        const NetworkBehaviour* b = behaviour.Get();
        if (b != nullptr && !b->ValidateState(words.data() + b->_stateOffset))
        {
            return false;
        }
    }
    return true;
}

void NetworkObject::ApplyWords(std::span<const std::uint32_t> words, Tick tick, double arrivalTime)
{
    // The current words become the older end of the render pair before being overwritten. After
    // snapshots for ticks 10 and 14, the pair runs from 10 to 14. The span must have the size of
    // _words, as ValidateWords checks.
    _renderFrom = _words;
    _renderFromTick = _renderToTick;
    std::copy(words.begin(), words.end(), _words.begin());
    _renderToTick = tick;
    _renderToArrival = arrivalTime;
}

// Puts state back without touching the render pair or the change baseline, so DetectChanges still
// compares with what was last detected.
void NetworkObject::RestoreWords(std::span<const std::uint32_t> words)
{
    std::copy(words.begin(), words.end(), _words.begin());
}

void NetworkObject::ResetChangeBaseline()
{
    // Accepts the current words as already seen, so differences up to now cause no callbacks.
    _detected = _words;
}

void NetworkObject::DetectChanges()
{
    if (_detected == _words)
    {
        return;
    }
    const std::vector<std::uint32_t> previous = std::move(_detected);
    // The baseline moves on before callbacks run, so state written inside a callback counts as a
    // new change for the next call.
    _detected = _words;
    // A local copy keeps the compared words stable even if a callback changes or clears _detected.
    const std::vector<std::uint32_t> detected = _detected;
    ForEachNetworkedBehaviour(
        [&](NetworkBehaviour& behaviour)
        {
            // A callback may detach the object, which nulls the runner; the remaining behaviours
            // then get no change callbacks.
            if (_runner == nullptr || previous.size() != detected.size())
            {
                return false;
            }
            behaviour.RunChangeCallbacks(previous.data() + behaviour._stateOffset,
                                         detected.data() + behaviour._stateOffset);
            return true;
        });
}

} // namespace Vantrel::Platform::Net
