/*
 * Gives tests a race in which several peers live in one process and share a scene camera, target
 * and rig, while each peer has its own spawned race world and checkpoints. SetUp builds the scene
 * and registers the templates; StartRace starts the peers, spawns from the authority and waits
 * until everything has arrived. After that a test can lay checkpoints, switch the phase and move
 * runners, and look up any peer's copy of a component. Helpers with fatal assertions return void,
 * as gtest requires, and such a failure ends only the helper, not the calling test.
 */
#pragma once

// Real runners over the loopback with the match scene's race world: a networked phase manager, the
// checkpoint ranking, the dead zone and the follow camera spawned by the state authority, and a scene camera
// on a follow rig over the camera target.

#include "hero/camera/CameraFollowerController.h"
#include "hero/camera/CameraPOTGController.h"
#include "hero/camera/FollowCameraRig.h"
#include "hero/camera/VTCameraTarget.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/world/CheckPoint.h"
#include "hero/world/CheckPointManager.h"
#include "hero/world/DeadZoneController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "tests/hero/runner/RunnerSessionSupport.h"
#include "tests/session/support/SessionTestSupport.h"

#include <vector>

namespace Vantrel::Engine::Testing
{

// StartRace appends to the peer and owner lists without clearing them, so a test calls it once,
// before any helper that goes through the authority or the peers.
class RaceWorldSession : public RunnerSession
{
protected:
    void SetUp() override
    {
        RunnerSession::SetUp();
        // A floor along the race, its top at y = 0.
        Platform::GameObject& floor = Platform::GameObject::Create("Ground");
        floor.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        floor.Transform().SetPosition({0, -0.5f, 0});
        // The box is 1 high and centred at -0.5, which puts its top at 0. It reaches from x = -500
        // to 500, so a runner placed far behind the others, say at -300, still has ground under
        // it.
        floor.AddComponent<Platform::BoxCollider>().SetSize({1000, 1, 10});
        Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
        camera.SetTag(Platform::Camera::kMainCameraTag);
        sceneCamera = &camera.AddComponent<Platform::Camera>();
        target = &Platform::GameObject::Create("CameraTarget").AddComponent<VTCameraTarget>();
        rig = &Platform::GameObject::Create("FollowRig").AddComponent<FollowCameraRig>();
        rig->SetCamera(sceneCamera);
        rig->SetFollow(&target->transform());
        // Both templates have to be registered before StartRace, which finds them by these names.
        RegisterTemplate("PhaseManager", [](Platform::GameObject& o) { o.AddComponent<FakePhaseManager>(); });
        RegisterTemplate("RaceWorld",
                         [](Platform::GameObject& o)
                         {
                             o.AddComponent<CheckPointManager>();
                             o.AddComponent<DeadZoneController>();
                             o.AddComponent<CameraFollowerController>();
                             o.AddComponent<CameraPOTGController>();
                         });
    }

    // Peers as in a match: a host with one client, or a dedicated server with two, one runner per player; or
    // a single peer with two runners. And the race world.
    void StartRace(Platform::Net::GameMode mode)
    {
        authority = &StartRunner(mode, true);
        // The authority goes in first, so peers[0] is the authority and, where it has a player,
        // owners[0] is that player.
        peers.push_back(authority);
        if (mode != Platform::Net::GameMode::Single)
        {
            peers.push_back(&StartRunner(Platform::Net::GameMode::Client, false));
        }
        if (mode == Platform::Net::GameMode::Server)
        {
            peers.push_back(&StartRunner(Platform::Net::GameMode::Client, false));
        }
        // Indexing the map with an unknown name would insert a null pointer, which is then
        // dereferenced here, so the spelling must match the registration in SetUp.
        authority->Spawn(*_templatesByName["PhaseManager"]);
        authority->Spawn(*_templatesByName["RaceWorld"]);
        VTHeroSpawner& spawner = SpawnSpawner(*authority);
        for (Platform::Net::NetworkRunner* peer : peers)
        {
            // A raw value of 0 means that the peer has no player of its own, as with a dedicated
            // server. It gets no runner and no entry in owners.
            if (peer->LocalPlayer().RawValue() == 0)
            {
                continue;
            }
            AddPlayer(peer->LocalPlayer(), 1, 101, 1);
            spawner.SpawnHero(1, 101, peer->LocalPlayer(), &SpawnPointFor(peer->LocalPlayer()));
            owners.push_back(peer->LocalPlayer());
        }
        if (mode == Platform::Net::GameMode::Single)
        {
            // A second runner of the one peer (as a bot's would be).
            const Platform::Net::PlayerRef second = Platform::Net::PlayerRef::FromRaw(2);
            AddPlayer(second, 1, 101, 1);
            spawner.SpawnHero(1, 101, second, &SpawnPointFor(second));
            owners.push_back(second);
        }
        // Spawned objects reach the clients only after some steps. The loop below dereferences
        // what Of returns, so it must not run before every peer has the runners and the race
        // world.
        ASSERT_GE(StepUntil([&] { return EveryPeerHas(peers, owners.size()) && WorldOnEveryPeer(); }), 0);
        for (Platform::Net::NetworkRunner* peer : peers)
        {
            // Each peer has its own controllers, but all of them are given the same target, camera
            // and rig.
            Of<DeadZoneController>(*peer)->SetCameraTarget(target);
            Of<DeadZoneController>(*peer)->SetCamera(sceneCamera);
            Of<CameraFollowerController>(*peer)->SetTarget(target);
            Of<CameraFollowerController>(*peer)->SetRig(rig);
            Of<CameraPOTGController>(*peer)->SetCameraTarget(target);
        }
        Step(5);
    }

