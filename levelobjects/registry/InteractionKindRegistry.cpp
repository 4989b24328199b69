/*
 * Builds a level's interaction objects from its record lists, one pass per kind, using the kinds
 * stored by Add. SpawnInteractions loads the shooters' assets, runs the passes other than the
 * rails' together, then the rails, the path-blocker lines, the links and the crown step. A pass
 * takes a template, copies it into the scene, applies the record, files the copy by cell and
 * registers it if its kind asks for that. The passes share the spawner, the level and one asset
 * preload. A kind is built only if PassOrder and ListOf both know it and it has been added.
 */
#include "levelobjects/registry/InteractionKindRegistry.h"

#include "level/UserThemeData.h"
#include "levelobjects/crown/CrownSpawner.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionBuildSite.h"
#include "levelobjects/registry/InteractionAssetPreload.h"
#include "levelobjects/registry/InteractionConnector.h"
#include "levelobjects/registry/PathBlockerLineBuilder.h"
#include "levelobjects/registry/ProjectileShooterPreload.h"
#include "match/core/session/assets/AssetAddressCacheManager.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/net/RunnerScope.h"

#include <optional>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

using UserLevelEditor::InteractionType;
using UserLevelEditor::UserLevelData;

namespace
{

// The level's list of a kind that has a pass: its name and its record count (none when absent).
struct LevelList
{
    // Points at a string literal from ListOf, so it stays valid across the waits of a pass.
    const char* name;
    std::optional<std::size_t> count;
};

// Keeps an absent list (none) apart from an empty one (0), though RunPass finds nothing to build
// in either case.
template <class T> std::optional<std::size_t> CountOf(const UserLevelEditor::SaveList<T>& list)
{
    return list ? std::optional<std::size_t>(list->size()) : std::nullopt;
}

// A type without a case here gets no count, so its pass ends quietly as if the level had no such
// list. A new kind therefore needs a case here as well as a place in PassOrder.
LevelList ListOf(InteractionType type, const UserLevelData& level)
{
    switch (type)
    {
    case InteractionType::DeathBlock:
        return {"DeathBlockSaves", CountOf(level.DeathBlockSaves)};
    case InteractionType::ItemBox:
        return {"ItemBoxSaves", CountOf(level.ItemBoxSaves)};
    case InteractionType::ManaOrb:
        return {"ManaOrbSaves", CountOf(level.ManaOrbSaves)};
    case InteractionType::LifeOrb:
        return {"LifeOrbSaves", CountOf(level.LifeOrbSaves)};
    case InteractionType::BoxObstacle:
        return {"BoxObstacleSaves", CountOf(level.BoxObstacleSaves)};
    case InteractionType::ProjectileShooter:
        return {"ProjectileShooterSaves", CountOf(level.ProjectileShooterSaves)};
    case InteractionType::TouchDropBlock:
        return {"TouchDropBlockSaves", CountOf(level.TouchDropBlockSaves)};
    case InteractionType::PushingBlock:
        return {"PushingBlockSaves", CountOf(level.PushingBlockSaves)};
    case InteractionType::SoundBlock:
        return {"SoundBlockSaves", CountOf(level.SoundBlockSaves)};
    case InteractionType::Switch:
        return {"SwitchSaves", CountOf(level.SwitchSaves)};
    case InteractionType::PressurePlate:
        return {"PressurePlateSaves", CountOf(level.PressurePlateSaves)};
    case InteractionType::PathBlocker:
        return {"PathBlockerSaves", CountOf(level.PathBlockerSaves)};
    case InteractionType::GoalArea:
        return {"GoalAreaSaves", CountOf(level.GoalAreaSaves)};
    case InteractionType::TeleportArea:
        return {"TeleportAreaSaves", CountOf(level.TeleportAreaSaves)};
    case InteractionType::SmallBoostPad:
        return {"SmallBoostPadSaves", CountOf(level.SmallBoostPadSaves)};
    case InteractionType::BlinkingBlock:
        return {"BlinkingBlockSaves", CountOf(level.BlinkingBlockSaves)};
    case InteractionType::Windmill:
        return {"WindmillSaves", CountOf(level.WindmillSaves)};
    case InteractionType::JumpSpring:
        return {"JumpSpringSaves", CountOf(level.JumpSpringSaves)};
    case InteractionType::ConveyorBelt:
        return {"ConveyorBeltSaves", CountOf(level.ConveyorBeltSaves)};
    case InteractionType::OneWayPlatform:
        return {"OneWayPlatformSaves", CountOf(level.OneWayPlatformSaves)};
    case InteractionType::TriggerArea:
        return {"TriggerAreaSaves", CountOf(level.TriggerAreaSaves)};
    case InteractionType::MovingPlatform:
        return {"MovingPlatformSaves", CountOf(level.MovingPlatformSaves)};
    case InteractionType::TutorialTrigger:
        return {"TutorialTriggerSaves", CountOf(level.TutorialTriggerSaves)};
    case InteractionType::Laser:
        return {"LaserSaves", CountOf(level.LaserSaves)};
    case InteractionType::Rail:
        return {"InteractionRailSaves", CountOf(level.InteractionRailSaves)};
    default:
        return {"", std::nullopt};
    }
}

// The index counts from 0: the fourth item box is "ItemBoxSaves[3]".
std::string RecordName(const char* list, std::size_t index)
{
    return std::string(list) + "[" + std::to_string(index) + "]";
}

} // namespace

