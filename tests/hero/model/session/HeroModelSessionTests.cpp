// The runner's model and stats on real runners spawned over the loopback: a player without a registry entry
// plays level 1 with the level-1 row's stats, and each peer binds the skill button of its own runner only.

#include "data/tables/HeroData.h"
#include "data/tables/HeroLevelData.h"
#include "hero/VTHero.h"
#include "match/core/ui/hud/ActiveSkillUIEvent.h"
#include "tests/hero/model/HeroModelTestSupport.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

class HeroModelSessionTest : public RunnerSession, public Platform::EventListener<UI::ActiveSkillUIEvent>
{
protected:
    void SetUp() override
    {
        RunnerSession::SetUp();
        ISkillManager::SetInstance(&skills);
        Platform::EventBus::Register<UI::ActiveSkillUIEvent>(*this);
        host = &StartRunner(GameMode::Host, true);
        client = &StartRunner(GameMode::Client, false);
    }
    void TearDown() override
    {
        Platform::EventBus::Unregister<UI::ActiveSkillUIEvent>(*this);
        ISkillManager::SetInstance(nullptr);
        RunnerSession::TearDown();
    }
    void OnEvent(const UI::ActiveSkillUIEvent& event) override
    {
        if (event.EventType == UI::ActiveSkillUIEvent::E::Init)
        {
            bound.push_back(event.PlayerRef);
        }
    }

    RecordingSkillManager skills;
    std::vector<PlayerRef> bound;
    NetworkRunner* host = nullptr;
    NetworkRunner* client = nullptr;
};

TEST_F(HeroModelSessionTest, APlayerWithoutARegistryEntryPlaysLevelOneAndEachPeerBindsItsOwnSkillButton)
{
    VTHeroSpawner& spawner = SpawnSpawner(*host);
    AddPlayer(host->LocalPlayer(), 2, 202, 7);
    // The client's player has no registry entry.
    spawner.SpawnHero(2, 202, host->LocalPlayer(), &SpawnPointFor(host->LocalPlayer()));
    spawner.SpawnHero(2, 202, client->LocalPlayer(), &SpawnPointFor(client->LocalPlayer()));
    ASSERT_GE(StepUntil([&] { return EveryPeerHas({host, client}, 2); }), 0);
    Step(10);

    const Data::DataManager& store = Data::DataManager::Instance();
    VTHeroController& registered = *RunnerOf(*host, host->LocalPlayer());
    VTHeroController& unregistered = *RunnerOf(*host, client->LocalPlayer());
    EXPECT_EQ(registered.Level.Get(), 7);
    EXPECT_EQ(unregistered.Level.Get(), 1);
    ASSERT_NE(unregistered.Stats(), nullptr);
    EXPECT_FLOAT_EQ(unregistered.Stats()->GetValue(Data::StatType::MaxHp),
                    store.GetHeroLevelData(2, 1)->MaxHp);
    EXPECT_FLOAT_EQ(registered.Stats()->GetValue(Data::StatType::MaxHp), store.GetHeroLevelData(2, 7)->MaxHp);

    // Every copy of every runner registered hero 2's skill; only a runner's own peer bound its button.
    const int skillId = store.GetHero(2)->SkillId;
    int registrations = 0;
    for (int added : skills.added)
    {
        registrations += added == skillId ? 1 : 0;
    }
    EXPECT_EQ(registrations, 4) << "two runners on two peers";
    std::vector<PlayerRef> expected = {host->LocalPlayer(), client->LocalPlayer()};
    std::sort(bound.begin(), bound.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bound, expected);
    for (NetworkRunner* peer : {host, client})
    {
        for (VTHeroController* runner : Runners(*peer))
        {
            const auto* hero = runner->GetComponentInChildren<VTHero>(true);
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(hero->BoundSkill(GameplayAction::UseSkill)->ID, skillId);
            EXPECT_EQ(hero->PlayerID(), runner->PlayerRef().ToString());
        }
    }
    // The session holds no effect rows: the skill's effects are skipped, not a failing load.
    for (const auto& [type, line] : _logs)
    {
        EXPECT_EQ(line.find("Unobserved task failure"), std::string::npos) << line;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
