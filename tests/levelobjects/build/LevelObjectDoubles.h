/*
 * Provides components that take the place of real level objects and their managers, so a test can
 * build a level and read back what the builder did to them. RegisterDoubleClasses lets prefabs
 * name the doubles as component classes, and DoubleKinds ties interaction kinds to their list in
 * the level data, their double and, where there is one, the step that registers them with a
 * manager. The shared state is ManagerDouble: the registration callbacks write to its log,
 * counters and rail cells. Rails must be registered before riders, since TryAddStartObject accepts
 * only cells that a rail has stored.
 */
#pragma once

#include "level/UserLevelData.h"
#include "levelobjects/build/LevelSpawner.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IGroupReceivers.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "levelobjects/registry/IPathBlockerLine.h"
#include "levelobjects/registry/IPathBlockerPoint.h"
#include "levelobjects/registry/IPlatformObjects.h"
#include "levelobjects/registry/IRailRiders.h"
#include "levelobjects/registry/IRidablePlatform.h"
#include "levelobjects/registry/ITeleportLink.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/registry/ProjectileShooterPreload.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/MathFormat.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

using namespace UserLevelEditor;
using namespace LevelObjects;

// What a stand-in level object was given.
class KindDoubleBase : public Platform::Behaviour
{
public:
    // Empty until SetUserData runs, and still empty afterwards when the record has no cell.
    std::optional<Grid> Cell;
    Platform::Net::NetworkRunner* Runner = nullptr;
    // Counts the calls as well as keeping the last session, so a test can tell a session handed
    // over twice from one handed over once.
    int RunnerCalls = 0;
    // "<manager> #<index>" once a manager registered it.
    std::string Registration;

protected:
    // Protected, so the base exists only as part of a concrete double. The copy constructor takes
    // the fields along, Registration included.
    KindDoubleBase() = default;
    KindDoubleBase(const KindDoubleBase&) = default;
};

// A stand-in of a kind not built yet: takes its record and the session and remembers them.
template <class TSave>
class KindDouble : public Platform::Cloneable<KindDouble<TSave>, KindDoubleBase>,
                   public IFromInteractionSave<TSave>,
                   public IInteractionObject
{
public:
    KindDouble() = default;
    KindDouble(const KindDouble&) = default;
    // The this-> is needed because the base class depends on TSave; without it the compiler would
    // not look for Cell there.
    void SetUserData(const TSave& save) override { this->Cell = save.Grid; }
    void SetRunner(Platform::Net::NetworkRunner* session) override
    {
        // A null session is stored and counted like any other.
        this->Runner = session;
        ++this->RunnerCalls;
    }
};

// A teleport area two cells wide.
class TeleportDouble final : public Platform::Cloneable<TeleportDouble, KindDouble<UserTeleportAreaSave>>,
                             public ITeleportLink,
                             public IGridObject
{
public:
    // Target stays empty until a link is made, so an unlinked area can be told from one linked to
    // the origin.
    void SetConnection(const Platform::Vector3& target) override { Target = target; }
    void SetTeleport(bool isExit) override { IsExit = isExit; }
    Platform::Vector2Int Grid() const override { return Platform::Vector2Int(2, 1); }

    std::optional<Platform::Vector3> Target;
    bool IsExit = false;
};

// A moving platform that can ride a rail.
class PlatformDouble final : public Platform::Cloneable<PlatformDouble, KindDouble<UserMovingPlatformSave>>,
                             public IRidablePlatform
{
public:
    void SetPlatformManager(IPlatformObjects* manager) override { Manager = manager; }
    IPlatformObjects* Manager = nullptr;
};

// A path-blocker point: its group and signal come from its record.
class PathBlockerPointDouble final
    : public Platform::Cloneable<PathBlockerPointDouble, KindDouble<UserPathBlockerSave>>,
      public IPathBlockerPoint
{
public:
    // Replaces the KindDouble version completely, so it has to store the cell itself besides the
    // group and signal.
    void SetUserData(const UserPathBlockerSave& save) override
    {
        Cell = save.Grid;
        Group = save.GroupID;
        Signal = save.SignalType;
    }
    int GetGroupID() const override { return Group; }
    SignalType GetSignalType() const override { return Signal; }

    int Group = 0;
    SignalType Signal = SignalType::Positive;
};

