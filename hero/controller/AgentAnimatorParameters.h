#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class Animator;
}
namespace Vantrel::Platform::Net
{
class NetworkAnimator;
class NetworkBehaviour;
} // namespace Vantrel::Platform::Net

namespace Vantrel::Engine
{

// The animator parameters a runner's agent and movement write: their hashes, registered once per spawn, and
// the writes themselves. The state authority sets triggers through the networked animator, the predicting
// input authority on its own animator in forward ticks; bools are written in forward ticks only.
class AgentAnimatorParameters
{
public:
    static constexpr std::size_t Count = 19;
    // The parameter names, in registration order.
    static const std::array<std::string_view, Count>& Names();

    explicit AgentAnimatorParameters(Platform::Net::NetworkBehaviour& owner) : _owner(owner) {}
    AgentAnimatorParameters(const AgentAnimatorParameters&) = delete;
    AgentAnimatorParameters& operator=(const AgentAnimatorParameters&) = delete;

    // The networked animator of the runner's model (null when it has none).
    void Attach(Platform::Net::NetworkAnimator* networkAnimator) { _networkAnimator = networkAnimator; }
    Platform::Animator* Animator() const;

    void Register();
    // The registered hash of the parameter; 0 for a name that was not registered.
    int Hash(std::string_view name) const;
    // A trigger the animator does not have as a trigger (a bool of the same name included) is skipped; the
    // first such request of each name is logged as a warning.
    void SetTrigger(int hash);
    void SetBool(int hash, bool value);

private:
    bool AnimatorHasTrigger(Platform::Animator& animator, int hash);

    Platform::Net::NetworkBehaviour& _owner;
    Platform::Net::NetworkAnimator* _networkAnimator = nullptr;
    std::array<std::pair<std::string_view, int>, Count> _hashes{};
    std::size_t _hashCount = 0;
    // Trigger hashes this runner's animator was asked for but does not have as triggers (warned once each).
    std::vector<int> _missingTriggers;
};

} // namespace Vantrel::Engine