InteractionKindRegistry::InteractionKindRegistry() = default;
InteractionKindRegistry::~InteractionKindRegistry() = default;

// Rail must stay last, because SpawnInteractions holds back the last entry by position, not by
// type. The array size is fixed, so a new kind means changing the 25 here and in the declaration
// too.
const std::array<InteractionType, 25>& InteractionKindRegistry::PassOrder()
{
    static const std::array<InteractionType, 25> order = {InteractionType::DeathBlock,
                                                          InteractionType::ItemBox,
                                                          InteractionType::ManaOrb,
                                                          InteractionType::LifeOrb,
                                                          InteractionType::BoxObstacle,
                                                          InteractionType::ProjectileShooter,
                                                          InteractionType::TouchDropBlock,
                                                          InteractionType::PushingBlock,
                                                          InteractionType::SoundBlock,
                                                          InteractionType::Switch,
                                                          InteractionType::PressurePlate,
                                                          InteractionType::PathBlocker,
                                                          InteractionType::GoalArea,
                                                          InteractionType::TeleportArea,
                                                          InteractionType::SmallBoostPad,
                                                          InteractionType::BlinkingBlock,
                                                          InteractionType::Windmill,
                                                          InteractionType::JumpSpring,
                                                          InteractionType::ConveyorBelt,
                                                          InteractionType::OneWayPlatform,
                                                          InteractionType::TriggerArea,
                                                          InteractionType::MovingPlatform,
                                                          InteractionType::TutorialTrigger,
                                                          InteractionType::Laser,
                                                          InteractionType::Rail};
    return order;
}

// Adding a type a second time replaces the earlier kind. The type is copied out first, so the key
// does not depend on the moved-from argument.
void InteractionKindRegistry::Add(InteractionKind kind)
{
    const InteractionType type = kind.Type;
    _kinds.insert_or_assign(type, std::move(kind));
}

// The pointer leads to the stored kind, not to a copy, and RunPass keeps it across its waits.
// Adding the same type during a build would change the kind under a running pass.
const InteractionKind* InteractionKindRegistry::Find(InteractionType type) const
{
    auto found = _kinds.find(type);
    return found == _kinds.end() ? nullptr : &found->second;
}

// The spawner and this registry are used after each wait, so both must outlive the returned task;
// the level is kept alive by its shared pointer.
Platform::Task<void> InteractionKindRegistry::SpawnInteractions(IInteractionBuildSite& spawner,
                                                                std::shared_ptr<UserLevelData> level,
                                                                Platform::Net::NetworkRunner* session) const
{
    // The shooters' materials and effects, once per projectile id, before any shooter is placed.
    auto shooters = spawner.ShooterAssets().Preload(level->ProjectileShooterSaves);
    co_await shooters;
    const auto& order = PassOrder();
    // One preload for the whole build lets kinds that use the same effect share a single load.
    auto preload = std::make_shared<InteractionAssetPreload>();
    std::vector<Platform::Task<void>> passes;
    // Stops one short of the end: with 25 entries, i runs from 0 to 23 and Rail at 24 is left out.
    // These passes can interleave at their waits, so objects of different kinds are not placed in
    // a fixed order.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
    {
        passes.push_back(RunPass(spawner, level, order[i], session, preload));
    }
    auto all = Platform::WhenAll(std::move(passes));
    // An exception from a pass comes out of this wait, and the rails, lines, links and crown step
    // are then not reached.
    co_await all;
    auto rails = RunPass(spawner, level, order.back(), session, preload);
    co_await rails;
    // A line runs between two path-blocker points, so the PathBlocker pass must have placed them
    // by now.
    auto lines = PathBlockerLineBuilder::Build(spawner, level, session);
    co_await lines;
    // Links look objects up by cell and riders look up their rail by its centre cell, so the
    // passes, rails included, must be finished first.
    InteractionConnector::Connect(spawner, *level);
    CrownSpawner::SpawnWithLevel(spawner, *level, session);
}