// A path-blocker line: registers under its current group when it gets its manager, remembers its connection.
class PathBlockerLineDouble final : public Platform::Cloneable<PathBlockerLineDouble, Platform::Behaviour>,
                                    public IPathBlockerLine
{
public:
    void SetRunner(Platform::Net::NetworkRunner* session) override { Runner = session; }
    // Registers under the value Group has at this moment. Called before SetConnection on a new
    // line it would use the initial 0, and the manager's entry would not follow a later change of
    // group.
    void SetManager(IGroupReceivers& manager) override { manager.AddReceiver(Group, *this); }
    void SetConnection(int groupId, SignalType signalType, const Platform::Vector3& end) override
    {
        Group = groupId;
        Signal = signalType;
        End = end;
        // Takes the position at the time of the call, so a test can see whether the line had
        // already been moved to its start when it was connected. A later move does not change the
        // stored value.
        StartAtConnection = transform().Position();
    }
    // The receiver events do nothing here, because the double records only its registration and
    // its connection.
    void InitializeReceiver() override {}
    void EnableReceiver() override {}
    void UpdateReceiver() override {}
    void ChangeGroupEvent(bool) override {}

    Platform::Net::NetworkRunner* Runner = nullptr;
    int Group = 0;
    SignalType Signal = SignalType::Positive;
    std::optional<Platform::Vector3> End;
    std::optional<Platform::Vector3> StartAtConnection;
};

// Every manager in one: logs each registration in order, keeps the rails' centre cells and the platforms.
class ManagerDouble final : public Platform::Cloneable<ManagerDouble, Platform::Behaviour>,
                            public IRailRiders,
                            public IPlatformObjects,
                            public IGroupReceivers
{
public:
    void AddReceiver(int groupId, IGroupEventReceiver& receiver) override
    {
        // Keeps the address without owning the receiver, and ManagerDouble never calls it. The
        // entry is there to be compared and inspected.
        Receivers.emplace_back(groupId, &receiver);
        Log.push_back("group " + std::to_string(groupId) + " + receiver");
    }
    void RemoveReceiver(IGroupEventReceiver& receiver) override
    {
        // Matches by address, not by group, and takes out the first match only. A receiver added
        // twice needs two calls, and one that was not added changes nothing and logs nothing.
        auto found = std::find_if(Receivers.begin(), Receivers.end(),
                                  [&](const auto& entry) { return entry.second == &receiver; });
        if (found != Receivers.end())
        {
            // The log line comes first because it reads the group through found, which erase
            // invalidates.
            Log.push_back("group " + std::to_string(found->first) + " - receiver");
            Receivers.erase(found);
        }
    }
    void Add(const std::string& manager, KindDoubleBase& object, const std::optional<Grid>& cell)
    {
        // The old count becomes the index. A name seen for the first time gets a new entry of 0,
        // so its first object is #0 and its second #1.
        const int index = Counts[manager]++;
        object.Registration = manager + " #" + std::to_string(index);
        // The first item box at (4, 4) logs "ItemBoxManager #0 (4, 4)", while its Registration
        // holds only the part before the cell.
        Log.push_back(object.Registration + " " + CellText(cell));
    }
    bool TryAddStartObject(const Grid& cell, RailObjectMode mode, Platform::GameObject& object) override
    {
        // Succeeds only where the rail callback in DoubleKinds has stored a centre cell. Elsewhere
        // the rider is refused without a log line, so the return value is the only sign of it.
        if (!RailCells.contains({cell.X, cell.Y}))
        {
            return false;
        }
        Log.push_back("rider " + object.Name() + " " + CellText(cell) + " mode " +
                      std::to_string(static_cast<int>(mode)));
        return true;
    }
    void Register(IRidablePlatform& platform) override
    {
        (void)platform;
        // This counter lives in the same map as those of Add, under the key "platform", so a
        // manager of that name would share its numbers.
        Log.push_back("platform #" + std::to_string(Counts["platform"]++));
    }
    static std::string CellText(const std::optional<Grid>& cell)
    {
        return cell ? "(" + std::to_string(cell->X) + ", " + std::to_string(cell->Y) + ")" : "(none)";
    }

    std::vector<std::string> Log;
    std::map<std::string, int> Counts;
    // Pairs of X and Y, which std::set can order without a comparison for Grid. The rail callback
    // fills the set directly, not through a method of this class.
    std::set<std::pair<int, int>> RailCells;
    std::vector<std::pair<int, IGroupEventReceiver*>> Receivers;
};

