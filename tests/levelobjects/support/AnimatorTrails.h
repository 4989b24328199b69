#pragma once

// Per peer, the states of its copy's animator as the frames pass: each state it was found in after a frame,
// once in a row, starting with the state it was in when added; and the parameter writes it had taken then.

#include "platform/anim/Animator.h"
#include "platform/net/NetworkRunner.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class AnimatorTrails final
{
public:
    // The names of the states that may be met; another state is recorded as "?".
    explicit AnimatorTrails(std::vector<std::string> states) : _states(std::move(states)) {}

    void Add(Platform::Net::NetworkRunner& peer, Platform::Animator& animator)
    {
        _peers[&peer] = Trail{&animator, {}, {}};
        Sample();
    }

    // Call after every frame.
    void Sample()
    {
        for (auto& [peer, trail] : _peers)
        {
            const std::string state = StateOf(*trail.animator);
            if (trail.states.empty() || trail.states.back() != state)
            {
                trail.states.push_back(state);
                trail.writes.push_back(trail.animator->ParameterWrites());
            }
        }
    }

    const std::vector<std::string>& Of(Platform::Net::NetworkRunner& peer) const
    {
        return _peers.at(&peer).states;
    }
    // The animator's parameter writes when it was first found in the trail's i-th state.
    std::uint64_t WritesAt(Platform::Net::NetworkRunner& peer, std::size_t i) const
    {
        return _peers.at(&peer).writes.at(i);
    }
    // Every peer's trail holds at least `count` states.
    bool AllReached(std::size_t count) const
    {
        for (const auto& [peer, trail] : _peers)
        {
            if (trail.states.size() < count)
            {
                return false;
            }
        }
        return true;
    }

private:
    struct Trail
    {
        Platform::Animator* animator;
        std::vector<std::string> states;
        std::vector<std::uint64_t> writes;
    };

    std::string StateOf(const Platform::Animator& animator) const
    {
        const Platform::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        for (const std::string& state : _states)
        {
            if (info.IsName(state))
            {
                return state;
            }
        }
        return "?";
    }

    std::vector<std::string> _states;
    std::map<Platform::Net::NetworkRunner*, Trail> _peers;
};

} // namespace Vantrel::Engine::Testing
