#pragma once

// What the item kinds' tests add to the item effect peers: effect spawns at a world position with a level
// and an effect row of the test's choice, and a network-object pool that hands out the match's own
// templates, so that effects which end in a second effect spawn it as in a match.

#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "tests/items/kinds/ItemKindPeers.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class TemplatePool final : public Core::INetworkObjectPoolManager
{
public:
    explicit TemplatePool(Platform::Net::NetworkPrefabTable& templates) : _templates(templates) {}

    std::vector<std::string> asked;

    bool TryGetPool(const std::string&, std::vector<Platform::GameObject*>&) override { return false; }
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        asked.push_back(effectPath);
        Platform::Net::NetworkPrefabId id;
        NetworkObject* found = _templates.TryGetId(effectPath, id) ? _templates.TryGetTemplate(id) : nullptr;
        return found != nullptr ? &found->gameObject() : nullptr;
    }

private:
    Platform::Net::NetworkPrefabTable& _templates;
};

class ItemKindSpawns : public ItemKindPeers
{
protected:
    void SetUp() override
    {
        ItemKindPeers::SetUp();
        _pool = std::make_shared<TemplatePool>(_templates);
        Core::VT::SetNetworkObjectPoolManager(
            std::static_pointer_cast<Core::INetworkObjectPoolManager>(_pool));
    }
    void TearDown() override
    {
        Core::VT::SetNetworkObjectPoolManager(std::shared_ptr<Core::INetworkObjectPoolManager>());
        ItemKindPeers::TearDown();
    }

    // The item's effect row (or the row given) spawned on the host without a root at a world position, at the
    // level, its direction turned by the angle about the forward axis; its network id.
    Platform::Net::NetworkId SpawnAt(std::int32_t itemId, PlayerRef user, const Platform::Vector3& at,
                                     int level, int effectRow = 0, float angle = 0.0f)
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
        NetworkObject* spawned =
            _server->Spawn(*_templates.TryGetTemplate(id), at, Platform::Quaternion::Identity(), user,
                           [&](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& o)
                           {
                               auto* effect = o.GetComponent<VTNetworkEffect>();
                               effect->SetData(nullptr, rowId, itemId, level, skill, at);
                               effect->SetDirectionFromAngle(angle);
                           });
        if (spawned == nullptr)
        {
            throw std::runtime_error("the effect was not spawned");
        }
        return spawned->Id();
    }

    // Another runner than the user's (the first in the registry's order).
    IAgent& OtherThan(PlayerRef user) const
    {
        for (IAgent* agent : AgentManager::AllAgents())
        {
            if (agent->PlayerRef() != user)
            {
                return *agent;
            }
        }
        throw std::runtime_error("no other runner");
    }

    std::shared_ptr<TemplatePool> _pool;
};

} // namespace Vantrel::Engine::Testing
