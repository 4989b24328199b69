/*
 * Owns the engine's subsystems, tracks which engine is current and drives a frame. The constructor
 * makes the engine current before it builds the world, scenes, prefabs and services, and the
 * destructor takes these down in a fixed order while the engine is current again. Step runs the
 * stage callbacks and the world's passes in turn, leaving destruction and scene changes to the
 * end, when no behaviour is being updated.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/ApplicationState.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/LogRouter.h"
#include "platform/engine/PlayerPrefsStore.h"
#include "platform/engine/PrefabStore.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/StageCallbacks.h"
#include "platform/engine/World.h"

#include <atomic>
#include <stdexcept>

namespace Vantrel::Platform
{

namespace
{
std::atomic<Engine*> g_current{nullptr};

// Clears the flag on every way out of a frame. Without it, an exception from a callback would
// leave the engine refusing all later steps.
class SteppingGuard
{
public:
    explicit SteppingGuard(bool& flag) : _flag(flag) { _flag = true; }
    ~SteppingGuard() { _flag = false; }
    SteppingGuard(const SteppingGuard&) = delete;
    SteppingGuard& operator=(const SteppingGuard&) = delete;

private:
    bool& _flag;
};
} // namespace

Engine::Engine()
    : _previous(g_current.load()), _logs(std::make_unique<LogRouter>()),
      _clock(std::make_unique<FrameClock>()), _app(std::make_unique<ApplicationState>()),
      _prefs(std::make_unique<PlayerPrefsStore>(*_app)), _stages(std::make_shared<StageCallbacks>())
{
    g_current.store(this);
    _world = std::make_unique<World>(*this);
    _scenes = std::make_unique<SceneSystem>(*this);
    _prefabs = std::make_unique<PrefabStore>();
    _services = std::make_unique<EngineServices>(*this);
}

Engine::~Engine()
{
    // Objects are destroyed while this engine is still current, so callbacks can use every accessor.
    // Engines nest: the one current before this one becomes current again (an engine destroyed out of order
    // leaves the current one in place).
    Engine* const currentBefore = g_current.load();
    g_current.store(this);
    _world->DestroyAll();
    // Flushed after the objects are gone, so preferences written in their OnDestroy are saved too.
    _prefs->Flush();
    _engineDestroyed.Invoke(*this);
    _engineDestroyed.Clear();
    // Services go while the objects' machinery still stands: code they resume while shutting down may
    // still make and destroy objects.
    _services->Clear();
    // A second pass, for objects made while the services were shutting down.
    _world->DestroyAll();
    _behaviourDisabled.Clear();
    _services.reset();
    _prefabs.reset();
    _scenes.reset();
    _world.reset();
    g_current.store(currentBefore == this ? _previous : currentBefore);
}

Engine* Engine::Current()
{
    return g_current.load();
}

Engine& Engine::Require()
{
    Engine* engine = g_current.load();
    if (engine == nullptr)
    {
        throw std::logic_error("No engine is running (construct a Vantrel::Platform::Engine first)");
    }
    return *engine;
}

HookHandle Engine::AddStageCallback(FrameStage stage, std::function<void()> callback)
{
    if (!callback)
    {
        return HookHandle();
    }
    const std::uint64_t id = _stages->Add(stage, std::move(callback));
    // The handle holds only a weak reference, so removing a callback after the engine is gone does
    // nothing.
    std::weak_ptr<StageCallbacks> weak = _stages;
    return HookHandle(
        [weak, id]()
        {
            if (auto stages = weak.lock())
            {
                stages->Remove(id);
            }
        });
}

void Engine::Step(float dt)
{
    // Checked before the guard is made: a guard in the refused call would clear the outer frame's
    // flag as it unwound.
    if (_stepping)
    {
        throw std::logic_error("Engine::Step called from inside a frame");
    }
    SteppingGuard guard(_stepping);
    _clock->Advance(dt);
    _stages->Run(FrameStage::Input);
    _stages->Run(FrameStage::Tasks);
    _world->RunStart();
    _world->RunUpdate();
    _stages->Run(FrameStage::FixedNetwork);
    _world->RunLateUpdate();
    _stages->Run(FrameStage::Render);
    _stages->Run(FrameStage::EndOfFrame);
    // Objects queued for destruction during the frame go before scene operations advance, and the
    // update list is compacted last, after both.
    _world->ProcessDestroyQueue();
    _scenes->ProcessOperations();
    _world->CompactUpdateList();
}

} // namespace Vantrel::Platform