// These names have to match the "class" entries of the prefabs the fixture writes, which are the
// kind's name plus "Double": the prefab Rail asks for "RailDouble". A new double needs an entry on
// both sides.
inline void RegisterDoubleClasses(Platform::ComponentClassRegistry& classes)
{
    classes.Register<KindDouble<UserItemBoxSave>>("ItemBoxDouble");
    classes.Register<KindDouble<UserManaOrbSave>>("ManaOrbDouble");
    classes.Register<KindDouble<UserTouchDropBlockSave>>("TouchDropBlockDouble");
    classes.Register<KindDouble<UserWindmillSave>>("WindmillDouble");
    classes.Register<KindDouble<UserGoalAreaSave>>("GoalAreaDouble");
    classes.Register<KindDouble<UserInteractionRailSave>>("RailDouble");
    classes.Register<KindDouble<UserConveyorBeltSave>>("ConveyorBeltDouble");
    classes.Register<TeleportDouble>("TeleportDouble");
    classes.Register<PlatformDouble>("PlatformDouble");
    classes.Register<PathBlockerPointDouble>("PathBlockerDouble");
    classes.Register<PathBlockerLineDouble>("PathBlockerLineDouble");
    classes.Register<KindDouble<UserProjectileShooterSave>>("ShooterDouble");
}

// Registers a kind whose whole registration step is ManagerDouble::Add under the given name.
// TComponent has to be named only when the double is more than the plain KindDouble, as for
// TeleportDouble.
template <class TSave, class TComponent = KindDouble<TSave>>
void RegisterLogged(InteractionKindRegistry& kinds, InteractionType type, const std::string& listName,
                    SaveList<TSave> UserLevelData::*list, const std::string& manager)
{
    // The name is copied into the callback, because the temporary string made from the caller's
    // literal is gone by the time the callback runs.
    kinds.Register<TSave, TComponent, ManagerDouble>(
        type, listName, list,
        std::function<void(ManagerDouble&, TComponent&, const TSave&)>(
            [manager](ManagerDouble& managers, TComponent& object, const TSave& save)
            { managers.Add(manager, object, save.Grid); }));
}

