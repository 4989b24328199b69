#pragma once

#include "match/core/modes/StatsManager.h"
#include "match/core/session/IGameSceneManager.h"
#include "platform/net/NetworkRunner.h"
#include "skills/SkillManager.h"
#include "skills/SkillTrigger.h"
#include "tests/hero/model/ContentTables.h"
#include "tests/session/support/SessionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vantrel::Engine::Testing
{

// The scene manager as the trigger reads it: only the scene type.
class SceneTypeStub final : public IGameSceneManager
{
public:
    Engine::SceneType type = Engine::SceneType::IN_GAME;
    Engine::SceneType SceneType() const override { return type; }
    bool IsGameScene() const override { return type == Engine::SceneType::IN_GAME; }
    void SetGameScene(Engine::SceneType sceneType, const std::string&) override { type = sceneType; }
};

// A host and a client over the loopback with the content set's skill table; the runner's skill trigger is
// spawned by the host with the client's player as input authority. The stats are one storage for the
// player, as the gauge is on each peer of a real match.
class SkillTriggerFixture : public LoopbackPeers
{
protected:
    static constexpr int kNormalSkill = 101; // Vuva's skill: Normal, no next skill
    static constexpr int kComboSkill = 301;  // Rivud's first step: Combo, next 302
    static constexpr int kComboNext = 302;

    void SetUp() override
    {
        LoopbackPeers::SetUp();
        IGameSceneManager::SetInstance(&scenes);
        LoadContentTables();
        StatsManager::Instance().Initialize();
        _template = &MakeTemplate<SkillTrigger>("Runner");
        host = &StartPeer(GameMode::Host);
        Step();
        client = &JoinClient();
        player = client->LocalPlayer();
        stats = &StatsManager::Instance().MakeStats<StatsStorage>(player, 0, nullptr, 1);
        SetStats(100.0f, 20.0f, 0.0f);
        NetworkObject* object = host->Spawn(*_template, std::nullopt, std::nullopt, player);
        id = object->Id();
        onHost = object->GetComponent<SkillTrigger>();
        EXPECT_GE(StepUntil([&] { return On<SkillTrigger>(*client, id) != nullptr; }), 0);
        onClient = On<SkillTrigger>(*client, id);
    }
    void TearDown() override
    {
        LoopbackPeers::TearDown();
        IGameSceneManager::SetInstance(nullptr);
        StatsManager::Instance().Initialize();
    }

    void SetStats(float cost, float recovery, float gauge, float maxGauge = 100.0f, float initial = 0.0f)
    {
        stats->SetValue(Data::StatType::SkillCost, cost);
        stats->SetValue(Data::StatType::SkillRecovery, recovery);
        stats->SetValue(Data::StatType::SkillGauge, gauge);
        stats->SetValue(Data::StatType::SkillMaxGauge, maxGauge);
        stats->SetValue(Data::StatType::SkillInitialGauge, initial);
        stats->SetValue(Data::StatType::SkillComboCooldown, 3.0f);
    }
    float Gauge() const { return stats->GetValue(Data::StatType::SkillGauge); }
    static const Data::SkillData& Row(int id) { return **Data::DataManager::Instance().Skills().Find(id); }
    // Ticks left on the host's record; -1 when its timer is not running.
    int TicksLeft(SkillTrigger& trigger, int skillId, NetworkRunner& runner) const
    {
        return trigger.GetCooldown(skillId).Cooldown.RemainingTicks(runner).value_or(-1);
    }
    // Whole ticks of a span, rounded up as the tick timers round.
    int Ticks(float seconds) const
    {
        return static_cast<int>(std::ceil(static_cast<double>(seconds) / host->DeltaTime() - 1e-4));
    }
    // Steps until the client's copy holds the host's record of the skill.
    void Replicate(int skillId)
    {
        EXPECT_GE(StepUntil(
                      [&] {
                          return onClient->HasRecord(skillId) &&
                                 onClient->GetCooldown(skillId) == onHost->GetCooldown(skillId);
                      }),
                  0);
    }

    SceneTypeStub scenes;
    NetworkRunner* host = nullptr;
    NetworkRunner* client = nullptr;
    PlayerRef player;
    StatsStorage* stats = nullptr;
    Platform::Net::NetworkId id;
    SkillTrigger* onHost = nullptr;
    SkillTrigger* onClient = nullptr;

private:
    NetworkObject* _template = nullptr;
};

} // namespace Vantrel::Engine::Testing
