/*
 * Turns the level's lights on and off as game phase events arrive from the event bus. Start puts
 * the lights out, and the colours given to SetAmbientColors wait in the fields until a countdown
 * applies them. Registration follows OnEnable and OnDisable, so a phase change raised while the
 * component is disabled is missed and not caught up later.
 */
#include "hero/world/EnvironmentController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderSettings.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine
{

// The listener base is built afresh instead of copied, so a copy hears events after its own
// OnEnable. It starts with the same light pointers as the source.
EnvironmentController::EnvironmentController(const EnvironmentController& other)
    : Cloneable(other), Platform::EventListener<GamePhaseChangedEvent>(),
      _directionalLight(other._directionalLight), _skyColor(other._skyColor),
      _equatorColor(other._equatorColor), _groundColor(other._groundColor)
{
}

EnvironmentController::~EnvironmentController()
{
    // Covers destruction without an earlier OnDisable, which would leave the bus holding a dead
    // listener.
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void EnvironmentController::SetAmbientColors(const Platform::Color& sky, const Platform::Color& equator,
                                             const Platform::Color& ground)
{
    _skyColor = sky;
    _equatorColor = equator;
    _groundColor = ground;
}

void EnvironmentController::OnEnable()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void EnvironmentController::OnDisable()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void EnvironmentController::Start()
{
    SetLightVisibility(false);
}

void EnvironmentController::OnEvent(const GamePhaseChangedEvent& e)
{
    switch (e.Phase)
    {
    case GamePhase::GameResult:
        // The ambient colours of the last countdown stay in the render settings; the result phase
        // switches just the light objects.
        SetLightVisibility(false);
        break;
    case GamePhase::Countdown:
        SetLightVisibility(true);
        Platform::RenderSettings::SetAmbientSkyColor(_skyColor);
        Platform::RenderSettings::SetAmbientEquatorColor(_equatorColor);
        Platform::RenderSettings::SetAmbientGroundColor(_groundColor);
        break;
    default:
        break;
    }
}

void EnvironmentController::SetLightVisibility(bool state)
{
    for (Platform::Transform* light : _directionalLight)
    {
        if (light != nullptr)
        {
            light->gameObject().SetActive(state);
        }
    }
}

} // namespace Vantrel::Engine
