#pragma once

#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "platform/net/NetworkArray.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"

#include <cstddef>
#include <cstdint>

namespace Vantrel::Engine
{

// The networked profile a match record (a connected player's or a bot's) enters the match with: the rating,
// whether the match is ranked, the runner with its level, skin and mastery, and the equipped deck. A member
// of the record's behaviour; its properties take their place in the behaviour's state block in the order
// below, at the place of the member.
class MatchProfileProperties final
{
public:
    static constexpr std::size_t DeckCapacity = 6;

    // No change callbacks.
    explicit MatchProfileProperties(Platform::Net::NetworkBehaviour* owner)
        : MatchProfileProperties(owner, static_cast<void (Platform::Net::NetworkBehaviour::*)()>(nullptr))
    {
    }
    // onRunnerChanged runs when the runner (HeroID) or its skin (SkinID) changes.
    template <class Behaviour>
    MatchProfileProperties(Behaviour* owner, void (Behaviour::*onRunnerChanged)())
        : Mmr(owner, "Mmr"), Ranked(owner, "Ranked"),
          HeroID(RunnerProperty(owner, "HeroID", onRunnerChanged)), HeroLevel(owner, "HeroLevel"),
          SkinID(RunnerProperty(owner, "SkinID", onRunnerChanged)), MasteryLevel(owner, "MasteryLevel"),
          MasteryExp(owner, "MasteryExp"), DeckItems(owner, "DeckItems")
    {
    }

    Platform::Net::Networked<float> Mmr;
    Platform::Net::Networked<bool> Ranked;
    Platform::Net::Networked<std::int32_t> HeroID;
    Platform::Net::Networked<std::int32_t> HeroLevel;
    Platform::Net::Networked<std::int32_t> SkinID;
    Platform::Net::Networked<std::int32_t> MasteryLevel;
    Platform::Net::Networked<float> MasteryExp;
    Platform::Net::NetworkArray<DeckItemNetworkStruct, DeckCapacity> DeckItems;

private:
    // A runner property, with the change callback when there is one. Returned as a prvalue, it is built in
    // place in the member it initialises, so it registers at the member's own place in the behaviour.
    template <class Behaviour>
    static Platform::Net::Networked<std::int32_t> RunnerProperty(Behaviour* owner, const char* name,
                                                                 void (Behaviour::*onChanged)())
    {
        if (onChanged == nullptr)
        {
            return {owner, name};
        }
        return {owner, name, onChanged};
    }
};

} // namespace Vantrel::Engine
