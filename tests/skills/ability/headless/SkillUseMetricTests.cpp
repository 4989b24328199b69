// The dedicated server writes "skill_use" for every skill that starts: the skill id, the number of agents
// and the mode.

#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "match/core/skills/AgentManager.h"
#include "skills/AnimationEventHandler.h"
#include "skills/SkillAbility.h"
#include "tests/hero/agent/AgentTestSupport.h"

#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

// One host that plays its own runner, with no client and no effect pool: the test reads what Use
// writes at once and never steps the network afterwards.
class SkillUseMetricPeers : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        // The metrics manager is one instance for the whole process. The test expects exactly one
        // pending entry, so a metric written during this setup would break its count.
        Core::VTMetricsManager::Instance().InitMetrics();
        _template = &MakeTemplate<TestAgent>("SkillRunner",
                                             [](Platform::GameObject& root)
                                             {
                                                 root.AddComponent<Platform::CharacterController>();
                                                 root.AddComponent<HeroMovementController>();
                                                 // The skill components belong to this child, so the
                                                 // lookups below start from the agent and search its
                                                 // children.
                                                 Platform::GameObject& model =
                                                     Platform::GameObject::Create("Model");
                                                 model.transform().SetParent(&root.transform());
                                                 model.AddComponent<VTObject>();
                                                 model.AddComponent<OrbAcquireDelayTimer>();
                                                 model.AddComponent<SkillAbility>();
                                                 model.AddComponent<AnimationEventHandler>();
                                             });
        host = &StartPeer(GameMode::Host);
        Step();
        NetworkObject* object =
            host->Spawn(*_template, Platform::Vector3(), std::nullopt, host->LocalPlayer(),
                        [](NetworkRunner&, NetworkObject& o)
                        {
                            auto& agent = *o.GetComponent<TestAgent>();
                            agent.DataID = 1;
                            agent.SetState(NetState::Active);
                        });
        runner = object->GetComponent<TestAgent>();
        VTObject& model = *runner->GetComponentInChildren<VTObject>();
        auto* handler = model.GetComponent<AnimationEventHandler>();
        // Must come before the first use: skill 201 has no animation, so Use passes its effect
        // rows to the handler right away.
        handler->Initialize(model);
        model.InitializeAnimationEvent(handler);
        ability = model.FindAbility<SkillAbility>();
    }

    static std::string Dimension(const Core::MetricEntry& entry, const std::string& name)
    {
        for (const auto& d : entry.Dimensions)
        {
            if (d.Key == name)
            {
                return d.Value;
            }
        }
        return "<none>";
    }

    NetworkRunner* host = nullptr;
    TestAgent* runner = nullptr;
    SkillAbility* ability = nullptr;

private:
    NetworkObject* _template = nullptr;
};

TEST_F(SkillUseMetricPeers, EveryStartedSkillIsWrittenWithItsIdAndRefusedOnesAreNot)
{
    // The metric is tied to the headless server, so the process must run in that mode; otherwise
    // the test stops here instead of failing on an empty list.
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    ASSERT_NE(ability, nullptr);
    ability->Use(0, 0.0f);
    ability->Use(201, 0.0f);
    const auto& metrics = Core::VTMetricsManager::Instance().PendingMetrics();
    // Two calls but one entry, so the first entry must come from 201.
    ASSERT_EQ(metrics.size(), 1u) << "skill 0 starts nothing";
    EXPECT_EQ(metrics[0].EventName, "skill_use");
    EXPECT_EQ(metrics[0].EventValue, "201");
    EXPECT_EQ(metrics[0].Unit, Core::VTMetricUnit::ID);
    // Compared with the live agent list rather than a fixed number, so the check holds however
    // many agents the fixture spawns. Dimension values are text, hence the conversion.
    EXPECT_EQ(Dimension(metrics[0], "agent_count"), std::to_string(AgentManager::AllAgents().size()));
    EXPECT_NE(Dimension(metrics[0], "mode"), "<none>");
}

} // namespace
} // namespace Vantrel::Engine::Testing
