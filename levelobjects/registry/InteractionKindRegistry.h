#pragma once

#include "level/SaveList.h"
#include "level/UserLevelData.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "levelobjects/registry/InteractionKind.h"
#include "levelobjects/registry/SceneComponentLookup.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::LevelObjects
{

class IInteractionBuildSite;
class InteractionAssetPreload;

// The kinds of level objects the match builds, by InteractionType: each kind's record list, its component
// (SetUserData, SetRunner) and its registration with its manager, found as the scene's component of the
// manager's type. Before a kind's first object is placed, the effects and sounds of its theme entry load.
// SpawnInteractions runs the passes in PassOrder(): passes 1 to 24 start together (each handles its records
// one after the other, so the objects of a kind are placed and registered in the order of the level file),
// the rails' pass after all of them, then the connections (path-blocker lines, teleport links, rail riders).
class InteractionKindRegistry
{
public:
    using UserLevelData = UserLevelEditor::UserLevelData;
    using InteractionType = UserLevelEditor::InteractionType;

    InteractionKindRegistry();
    ~InteractionKindRegistry();

    // The 25 passes in the order they start; the last one (the rails) starts after all others have ended.
    static const std::array<InteractionType, 25>& PassOrder();

    // A kind without a manager.
    template <class TSave, class TComponent>
    void Register(InteractionType type, std::string listName,
                  UserLevelEditor::SaveList<TSave> UserLevelData::*list)
    {
        Add(MakeKind<TSave, TComponent>(type, std::move(listName), list));
    }

    // A kind registered with the scene's TManager after it is placed.
    template <class TSave, class TComponent, class TManager>
    void Register(InteractionType type, std::string listName,
                  UserLevelEditor::SaveList<TSave> UserLevelData::*list,
                  std::function<void(TManager&, TComponent&, const TSave&)> registration)
    {
        InteractionKind kind = MakeKind<TSave, TComponent>(type, listName, list);
        kind.FindManager = [](const Platform::Scene& scene) -> void* { return FindInScene<TManager>(scene); };
        kind.Register = [list, registration](void* manager, Platform::GameObject& copy,
                                             const UserLevelData& level, std::size_t index,
                                             IInteractionBuildSite&)
        {
            registration(*static_cast<TManager*>(manager), *copy.GetComponent<TComponent>(),
                         (*(level.*list))[index]);
        };
        Add(std::move(kind));
    }

    // A kind whose registration also takes the spawner (the projectile shooters take their materials from
    // it; ShooterAssets).
    template <class TSave, class TComponent, class TManager>
    void
    Register(InteractionType type, std::string listName,
             UserLevelEditor::SaveList<TSave> UserLevelData::*list,
             std::function<void(TManager&, TComponent&, const TSave&, IInteractionBuildSite&)> registration)
    {
        InteractionKind kind = MakeKind<TSave, TComponent>(type, listName, list);
        kind.FindManager = [](const Platform::Scene& scene) -> void* { return FindInScene<TManager>(scene); };
        kind.Register = [list, registration](void* manager, Platform::GameObject& copy,
                                             const UserLevelData& level, std::size_t index,
                                             IInteractionBuildSite& spawner)
        {
            registration(*static_cast<TManager*>(manager), *copy.GetComponent<TComponent>(),
                         (*(level.*list))[index], spawner);
        };
        Add(std::move(kind));
    }

    const InteractionKind* Find(InteractionType type) const;

    // Places, registers and connects every level object of the level under the spawner's "InteractionPool".
    Platform::Task<void> SpawnInteractions(IInteractionBuildSite& spawner,
                                           std::shared_ptr<UserLevelData> level,
                                           Platform::Net::NetworkRunner* session) const;

private:
    template <class TSave, class TComponent>
    static InteractionKind MakeKind(InteractionType type, std::string listName,
                                    UserLevelEditor::SaveList<TSave> UserLevelData::*list)
    {
        InteractionKind kind;
        kind.Type = type;
        kind.ListName = std::move(listName);
        kind.Count = [list](const UserLevelData& level) -> std::optional<std::size_t>
        {
            const auto& saves = level.*list;
            return saves ? std::optional<std::size_t>(saves->size()) : std::nullopt;
        };
        kind.CellOf = [list](const UserLevelData& level, std::size_t index)
        { return (*(level.*list))[index].Grid; };
        kind.Apply = [list](Platform::GameObject& copy, const UserLevelData& level, std::size_t index,
                            Platform::Net::NetworkRunner* session, const std::string& record)
        {
            auto* component = copy.GetComponent<TComponent>();
            auto* fromSave = dynamic_cast<IFromInteractionSave<TSave>*>(component);
            if (fromSave == nullptr)
            {
                throw std::invalid_argument(record + ": the asset lacks the kind's component");
            }
            fromSave->SetUserData((*(level.*list))[index]);
            auto* interaction = copy.GetComponent<IInteractionObject>();
            if (interaction == nullptr)
            {
                throw std::invalid_argument(record + ": the asset has no interaction object");
            }
            interaction->SetRunner(session);
        };
        return kind;
    }

    void Add(InteractionKind kind);
    Platform::Task<void> RunPass(IInteractionBuildSite& spawner, std::shared_ptr<UserLevelData> level,
                                 InteractionType type, Platform::Net::NetworkRunner* session,
                                 std::shared_ptr<InteractionAssetPreload> preload) const;

    std::map<InteractionType, InteractionKind> _kinds;
};

} // namespace Vantrel::Engine::LevelObjects
