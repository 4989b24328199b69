#pragma once

// Item effects on the match fixture: a host, two clients and a bot with the shipped runners, the content
// set's tables (effect rows changed or added by a test on top), the status-effect kinds, and effect pools
// whose visuals are counted. An item effect is spawned on the state authority as the item spawner does: at
// the user's runner, with the runner as root, the item's skill row and level.

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/EffectData.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillData.h"
#include "framework/debug/DebugPrint.h"
#include "skills/effect/VTNetworkEffect.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/status/StatusEffectRegistry.h"
#include "tests/items/kinds/ShowCounter.h"
#include "tests/support/match/MatchFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class ItemKindPeers : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Core::DebugPrint::Instance().Init(true, true);
        _logStart = Core::DebugPrint::History().size();
        StatusEffect::IStatusEffectRegistry::SetInstance(&_kinds);
        EffectPoolManager& pools = EffectPoolManager::Instance();
        Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(&pools));
        LoadEffectRows();
    }
    // The live effects keep the rows they were made from until they despawn, once the peers stop below: the
    // rows in use are held until then.
    void TearDown() override
    {
        StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
        const auto rowsInUse = Data::DataManager::Instance().EffectData();
        _addedRows.clear();
        LoadEffectRows();
        MatchFixture::TearDown();
    }

    // A host, two clients and a bot over a link of 50 ms each way, every runner on every peer.
    void Start()
    {
        StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main, {0.05, 0.0, 0.05});
        SpawnAllRunners();
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* peer : Peers())
                          {
                              for (IAgent* agent : AgentManager::AllAgents())
                              {
                                  if (On<VTNetworkObjectController>(*peer, agent->NetworkId()) == nullptr)
                                  {
                                      return false;
                                  }
                              }
                          }
                          return !AgentManager::AllAgents().empty();
                      }),
                  0);
    }

    // A visual every peer shows by effect path, counted by the copies the pool has handed out.
    void CountVisual(const std::string& path)
    {
        Platform::GameObject& visual = Platform::GameObject::Create(path);
        visual.SetActive(false);
        auto shows = std::make_shared<int>(0);
        visual.AddComponent<ShowCounter>(shows);
        _shows[path] = shows;
        EffectPoolManager::Instance().MakePool(path, &visual, 8);
    }
    // How many times a counted visual was shown on any peer since its pool was made.
    int TimesShown(const std::string& path) const
    {
        const auto found = _shows.find(path);
        return found == _shows.end() ? 0 : *found->second;
    }
    static int ShownVisuals(const std::string& path)
    {
        const Platform::Transform& pools = EffectPoolManager::Instance().transform();
        int shown = 0;
        for (Platform::Transform* at : Platform::Object::FindObjectsOfType<Platform::Transform>())
        {
            // The pool's holder carries the path as well and sits right under the manager.
            shown += at->gameObject().Name().starts_with(path) && at->Parent() != &pools ? 1 : 0;
        }
        return shown;
    }

    // A copy of the content set's effect row `copyOf` under a new id, changed, in the tables from now on.
    void AddEffectRow(int copyOf, int id, const std::function<void(Data::EffectData&)>& change)
    {
        Data::AnimationDataAsset animations = *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
        auto row = std::make_shared<Data::EffectData>(*animations.EffectData[copyOf]);
        row->ID = id;
        change(*row);
        _addedRows.push_back(row);
        LoadEffectRows();
    }

    // The host's runner of the player.
    VTNetworkObjectController& RunnerOnHost(PlayerRef player)
    {
        for (VTNetworkObjectController* r : Platform::Object::FindObjectsOfType<VTNetworkObjectController>())
        {
            if (r->Runner() == _server && r->PlayerRef() == player)
            {
                return *r;
            }
        }
        throw std::runtime_error("no runner of the player on the host");
    }
    PlayerRef FirstClient() const { return _clients.front()->LocalPlayer(); }

    // The item's effect (or the row given) spawned on the host for the player's runner; its network id.
    Platform::Net::NetworkId SpawnItemEffect(std::int32_t itemId, PlayerRef user, int level = 1,
                                             int effectRow = 0)
    {
        const Data::DataManager& data = Data::DataManager::Instance();
        const Data::ItemData& item = **data.Items().Find(itemId);
        const int rowId = effectRow != 0 ? effectRow : item.EffectIds.front();
        const Data::EffectData& row = **data.EffectData().Find(rowId);
        const Data::SkillData* skill = data.Skills().Find(item.SkillID)->get();
        Platform::Net::NetworkPrefabId id;
        if (!_templates.TryGetId(row.EffectPath, id) || _templates.TryGetTemplate(id) == nullptr)
        {
            throw std::runtime_error("no template at " + row.EffectPath);
        }
        Platform::Transform& root = RunnerOnHost(user).transform();
        NetworkObject* spawned = _server->Spawn(
            *_templates.TryGetTemplate(id), root.Position(), Platform::Quaternion::Identity(), user,
            [&](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& o) {
                o.GetComponent<VTNetworkEffect>()->SetData(&root, rowId, itemId, level, skill, std::nullopt);
            });
        if (spawned == nullptr)
        {
            const auto& history = Core::DebugPrint::History();
            throw std::runtime_error("the effect was not spawned: " +
                                     (history.empty() ? std::string() : history.back().LogMsg));
        }
        return spawned->Id();
    }

    // The item's first effect spawned on the host without a root, at a world position, its direction turned
    // by the angle about the forward axis.
    Platform::Net::NetworkId SpawnItemEffectAt(std::int32_t itemId, PlayerRef user,
                                               const Platform::Vector3& at, float angle = 0.0f)
    {
        const Data::DataManager& data = Data::DataManager::Instance();
        const Data::ItemData& item = **data.Items().Find(itemId);
        const int rowId = item.EffectIds.front();
        const Data::EffectData& row = **data.EffectData().Find(rowId);
        const Data::SkillData* skill = data.Skills().Find(item.SkillID)->get();
        Platform::Net::NetworkPrefabId id;
        if (!_templates.TryGetId(row.EffectPath, id) || _templates.TryGetTemplate(id) == nullptr)
        {
            throw std::runtime_error("no template at " + row.EffectPath);
        }
        NetworkObject* spawned =
            _server->Spawn(*_templates.TryGetTemplate(id), at, Platform::Quaternion::Identity(), user,
                           [&](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& o)
                           {
                               auto* effect = o.GetComponent<VTNetworkEffect>();
                               effect->SetData(nullptr, rowId, itemId, 1, skill, at);
                               effect->SetDirectionFromAngle(angle);
                           });
        if (spawned == nullptr)
        {
            throw std::runtime_error("the effect was not spawned");
        }
        return spawned->Id();
    }

    // The effect's copy on every peer, found by its type.
    template <class T> bool OnEveryPeer(Platform::Net::NetworkId id)
    {
        for (NetworkRunner* peer : Peers())
        {
            if (On<T>(*peer, id) == nullptr)
            {
                return false;
            }
        }
        return true;
    }
    bool GoneEverywhere(Platform::Net::NetworkId id)
    {
        for (NetworkRunner* peer : Peers())
        {
            Platform::Net::NetworkObject* object = nullptr;
            if (peer->TryFindObject(id, object))
            {
                return false;
            }
        }
        return true;
    }
    // Every peer's copy of the runner holds the buff in its networked table (or none does).
    bool BuffEverywhere(const VTNetworkObjectController& onHost, std::int32_t buffId, bool held)
    {
        for (NetworkRunner* peer : Peers())
        {
            const VTNetworkObjectController* copy = On<VTNetworkObjectController>(*peer, onHost.NetworkId());
            if (copy == nullptr || copy->_networkStatusEffects.ContainsKey(buffId) != held)
            {
                return false;
            }
        }
        return true;
    }
    BuffApplication Buff(const VTNetworkObjectController& target, std::int32_t buffId, float seconds) const
    {
        ObjectActionData data;
        data.TargetId = target.NetworkId();
        data.BuffId = buffId;
        data.SkillLevel = 1;
        data.StartTick = _server->Tick();
        data.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*_server, seconds).TargetTick();
        const auto* row = Data::DataManager::Instance().Buffs().Find(buffId);
        return {row != nullptr ? row->get() : nullptr, data};
    }
    bool Logged(const std::string& part) const
    {
        const auto& history = Core::DebugPrint::History();
        for (std::size_t i = _logStart; i < history.size(); ++i)
        {
            if (history[i].LogMsg.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

private:
    void LoadEffectRows()
    {
        Data::AnimationDataAsset animations = *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
        for (const auto& row : _addedRows)
        {
            animations.EffectData.Set(row->ID, row);
        }
        Data::DataManager::Instance().ConvertToData(animations);
    }

    StatusEffect::StatusEffectRegistry _kinds;
    std::vector<std::shared_ptr<Data::EffectData>> _addedRows;
    std::map<std::string, std::shared_ptr<int>> _shows;
    std::size_t _logStart = 0;
};

} // namespace Vantrel::Engine::Testing