// Level and preload are taken by value so that they live through the waits of this coroutine. The
// spawner is a plain reference and the session a plain pointer, so the caller must keep both alive
// until the pass ends.
Platform::Task<void> InteractionKindRegistry::RunPass(IInteractionBuildSite& spawner,
                                                      std::shared_ptr<UserLevelData> level,
                                                      InteractionType type,
                                                      Platform::Net::NetworkRunner* session,
                                                      std::shared_ptr<InteractionAssetPreload> preload) const
{
    const LevelList list = ListOf(type, *level);
    // Leaving before the kind is looked up means that a kind nobody added is an error only when
    // the level has records of it.
    if (!list.count || *list.count == 0)
    {
        co_return;
    }
    const InteractionKind* kind = Find(type);
    if (kind == nullptr)
    {
        // The list is known to hold at least one record here, so naming record 0 points at a real
        // one.
        throw std::invalid_argument(RecordName(list.name, 0) + ": kind " +
                                    std::to_string(static_cast<int>(type)) + " is not built in a match yet");
    }
    void* manager = nullptr;
    // Records of one kind are built strictly one after another, so they are placed and registered
    // in list order even while other passes run in between.
    for (std::size_t i = 0; i < *list.count; ++i)
    {
        const std::string record = RecordName(list.name, i);
        const std::optional<UserLevelEditor::Grid> cell = kind->CellOf(*level, i);
        if (!cell)
        {
            throw std::invalid_argument(record + ": no cell");
        }
        const auto* theme = spawner.TargetThemeData().get();
        const auto* entry = theme != nullptr ? theme->FindInteraction(type) : nullptr;
        // A theme that is not loaded yet and a theme without this kind end in the same error.
        if (entry == nullptr)
        {
            throw std::invalid_argument(record + ": the theme has no entry for kind " +
                                        std::to_string(static_cast<int>(type)));
        }
        // The effect and sound ids belong to the theme's entry for the kind, not to the record, so
        // loading them once, before the first copy exists, serves the whole list.
        if (i == 0)
        {
            auto assets = preload->Preload(entry->EffectIds, entry->SoundIds, record);
            co_await assets;
        }
        // The template is taken anew for each record rather than kept from the first one: another
        // pass may finish during a wait and clear the shared cache.
        auto take = spawner.TakeTemplate(entry->PrefabReference, record);
        Platform::GameObject* asset = co_await take;
        // The copy is the session's: its colliders stand in the session's part of the physics world, and what
        // it registers on being placed goes to that peer's registries. Nothing waits from here to the end of
        // the record, so the scope covers no other work.
        std::optional<Platform::Net::RunnerScope> sessionScope;
        if (session != nullptr)
        {
            sessionScope.emplace(*session);
        }
        // Nothing waits between here and the copy, so the template is live.
        const auto* footprint = asset->GetComponent<IGridObject>();
        // The footprint is read from the template because the position is needed before the copy
        // exists. A template without a grid is centred as an object of one cell.
        const Platform::Vector3 position = footprint != nullptr
                                               ? spawner.GetInteractionCenter(footprint->Grid(), *cell)
                                               : spawner.GetInteractionCenter(*cell);
        Platform::GameObject& copy =
            Platform::Object::Instantiate(*asset, position, Platform::Quaternion::Identity(), nullptr);
        // The pool is used without a null check, so the interaction step must have made it before
        // a pass reaches its first record.
        copy.transform().SetParent(&spawner.InteractionPool()->transform(), true);
        kind->Apply(copy, *level, i, session, record);
        // Two objects cannot share a cell: the second one to be filed throws and ends its pass.
        // Filing comes before registering, so the manager does not get to see such a copy.
        spawner.FileInteraction(*cell, copy.transform(), record);
        // Kinds without a Register function need no manager, and none is looked for.
        if (kind->Register)
        {
            if (manager == nullptr)
            {
                // The scene is taken from the copy, so this lookup can only follow the
                // instantiation. The result is kept for the later records of the pass.
                manager = kind->FindManager(copy.GetScene());
            }
            if (manager == nullptr)
            {
                throw std::invalid_argument(record + ": the scene has no manager for " + kind->ListName);
            }
            kind->Register(manager, copy, *level, i, spawner);
        }
    }
    spawner.Cache().Clear();
}

} // namespace Vantrel::Engine::LevelObjects
