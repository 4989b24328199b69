#pragma once

#include "platform/engine/EngineServices.h"
#include "platform/engine/Event.h"
#include "platform/engine/FrameStage.h"
#include "platform/engine/HookHandle.h"

#include <functional>
#include <memory>

namespace Vantrel::Platform
{

class World;
class SceneSystem;
class FrameClock;
class ApplicationState;
class PlayerPrefsStore;
class PrefabStore;
class LogRouter;
class StageCallbacks;
class Behaviour;

// The engine context. Constructing one makes it current (Engine::Current()); destroying it destroys every
// object (OnDisable and OnDestroy run), saves unsaved player preferences, raises EngineDestroyed, destroys
// its services (newest first) and restores the previous current engine (engines nest, last constructed
// first destroyed). The static accessors (Time, Application,
// SceneManager, PlayerPrefs, PrefabRegistry, Debug) read the current engine. Main thread only.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine, or null.
    static Engine* Current();
    // The current engine; throws std::logic_error when there is none.
    static Engine& Require();

    // One frame, stage by stage:
    //   time advances (scaled delta = dt * time scale, unscaled delta = dt, frame count + 1)
    //   1. FrameStage::Input
    //   2. FrameStage::Tasks
    //   3. Start for behaviours not yet started, then Update of every active and enabled behaviour
    //   4. FrameStage::FixedNetwork
    //   5. LateUpdate
    //   6. FrameStage::Render
    //   7. FrameStage::EndOfFrame, then deferred destruction, then the scene loads and unloads advance
    // Not re-entrant: calling Step from inside a frame throws std::logic_error.
    void Step(float dt);

    // Registers a callback for a stage; callbacks of a stage run in registration order. The handle removes
    // it.
    [[nodiscard]] HookHandle AddStageCallback(FrameStage stage, std::function<void()> callback);

    bool IsStepping() const { return _stepping; }

    // The per-engine services (one instance per type, destroyed with the engine).
    EngineServices& Services() { return *_services; }
    // Raised once while the engine is destroyed: after every object is gone, before its services go.
    Event<Engine&>& EngineDestroyed() { return _engineDestroyed; }
    // Raised right after a behaviour's OnDisable: it was disabled, its object left the active hierarchy or
    // it is being destroyed. Subscribers read which from the behaviour and its object.
    Event<Behaviour&>& BehaviourDisabled() { return _behaviourDisabled; }

    World& GetWorld() { return *_world; }
    // Null while the engine is being built or torn down.
    World* TryWorld() { return _world.get(); }
    SceneSystem& Scenes() { return *_scenes; }
    FrameClock& Clock() { return *_clock; }
    ApplicationState& App() { return *_app; }
    PlayerPrefsStore& Prefs() { return *_prefs; }
    PrefabStore& Prefabs() { return *_prefabs; }
    LogRouter& Logs() { return *_logs; }

private:
    Engine* _previous;
    bool _stepping = false;
    std::unique_ptr<LogRouter> _logs;
    std::unique_ptr<FrameClock> _clock;
    std::unique_ptr<ApplicationState> _app;
    std::unique_ptr<PlayerPrefsStore> _prefs;
    std::shared_ptr<StageCallbacks> _stages;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneSystem> _scenes;
    std::unique_ptr<PrefabStore> _prefabs;
    Event<Engine&> _engineDestroyed;
    Event<Behaviour&> _behaviourDisabled;
    // Last: services are made after the rest and may use it from their destructors.
    std::unique_ptr<EngineServices> _services;
};

} // namespace Vantrel::Platform
