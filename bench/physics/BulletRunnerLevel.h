/*
 * Puts Bullet's kinematic character controllers on the tiles and feet positions of a RunnerLayout,
 * so that their cost can be timed. Construction fills the world and runs 30 ticks; after that a
 * caller repeats Tick, or alternates MoveAll and Detect to time the two halves apart. The world
 * keeps plain pointers to shapes and objects owned here, which fixes the order of construction and
 * removal.
 */
#pragma once

#include "RunnerLayout.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace Vantrel::Bench
{

// The runner level on Bullet's dynamics world with its kinematic character controller, its runners landed.
class BulletRunnerLevel
{
public:
    // Bullet's capsule height leaves out the round ends: a runner 2 high with radius 0.5 would get
    // a cylinder of 1.
    explicit BulletRunnerLevel(int runners)
        : _layout(runners), _dispatcher(&_configuration),
          _world(&_dispatcher, &_broadphase, &_solver, &_configuration), _tile(btVector3(0.5f, 0.5f, 0.5f)),
          _capsule(kRadius, kHeight - 2.0f * kRadius)
    {
        // Fills the ghosts' lists of overlapping objects, which the controllers sweep against;
        // without it they would find no tiles. Set before the first object enters, as insertion
        // already makes pairs.
        _broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&_ghostPairs);
        // Static tiles never move: their bounds are not recomputed every step.
        _world.setForceUpdateAllAabbs(false);
        _world.setGravity(btVector3(0, -kGravity, 0));
        for (const btVector3& at : _layout.tiles)
        {
            auto tile = std::make_unique<btCollisionObject>();
            tile->setCollisionShape(&_tile);
            tile->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            // A new collision object starts active, and active ones get new bounds even with the
            // force flag off.
            tile->setActivationState(ISLAND_SLEEPING);
            _world.addCollisionObject(tile.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            _tiles.push_back(std::move(tile));
        }
        for (const btVector3& feet : _layout.feet)
        {
            auto ghost = std::make_unique<btPairCachingGhostObject>();
            ghost->setCollisionShape(&_capsule);
            ghost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
            // The layout gives the feet, while the ghost's origin is the capsule's centre.
            ghost->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), feet + btVector3(0, kHeight * 0.5f, 0)));
            // Runners do not collide with each other, as on our side.
            _world.addCollisionObject(ghost.get(), btBroadphaseProxy::CharacterFilter,
                                      btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
            auto controller = std::make_unique<btKinematicCharacterController>(
                ghost.get(), &_capsule, kStepOffset, btVector3(0, 1, 0));
            controller->setGravity(btVector3(0, -kGravity, 0));
            controller->setMaxSlope(btRadians(45.0f));
            _world.addAction(controller.get());
            _ghosts.push_back(std::move(ghost));
            _controllers.push_back(std::move(controller));
        }
        for (int i = 0; i < 30; ++i)
        {
            SetWalks();
            // Zero substeps means exactly one step of kTick, with no time saved up for a fixed
            // step.
            _world.stepSimulation(kTick, 0);
        }
    }

    ~BulletRunnerLevel()
    {
        // The vectors are destroyed before _world, whose destructor still visits the objects it
        // contains, so everything is taken out here first.
        for (auto& controller : _controllers)
        {
            _world.removeAction(controller.get());
        }
        for (auto& ghost : _ghosts)
        {
            _world.removeCollisionObject(ghost.get());
        }
        for (auto& tile : _tiles)
        {
            _world.removeCollisionObject(tile.get());
        }
    }

    BulletRunnerLevel(const BulletRunnerLevel&) = delete;
    BulletRunnerLevel& operator=(const BulletRunnerLevel&) = delete;

    // Bullet takes the walk as a distance per step, not a speed. Ghosts and controllers share an
    // index because they are pushed in pairs.
    void SetWalks()
    {
        for (std::size_t i = 0; i < _controllers.size(); ++i)
        {
            const float x = _ghosts[i]->getWorldTransform().getOrigin().x();
            _controllers[i]->setWalkDirection(btVector3(_layout.Step(i, x), 0, 0));
        }
    }

    // The world's step: the controllers' actions and the collision detection.
    void Tick()
    {
        SetWalks();
        _world.stepSimulation(kTick, 0);
    }

    // The controllers' moves alone, as the world's step runs them.
    void MoveAll()
    {
        SetWalks();
        for (auto& controller : _controllers)
        {
            // The controllers stay registered as actions, so Detect has to follow, not Tick, which
            // would move them a second time.
            controller->updateAction(&_world, kTick);
        }
    }

    // The rest of the world's step: bounds, broadphase pairs and their collision detection.
    void Detect() { _world.performDiscreteCollisionDetection(); }

private:
    RunnerLayout _layout;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Takes the addresses of the configuration, dispatcher, broadphase and solver, so those are
    // declared above it.
    btDiscreteDynamicsWorld _world;
    btGhostPairCallback _ghostPairs;
    btBoxShape _tile;
    btCapsuleShape _capsule;
    std::vector<std::unique_ptr<btCollisionObject>> _tiles;
    std::vector<std::unique_ptr<btPairCachingGhostObject>> _ghosts;
    std::vector<std::unique_ptr<btKinematicCharacterController>> _controllers;
};

} // namespace Vantrel::Bench
