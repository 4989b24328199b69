#pragma once

#include "platform/engine/Component.h"

#include <cstdint>

namespace Vantrel::Platform
{

// A component with an enabled flag and the engine's callbacks, run on the main thread:
// - Awake once, when the component is added to an object that is active in the hierarchy, or when its
//   object first becomes active in the hierarchy; then OnEnable when the behaviour is enabled.
// - OnEnable / OnDisable each time it becomes / stops being active and enabled (only on a change).
// - Start once, in the first frame it is active and enabled, before its first Update.
// - Update and LateUpdate every frame while active and enabled (see Engine::Step).
// - OnDestroy when it (or its object) is removed at the end of the frame, after OnDisable, if it was awake.
// - OnApplicationQuit on every awake behaviour when Application::Quit is called; OnApplicationFocus on every
//   active and enabled behaviour when the focus changes; OnApplicationPause on every active and enabled
//   behaviour when the application is paused (true: the window was minimised) or resumed (false).
// Exceptions thrown by a callback are reported through Debug::LogException and do not stop the frame.
class Behaviour : public Component
{
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enableCalled; }

protected:
    Behaviour();
    Behaviour(const Behaviour& other);

    // For base classes that must act before a derived Awake (the single-instance bases); runs right before
    // Awake, once.
    virtual void PreAwake() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class World;

    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyCalled = false;
    std::int32_t _updateIndex = -1;
};

} // namespace Vantrel::Platform
