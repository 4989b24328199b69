#pragma once

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/EffectData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/SkillData.h"
#include "framework/core/ITeamManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "skills/effect/VTNetworkEffect.h"
#include "tests/hero/agent/AgentTestSupport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class SkillTeams final : public Core::ITeamManager
{
public:
    // Players friendly to each other (both ways), besides each player with itself.
    std::vector<std::pair<Platform::Net::PlayerRef, Platform::Net::PlayerRef>> friends;
    bool NewTeam(const Platform::Net::PlayerRef&) override { return true; }
    bool LeaveTeam(const Platform::Net::PlayerRef&) override { return true; }
    bool IsFriendly(const Platform::Net::PlayerRef& me, const Platform::Net::NetworkId&,
                    const Platform::Net::PlayerRef& other) override
    {
        if (me == other)
        {
            return true;
        }
        return std::any_of(friends.begin(), friends.end(),
                           [&](const auto& pair) {
                               return (pair.first == me && pair.second == other) ||
                                      (pair.first == other && pair.second == me);
                           });
    }
    int GetTeamOrder(const Platform::Net::PlayerRef&) override { return 0; }
};

// A host and a client over the loopback with the content set's tables and real runners: the caster (the
// client's player) and two rivals of the host. Hero skill effects are spawned by the host against the caster
// as the skill pipeline spawns them, with the content set's effect and skill rows and level data.
class HeroSkillPeers : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        LoadAnimationData();
        Core::VT::SetTeamManager(std::static_pointer_cast<Core::ITeamManager>(teams));
        host = &StartPeer(GameMode::Host);
        Step();
        client = &JoinClient();
    }
    // Shuts both peers down while the skill's objects are still out, and expects no error line naming the
    // type: an object despawned by a shutdown must not read the state its runner has let go of.
    void ExpectAShutdownWithoutErrorsFrom(const std::string& typeName)
    {
        std::vector<Platform::Task<>> shutdowns;
        shutdowns.push_back(client->Shutdown());
        shutdowns.push_back(host->Shutdown());
        Step(10);
        for (const std::string& error : *_errors)
        {
            EXPECT_EQ(error.find(typeName), std::string::npos) << error;
        }
    }
    void SpawnRunners()
    {
        caster = &SpawnRunner(*host, client->LocalPlayer(), 1);
        casterCopy = &CopyOn(*client, *caster);
        rival = &SpawnRunner(*host, host->LocalPlayer(), 2);
        other = &SpawnRunner(*host, Platform::Net::PlayerRef::FromPlayerId(7), 3);
        // The runner prefab's "Root", where attached effect rows hang.
        for (TestAgent* agent :
             {caster, casterCopy, rival, &CopyOn(*client, *rival), other, &CopyOn(*client, *other)})
        {
            Platform::GameObject& root = Platform::GameObject::Create("Root");
            root.transform().SetParent(&agent->transform(), false);
        }
    }
    void TearDown() override
    {
        AddedRows().clear();
        Core::VT::SetTeamManager(std::shared_ptr<Core::ITeamManager>());
        AgentPeers::TearDown();
    }

    // The template of a kind with a box volume (or a sphere) below it.
    template <class T> NetworkObject& KindTemplate(const std::string& name, bool sphere = false)
    {
        return MakeTemplate<T>(name,
                               [sphere](Platform::GameObject& root)
                               {
                                   Platform::GameObject& volume = Platform::GameObject::Create("Volume");
                                   volume.transform().SetParent(&root.transform());
                                   if (sphere)
                                   {
                                       volume.AddComponent<Platform::SphereCollider>().SetIsTrigger(true);
                                   }
                                   else
                                   {
                                       volume.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
                                   }
                               });
    }

    static const Data::SkillData* Skill(int id)
    {
        const auto* row = Data::DataManager::Instance().Skills().Find(id);
        return row != nullptr && *row ? row->get() : nullptr;
    }

    // The host spawns the kind from the template for the caster, with the effect row and the skill level;
    // `before` runs after SetData, before the spawn completes.
    template <class T>
    T& Cast(NetworkObject& kind, int effectRow, int skillId, int level = 1,
            const std::function<void(T&)>& before = {})
    {
        const Platform::Transform* root = &caster->transform();
        const Data::SkillData* skill = Skill(skillId);
        NetworkObject* object =
            host->Spawn(kind, std::nullopt, std::nullopt, caster->PlayerRef(),
                        [=](NetworkRunner&, NetworkObject& o)
                        {
                            auto& effect = *o.GetComponent<T>();
                            effect.SetData(root, effectRow, 0, level, skill, std::nullopt);
                            if (before)
                            {
                                before(effect);
                            }
                        });
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<T>();
    }

    static void Touch(VTNetworkEffect& effect, TestAgent& agent)
    {
        effect.OnTriggerStay(*agent.GetComponent<Platform::CharacterController>());
    }

    // The buff ids in the agent's networked dictionary, sorted.
    static std::vector<std::int32_t> BuffIds(const TestAgent& agent)
    {
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < agent._networkStatusEffects.Count(); ++i)
        {
            ids.push_back(agent._networkStatusEffects.ValueAt(i).BuffId);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static NetworkActionData BuffOf(const TestAgent& agent, std::int32_t buffId)
    {
        for (std::size_t i = 0; i < agent._networkStatusEffects.Count(); ++i)
        {
            if (agent._networkStatusEffects.ValueAt(i).BuffId == buffId)
            {
                return agent._networkStatusEffects.ValueAt(i);
            }
        }
        return {};
    }

    // Steps until the client's copy of the agent shows the host's buffs and hit points.
    void ExpectSameOnClient(const TestAgent& agent)
    {
        TestAgent* copy = On<TestAgent>(*client, agent.NetworkId());
        ASSERT_NE(copy, nullptr);
        EXPECT_GE(
            StepUntil([&]
                      { return BuffIds(*copy) == BuffIds(agent) && copy->CurrentHp() == agent.CurrentHp(); }),
            0)
            << "the client ends with the host's buffs and hit points";
    }

    // Adds level records (each naming its "level") to the skill's levels of the content set; call before the
    // runners spawn.
    static void AddLevels(int skillId, const std::vector<nlohmann::json>& levels)
    {
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        nlohmann::json document = nlohmann::json::parse(asset->SkillsLevelData[skillId]);
        for (const nlohmann::json& level : levels)
        {
            document.push_back(level);
        }
        asset->SkillsLevelData.Set(skillId, document.dump());
        Data::DataManager::Instance().ConvertToData(*asset);
        LoadAnimationData();
    }

    // The content set's effect rows (with those added by AddEffectRow).
    static void LoadAnimationData()
    {
        Data::AnimationDataAsset animations = *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
        for (const auto& row : AddedRows())
        {
            animations.EffectData.Set(row->ID, row);
        }
        Data::DataManager::Instance().ConvertToData(animations);
    }
    static std::vector<std::shared_ptr<Data::EffectData>>& AddedRows()
    {
        static std::vector<std::shared_ptr<Data::EffectData>> rows;
        return rows;
    }

    // Adds a copy of the content set's effect row under a new id, changed by `change`; call after AddLevels
    // and before the runners spawn.
    static void AddEffectRow(int copyOf, int id, const std::function<void(Data::EffectData&)>& change)
    {
        Data::AnimationDataAsset animations = *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
        auto row = std::make_shared<Data::EffectData>(*animations.EffectData[copyOf]);
        row->ID = id;
        change(*row);
        AddedRows().push_back(row);
        LoadAnimationData();
    }

    static const nlohmann::json* LevelOf(int skillId, int level)
    {
        return Data::DataManager::Instance().GetSkillLevelData(skillId, level);
    }
    static int TicksOf(const NetworkRunner& runner, float seconds)
    {
        return static_cast<int>(std::ceil(seconds / runner.DeltaTime() - 1e-4));
    }

    std::shared_ptr<SkillTeams> teams = std::make_shared<SkillTeams>();
    NetworkRunner* host = nullptr;
    NetworkRunner* client = nullptr;
    TestAgent* caster = nullptr;
    TestAgent* casterCopy = nullptr;
    TestAgent* rival = nullptr;
    TestAgent* other = nullptr;
};

} // namespace Vantrel::Engine::Testing
