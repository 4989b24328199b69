#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Color.h"
#include "platform/toolkit/EventListener.h"

#include <vector>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// Switches a level's directional lights and ambient colours on for the race and off for the result: off
// from the scene's start, on at every countdown (with the level's ambient colours), off at the game result.
// Listens to the phase changes only while enabled.
class EnvironmentController : public Platform::Cloneable<EnvironmentController, Platform::Behaviour>,
                              public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    EnvironmentController() = default;
    EnvironmentController(const EnvironmentController& other);
    ~EnvironmentController() override;

    void SetDirectionalLights(std::vector<Platform::Transform*> lights)
    {
        _directionalLight = std::move(lights);
    }
    void SetAmbientColors(const Platform::Color& sky, const Platform::Color& equator,
                          const Platform::Color& ground);

    // Activates or deactivates every light object (missing ones are skipped).
    void SetLightVisibility(bool state);
    void OnEvent(const GamePhaseChangedEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    std::vector<Platform::Transform*> _directionalLight;
    Platform::Color _skyColor = Platform::Color::White();
    Platform::Color _equatorColor = Platform::Color::White();
    Platform::Color _groundColor = Platform::Color::White();
};

} // namespace Vantrel::Engine