    // Returns the first component of this type among the objects spawned on the given peer, or
    // null when there is none yet. Going through the peer matters because all peers share one
    // process, where a general search could return another peer's copy.
    template <class T> static T* Of(Platform::Net::NetworkRunner& peer)
    {
        for (Platform::Net::NetworkObject* object : peer.SpawnedObjects())
        {
            if (T* found = object->GetComponent<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

    bool WorldOnEveryPeer() const
    {
        for (Platform::Net::NetworkRunner* peer : peers)
        {
            // The checkpoint manager stands for the whole race world: the dead zone and camera
            // controllers are on the same template object and arrive with it. The phase manager is
            // a separate object and is checked on its own.
            if (Of<CheckPointManager>(*peer) == nullptr || Of<FakePhaseManager>(*peer) == nullptr)
            {
                return false;
            }
        }
        return true;
    }

    // The authority's phase, replicated to every peer.
    void SetPhase(GamePhase phase)
    {
        // Written on the authority only, then awaited on every peer, so that a test goes on with
        // all of them in the same phase.
        Of<FakePhaseManager>(*authority)->Phase = phase;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (Platform::Net::NetworkRunner* peer : peers)
                          {
                              if (Of<FakePhaseManager>(*peer)->CurrentPhase() != phase)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
    }

    // Checkpoints every 20 units along x from x = 0, of size 4 (reach radius 3), adopted on every peer (as
    // every peer builds the level).
    void MakeChain(int count)
    {
        // Every peer gets its own set of objects, because adoption puts a point under the manager
        // that takes it. A shared set would end up with the last manager alone.
        for (Platform::Net::NetworkRunner* peer : peers)
        {
            std::vector<Platform::Transform*> points;
            for (int i = 0; i < count; ++i)
            {
                Platform::GameObject& object = Platform::GameObject::Create("Point");
                object.Transform().SetPosition({20.0f * static_cast<float>(i), 0, 0});
                object.AddComponent<CheckPoint>().SetColliderSize({4, 4, 4});
                points.push_back(&object.Transform());
            }
            Of<CheckPointManager>(*peer)->SetCheckPoints(points);
        }
    }

    // Moves a runner on the state authority.
    void Place(Platform::Net::PlayerRef owner, const Platform::Vector3& at)
    {
        VTHeroController* runner = RunnerOf(*authority, owner);
        ASSERT_NE(runner, nullptr);
        // Only the authority's copy is moved here. The clients show the new place after further
        // steps, so a test has to wait before comparing positions across peers.
        runner->NetworkCC()->Teleport(at);
    }

    // The object is switched off before any component is added, and it has its NetworkObject by
    // the time build runs. It is registered last, when it is complete. Using a name twice makes
    // the map point to the later template.
    void RegisterTemplate(const std::string& name, const std::function<void(Platform::GameObject&)>& build)
    {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        object.SetActive(false);
        Platform::Net::NetworkObject& networked = object.AddComponent<Platform::Net::NetworkObject>(name);
        build(object);
        _templates.Register(networked);
        _templatesByName[name] = &networked;
    }

    // Pointers to the registered templates, not owned here; StartRace looks them up by name.
    std::map<std::string, Platform::Net::NetworkObject*> _templatesByName;
    // Null until StartRace has run, and afterwards the same runner as peers[0].
    Platform::Net::NetworkRunner* authority = nullptr;
    std::vector<Platform::Net::NetworkRunner*> peers;
    // One entry per runner in the order of spawning. In single mode the local player comes first
    // and the hand-made second one after it.
    std::vector<Platform::Net::PlayerRef> owners;
    Platform::Camera* sceneCamera = nullptr;
    VTCameraTarget* target = nullptr;
    FollowCameraRig* rig = nullptr;
};

} // namespace Vantrel::Engine::Testing
