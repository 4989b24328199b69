#include "AgentTestSupport.h"

#include "platform/net/NetworkPropertyBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using AgentLayoutTest = AgentPeers;

// The agent's networked properties keep their names, their words in the state block and their change
// callbacks: the layout every peer's copy reads, whatever part of the agent works on them.
TEST_F(AgentLayoutTest, ThePropertiesKeepTheirNamesAndPlacesInTheState)
{
    NetworkRunner& peer = StartPeer(GameMode::Single);
    Step();
    TestAgent& agent = SpawnRunner(peer, peer.LocalPlayer());
    struct Place
    {
        const Platform::Net::NetworkPropertyBase* property;
        std::string name;
        std::uint32_t word;
        bool changeCallback;
    };
    const std::vector<Place> layout{
        {&agent._state, "State", 0, true},
        {&agent._networkStatusEffects, "_networkStatusEffects", 1, true},
        {&agent.DataID, "DataID", 37, false},
        {&agent.Level, "Level", 38, false},
        {&agent._currentHp, "CurrentHp", 39, true},
        {&agent.ItemCoolDownTimer, "ItemCoolDownTimer", 40, false},
        {&agent.ItemSlots, "ItemSlots", 41, true},
        {&agent.ParryGauge, "ParryGauge", 48, false},
        {&agent.ParryCooldownTimer, "ParryCooldownTimer", 49, false},
        {&agent.ActiveAnimator, "ActiveAnimator", 50, true},
        {&agent._conditionState, "ConditionState", 51, true},
        {&agent._movementState, "MovementState", 52, true},
    };
    for (const auto& [property, name, word, changeCallback] : layout)
    {
        EXPECT_EQ(property->Name(), name);
        EXPECT_EQ(property->WordOffset(), word) << name;
        EXPECT_EQ(property->HasChangeCallback(), changeCallback) << name;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