// The doubles of the kinds the tests' levels hold, registered as the match registers the real ones: item
// boxes and mana orbs with the item-box manager, touch-drop blocks and belts by index, windmills with their
// manager and, when triggered, as trigger receivers; goal areas and moving platforms with none.
inline std::shared_ptr<InteractionKindRegistry> DoubleKinds()
{
    auto kinds = std::make_shared<InteractionKindRegistry>();
    RegisterLogged(*kinds, InteractionType::ItemBox, "ItemBoxSaves", &UserLevelData::ItemBoxSaves,
                   "ItemBoxManager");
    // Uses the same manager name as the item boxes, so both kinds draw from one counter: a box
    // followed by an orb gives #0 and #1.
    RegisterLogged(*kinds, InteractionType::ManaOrb, "ManaOrbSaves", &UserLevelData::ManaOrbSaves,
                   "ItemBoxManager");
    RegisterLogged(*kinds, InteractionType::TouchDropBlock, "TouchDropBlockSaves",
                   &UserLevelData::TouchDropBlockSaves, "TouchDropBlockManager");
    RegisterLogged(*kinds, InteractionType::ConveyorBelt, "ConveyorBeltSaves",
                   &UserLevelData::ConveyorBeltSaves, "ConveyorBeltManager");
    RegisterLogged<UserTeleportAreaSave, TeleportDouble>(
        *kinds, InteractionType::TeleportArea, "TeleportAreaSaves", &UserLevelData::TeleportAreaSaves,
        "TeleportAreaManager");
    // Does not go through RegisterLogged, because a triggered windmill adds a second log line
    // right after that of its manager.
    kinds->Register<UserWindmillSave, KindDouble<UserWindmillSave>, ManagerDouble>(
        InteractionType::Windmill, "WindmillSaves", &UserLevelData::WindmillSaves,
        std::function<void(ManagerDouble&, KindDouble<UserWindmillSave>&, const UserWindmillSave&)>(
            [](ManagerDouble& managers, KindDouble<UserWindmillSave>& windmill, const UserWindmillSave& save)
            {
                managers.Add("WindmillManager", windmill, save.Grid);
                if (save.IsTriggerAction)
                {
                    managers.Log.push_back("trigger receiver " + std::to_string(save.TriggerID));
                }
            }));
    kinds->Register<UserInteractionRailSave, KindDouble<UserInteractionRailSave>, ManagerDouble>(
        InteractionType::Rail, "InteractionRailSaves", &UserLevelData::InteractionRailSaves,
        std::function<void(ManagerDouble&, KindDouble<UserInteractionRailSave>&,
                           const UserInteractionRailSave&)>(
            [](ManagerDouble& managers, KindDouble<UserInteractionRailSave>& rail,
               const UserInteractionRailSave& save)
            {
                // A rail at (3, 5) is logged with that cell but stores (5, 5) as its centre, and
                // only there will TryAddStartObject accept a rider.
                managers.Add("InteractionRailManager", rail, save.Grid);
                // The rail's centre cell stands two cells to the right of its own in these levels.
                managers.RailCells.insert({save.Grid->X + 2, save.Grid->Y});
            }));
    // With no manager type and no callback there is no log line, and Registration stays empty.
    kinds->Register<UserGoalAreaSave, KindDouble<UserGoalAreaSave>>(
        InteractionType::GoalArea, "GoalAreaSaves", &UserLevelData::GoalAreaSaves);
    // The component has to be PathBlockerPointDouble, since a plain KindDouble would keep the cell
    // and drop the group and signal.
    kinds->Register<UserPathBlockerSave, PathBlockerPointDouble>(
        InteractionType::PathBlocker, "PathBlockerSaves", &UserLevelData::PathBlockerSaves);
    // A shooter registers with the materials of its projectile, which the build loaded before placing it.
    kinds->Register<UserProjectileShooterSave, KindDouble<UserProjectileShooterSave>, ManagerDouble>(
        InteractionType::ProjectileShooter, "ProjectileShooterSaves", &UserLevelData::ProjectileShooterSaves,
        std::function<void(ManagerDouble&, KindDouble<UserProjectileShooterSave>&,
                           const UserProjectileShooterSave&, LevelObjects::IInteractionBuildSite&)>(
            [](ManagerDouble& managers, KindDouble<UserProjectileShooterSave>& shooter,
               const UserProjectileShooterSave& save, LevelObjects::IInteractionBuildSite& spawner)
            {
                // Either lookup can come back null, and then the log says "no body" or "no panel"
                // in place of a name.
                const auto body = spawner.ShooterAssets().BodyMaterial(save.ProjectileID);
                const auto panel = spawner.ShooterAssets().PanelMaterial(save.ProjectileID);
                managers.Add("ProjectileShooterManager", shooter, save.Grid);
                // Appends to the line Add has just pushed, so Add must come first with nothing
                // logged in between. Without materials a first shooter at (3, 2) reads
                // "ProjectileShooterManager #0 (3, 2) no body no panel".
                managers.Log.back() +=
                    " " + (body ? body->Name() : "no body") + " " + (panel ? panel->Name() : "no panel");
            }));
    // No manager is named here. PlatformDouble stores the one passed to SetPlatformManager, and
    // numbered platform lines come from ManagerDouble::Register.
    kinds->Register<UserMovingPlatformSave, PlatformDouble>(
        InteractionType::MovingPlatform, "MovingPlatformSaves", &UserLevelData::MovingPlatformSaves);
    return kinds;
}

} // namespace Vantrel::Engine::Testing
