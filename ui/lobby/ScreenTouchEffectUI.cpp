/*
 * Turns the start of a touch or click into a particle burst at that point. Each Update asks for a
 * press, converts it from screen to local coordinates with the camera CanvasCamera picks, then
 * moves the pivot and plays the effect's systems. Awake must have run for the UI camera fallback
 * to be available.
 */
#include "ui/lobby/ScreenTouchEffectUI.h"

#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace Vantrel::UI
{

// Leaves out the camera and the play count, so a copy starts at 0 plays and takes the camera in
// its own Awake.
ScreenTouchEffectUI::ScreenTouchEffectUI(const ScreenTouchEffectUI& other)
    : Cloneable(other), _uiParticlePivot(other._uiParticlePivot), _uiParticle(other._uiParticle)
{
}

void ScreenTouchEffectUI::Awake()
{
    if (Core::UIManager::HasInstance())
    {
        _uiCamera = Platform::Ref<Platform::Camera>(Core::UIManager::Instance().UICamera());
    }
}

std::optional<Platform::Vector2> ScreenTouchEffectUI::PressThisFrame()
{
    if (Platform::Input::TouchSupported() && Platform::Input::TouchCount() > 0)
    {
        const Platform::Touch touch = Platform::Input::GetTouch(0);
        if (touch.phase != Platform::TouchPhase::Began)
        {
            // Returning here, not falling through, keeps the mouse button from starting an effect
            // while a finger is held.
            return std::nullopt;
        }
        return touch.position;
    }
    if (!Platform::Input::GetMouseButtonDown(0))
    {
        return std::nullopt;
    }
    const Platform::Vector3 mouse = Platform::Input::MousePosition();
    return Platform::Vector2(mouse.x, mouse.y);
}

const Platform::Camera* ScreenTouchEffectUI::CanvasCamera() const
{
    const auto* canvas = gameObject().GetComponentInParent<Platform::Canvas>();
    if (canvas != nullptr && canvas->RenderMode() == Platform::RenderMode::WorldSpace)
    {
        // A world-space canvas with no camera of its own falls back to the UI camera; any other
        // mode, or no canvas, gives null.
        return canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : _uiCamera.Get();
    }
    return nullptr;
}

void ScreenTouchEffectUI::Update()
{
    const std::optional<Platform::Vector2> press = PressThisFrame();
    if (!press)
    {
        return;
    }
    const auto* rect = gameObject().GetComponent<Platform::RectTransform>();
    Platform::Vector2 local;
    if (rect == nullptr || !Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                               *rect, *press, CanvasCamera(), local))
    {
        return;
    }
    if (Platform::RectTransform* pivot = _uiParticlePivot.Get())
    {
        pivot->SetAnchoredPosition(local);
    }
    if (Platform::UIParticle* particle = _uiParticle.Get())
    {
        for (Platform::ParticleSystem* system : particle->Particles())
        {
            system->Play();
        }
    }
    // Counts once per press, however many particle systems were played.
    ++_plays;
}

} // namespace Vantrel::UI
