/*
 * Builds a row of each of six level-object kinds on one peer and exposes their per-tick and
 * per-frame work as separate calls to measure. LoadPrefabs has to run before a level is
 * constructed, because the constructor instantiates the prefabs by address. The managers' network
 * object must also be on the peer by then, as Manager looks it up there by id. Lasers are
 * additionally kept in _lasers for Sweep and LaserFrame, while the other kinds are reached through
 * their managers in ManagersTick and ManagersFrame.
 */
#include "ShooterKindsLevel.h"

#include "app/startup/StartupPrefabs.h"
#include "level/UserLaserSave.h"
#include "level/UserPressurePlateSave.h"
#include "level/UserProjectileShooterSave.h"
#include "level/UserSwitchSave.h"
#include "level/UserWindmillSave.h"
#include "levelobjects/laser/LineOfSight.h"
#include "levelobjects/shooter/ProjectileShooter.h"
#include "levelobjects/switch/PressurePlate.h"
#include "levelobjects/switch/VTPathBlockerLine.h"
#include "levelobjects/switch/VTSwitchObject.h"
#include "levelobjects/windmill/Windmill.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetworkObject.h"
#include "platform/physics/LayerMask.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Vantrel::Bench
{
namespace
{

using namespace Engine::LevelObjects;
namespace Saves = Engine::UserLevelEditor;

// Each address serves both as registry key and as relative file path: levelobjects/Laser is read
// from prefabs/levelobjects/Laser.json under the content folder.
constexpr const char* kAddresses[] = {"levelobjects/Laser",           "levelobjects/Windmill",
                                      "levelobjects/Switch",          "levelobjects/PressurePlate",
                                      "levelobjects/PathBlockerLine", "levelobjects/ProjectileShooter"};

// Leaves the object without save data, runner or manager. The caller sets those, since they differ
// from kind to kind.
template <class T> T& Place(const char* address, float x, float y)
{
    Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
    if (object == nullptr)
    {
        throw std::runtime_error(std::string("no prefab at ") + address);
    }
    object->transform().SetPosition(Platform::Vector3(x, y, 0.0f));
    return *object->GetComponent<T>();
}

} // namespace

void ShooterKindsLevel::LoadPrefabs()
{
    Platform::PrefabLoadOptions options;
    options.Classes = Engine::StartupPrefabs::ComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        // A negative layer number means the name is unknown, which the loader is told as an empty
        // optional. Layer 0 is valid and passes through.
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    // The session's content system serves the animator controllers the prefabs name.
    options.AddressExists =
        Platform::Content::ContentPrefabs::AddressCheck(Platform::Content::ContentSystem::Require());
    Platform::PrefabLibrary library(options);
    bool any = false;
    for (const char* address : kAddresses)
    {
        // Skipping registered addresses lets this be called again for another level or bench
        // without loading the same prefab twice.
        if (Platform::PrefabRegistry::Contains(address))
        {
            continue;
        }
        const std::filesystem::path file =
            std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" / (std::string(address) + ".json");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        library.Add(address, file.string(), text.str());
        any = true;
    }
    // When all the addresses were already registered the library is empty and there is nothing to
    // load.
    if (any)
    {
        library.LoadAndRegister();
    }
}

// Looks the managers up on each call, so it gives the copy that belongs to this peer. On a client
// it throws until the spawned object has arrived.
template <class T> T& ShooterKindsLevel::Manager() const
{
    Platform::Net::NetworkObject* object = nullptr;
    if (!_peer.TryFindObject(_managers, object))
    {
        throw std::runtime_error("the managers are not on the peer");
    }
    return *object->GetComponent<T>();
}

ShooterKindsLevel::ShooterKindsLevel(Platform::Net::NetworkRunner& peer, Platform::Net::NetworkId managers)
    : _peer(peer), _managers(managers)
{
    // Far above the pick-ups and boxes, away from every collider: the rays run their whole length.
    constexpr float kY = 200.0f;
    // Lasers stand 30 apart with a length of 10, so neighbouring beams cannot meet. The start
    // angles step by 36 degrees from 0 to 324 and spread the ten beams around the full circle.
    for (int i = 0; i < Lasers; ++i)
    {
        auto& laser = Place<LaserEffect>("levelobjects/Laser", 30.0f * static_cast<float>(i), kY);
        Saves::UserLaserSave save;
        save.Grid = Saves::Grid(i, 100);
        save.LaserLength = 10.0f;
        save.LineOfSightRotateSpeed = 60.0f;
        save.StartAngle = 36.0f * static_cast<float>(i);
        save.IntervalTime = 2.0f;
        save.IntervalStep = 5.0f;
        laser.SetUserData(save);
        laser.SetRunner(&peer);
        Manager<LaserEffectManager>().Register(laser);
        // These are plain pointers to objects this class does not own. The lasers must stay alive
        // for as long as Sweep or LaserFrame may be called.
        _lasers.push_back(&laser);
    }
    for (int i = 0; i < Windmills; ++i)
    {
        auto& windmill = Place<Windmill>("levelobjects/Windmill", 30.0f * static_cast<float>(i), kY + 40.0f);
        Saves::UserWindmillSave save;
        // Widths run from 6 to 15, so the windmills differ in size.
        save.Width = 6 + i;
        windmill.SetUserData(save);
        windmill.SetRunner(&peer);
        windmill.SetManager(Manager<WindmillManager>());
        windmill.EnableWindmill();
    }
    auto& groups = Manager<GroupInteractionManager>();
    for (int i = 0; i < Switches; ++i)
    {
        auto& sw = Place<VTSwitchObject>("levelobjects/Switch", 30.0f * static_cast<float>(i), kY + 60.0f);
        Saves::UserSwitchSave save;
        // Ten objects over five groups puts two switches in each group: switches 0 and 5 share
        // group 0. Plates and lines use the same rule, so each group ends up with two of each.
        save.GroupID = i % 5;
        sw.SetUserData(save);
        sw.SetRunner(&peer);
        sw.SetManager(groups);
        sw.EnableReceiver();
    }
    for (int i = 0; i < Plates; ++i)
    {
        auto& plate =
            Place<PressurePlate>("levelobjects/PressurePlate", 30.0f * static_cast<float>(i), kY + 70.0f);
        Saves::UserPressurePlateSave save;
        save.GroupID = i % 5;
        plate.SetUserData(save);
        plate.SetRunner(&peer);
        plate.SetManager(groups);
        plate.EnableReceiver();
    }
    for (int i = 0; i < Lines; ++i)
    {
        auto& line = Place<VTPathBlockerLine>("levelobjects/PathBlockerLine", 30.0f * static_cast<float>(i),
                                              kY + 80.0f);
        line.SetRunner(&peer);
        line.SetManager(groups);
        line.SetConnection(i % 5, i % 2 == 0 ? Engine::SignalType::Positive : Engine::SignalType::Negative,
                           Platform::Vector3(30.0f * static_cast<float>(i) + 4.0f, kY + 80.0f, 0.0f));
        // The removal has to come before the add. In the other order it would take the line out of
        // the group again.
        groups.RemoveReceiver(line);
        groups.AddReceiver(i % 5, line);
    }
    auto& shooters = Manager<ProjectileShooterManager>();
    for (int i = 0; i < Shooters; ++i)
    {
        auto& shooter = Place<ProjectileShooter>("levelobjects/ProjectileShooter",
                                                 30.0f * static_cast<float>(i), kY + 90.0f);
        Saves::UserProjectileShooterSave save;
        save.ProjectileID = 1;
        save.Duration = 3600.0f;
        save.Angle = 180.0f;
        save.SkillLevel = 1;
        shooter.SetUserData(save);
        shooter.SetRunner(&peer);
        shooters.AddProjectileShooter(shooter);
        // Spawning starts last, once the shooter has its data and runner and is known to the
        // manager.
        shooter.StartSpawn();
    }
}

void ShooterKindsLevel::Sweep()
{
    for (LaserEffect* laser : _lasers)
    {
        // The reset comes first, so the aim passed on the next line is the one the laser has after
        // it.
        laser->Reset();
        laser->SetLaserType(LaserEffect::LaserStatusType::FindTarget, laser->Aim());
    }
}

void ShooterKindsLevel::LaserFrame()
{
    for (LaserEffect* laser : _lasers)
    {
        // A laser may have no sight line, or a disabled one. Drawing is skipped then, but its
        // cycle still advances below.
        if (LineOfSight* sight = laser->Sight(); sight != nullptr && sight->Enabled())
        {
            sight->DrawLineOfSight();
        }
        laser->FrameUpdate();
    }
}

void ShooterKindsLevel::ManagersTick()
{
    const Platform::Net::SnapshotInterpolation at;
    // The casts give the list a single element type, which the loop needs to deduce it from four
    // different manager classes.
    for (LevelObjectManager* manager :
         {static_cast<LevelObjectManager*>(&Manager<WindmillManager>()),
          static_cast<LevelObjectManager*>(&Manager<GroupInteractionManager>()),
          static_cast<LevelObjectManager*>(&Manager<ProjectileShooterManager>()),
          static_cast<LevelObjectManager*>(&Manager<LaserEffectManager>())})
    {
        // The server simulates the tick itself, while a client follows it with the default
        // interpolation point created above.
        if (_peer.IsServer())
        {
            manager->FixedUpdateNetwork();
        }
        else
        {
            manager->FollowTick(at);
        }
    }
}

void ShooterKindsLevel::ManagersFrame()
{
    // Unlike the tick, the frame step is the same on server and client. The managers run in the
    // same order as in ManagersTick.
    Manager<WindmillManager>().Render();
    Manager<GroupInteractionManager>().Render();
    Manager<ProjectileShooterManager>().Render();
    Manager<LaserEffectManager>().Render();
}

} // namespace Vantrel::Bench
