/*
 * Darkens the screen except for a square window that follows a target agent, using four panels
 * that fill the space around the window. SetBlind sizes the window, activates the object and
 * stores the target; LateUpdate then repeats Place each frame until the target is gone.
 * Deactivation clears the target, so showing the effect again takes a new SetBlind call. A change
 * to the result or POTG phase also hides it.
 */
#include "ui/hud/BlindEffectUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>

namespace Vantrel::UI
{

// The listener base is built anew, not copied, so the copy has to register for itself. The
// references still point to the source's objects until OnCloned maps them.
BlindEffectUI::BlindEffectUI(const BlindEffectUI& other)
    : Cloneable(other), IBlindEffectUI(), Platform::EventListener<Engine::GamePhaseChangedEvent>(),
      _blindRt(other._blindRt), _dimTop(other._dimTop), _dimBottom(other._dimBottom),
      _dimLeft(other._dimLeft), _dimRight(other._dimRight)
{
}

// Without this mapping the copy would move and resize the window and panels of its source.
void BlindEffectUI::OnCloned(const Platform::CloneMap& map)
{
    EffectUIObject::OnCloned(map);
    _blindRt = map.Map(_blindRt);
    _dimTop = map.Map(_dimTop);
    _dimBottom = map.Map(_dimBottom);
    _dimLeft = map.Map(_dimLeft);
    _dimRight = map.Map(_dimRight);
}

void BlindEffectUI::Awake()
{
    _peer.Take();
    // The cast gives null if the transform is not a RectTransform, hence the checks where
    // _rectTransform is used.
    _rectTransform =
        Platform::Ref<Platform::RectTransform>(dynamic_cast<Platform::RectTransform*>(&transform()));
}

void BlindEffectUI::OnEnable()
{
    // This kind takes no row: it stretches over the screen and places itself.
    if (Platform::RectTransform* rect = _rectTransform.Get())
    {
        rect->SetOffsetMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(Platform::Vector2(0.0f, 0.0f));
    }
    transform().SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    TakeMainCamera();
    if (!IsListening())
    {
        Platform::EventBus::Register<Engine::GamePhaseChangedEvent>(*this);
    }
}

void BlindEffectUI::OnDisable()
{
    DisableStep();
    _targetAgent.Clear();
    if (IsListening())
    {
        Platform::EventBus::Unregister<Engine::GamePhaseChangedEvent>(*this);
    }
}

// A higher level means a smaller window: 0 gives the MAX sizes, 1 the MIN sizes and 0.5 the
// midpoint. Activation precedes Place because OnEnable stretches the rect that Place measures and
// takes the camera.
void BlindEffectUI::SetBlind(Engine::IAgent* target, float normalizedLevel)
{
    const float level = std::clamp(normalizedLevel, 0.0f, 1.0f);
    const float size = MAX_RECT_SIZE - (MAX_RECT_SIZE - MIN_RECT_SIZE) * level;
    if (Platform::RectTransform* window = _blindRt.Get())
    {
        window->SetSizeDelta(Platform::Vector2(size, size));
    }
    const float particle = MAX_PARTICLE_SIZE - (MAX_PARTICLE_SIZE - MIN_PARTICLE_SIZE) * level;
    SetParticleScale(Platform::Vector3(particle, particle, particle));
    gameObject().SetActive(true);
    _targetAgent.Set(target);
    Place();
}

// Position is the window's offset from the centre of the area, y upwards. With half (960, 540),
// position (100, 50) and size (400, 400), Top is 290, Bottom 390, Right 660 and Left 860; 290 +
// 400 + 390 is the full height of 1080. A window reaching past an edge gives 0 there, not a
// negative size.
BlindEffectUI::PanelSizes BlindEffectUI::PanelsAround(const Platform::Vector2& half,
                                                      const Platform::Vector2& position,
                                                      const Platform::Vector2& size)
{
    PanelSizes panels;
    panels.Top = std::max(0.0f, half.y - position.y - size.y / 2.0f);
    panels.Bottom = std::max(0.0f, half.y + position.y - size.y / 2.0f);
    panels.Right = std::max(0.0f, half.x - position.x - size.x / 2.0f);
    panels.Left = std::max(0.0f, half.x + position.x - size.x / 2.0f);
    return panels;
}

void BlindEffectUI::LateUpdate()
{
    if (!_targetAgent.Alive() || !gameObject().ActiveInHierarchy())
    {
        gameObject().SetActive(false);
        return;
    }
    Place();
}

// If the target has no overhead point, window and panels keep their last place.
void BlindEffectUI::Place()
{
    Platform::RectTransform* window = _blindRt.Get();
    const std::optional<Platform::Vector3> over = _targetAgent.OverheadPoint();
    if (window == nullptr || !over.has_value())
    {
        return;
    }
    // Must come before AnchoredPosition is read below, or the panels would be fitted to the
    // window's previous place.
    window->SetPosition(GetScreenPosition(*over));
    const Platform::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr)
    {
        return;
    }
    const Platform::Rect area = rect->Rect();
    const Platform::Vector2 half(area.width / 2.0f, area.height / 2.0f);
    const PanelSizes panels = PanelsAround(half, window->AnchoredPosition(), window->SizeDelta());
    // Each panel changes only in the direction facing the window and keeps its other dimension.
    const auto height = [](Platform::RectTransform* panel, float value)
    {
        if (panel != nullptr)
        {
            panel->SetSizeDelta(Platform::Vector2(panel->SizeDelta().x, value));
        }
    };
    const auto width = [](Platform::RectTransform* panel, float value)
    {
        if (panel != nullptr)
        {
            panel->SetSizeDelta(Platform::Vector2(value, panel->SizeDelta().y));
        }
    };
    height(_dimTop.Get(), panels.Top);
    height(_dimBottom.Get(), panels.Bottom);
    width(_dimLeft.Get(), panels.Left);
    width(_dimRight.Get(), panels.Right);
}

void BlindEffectUI::OnEvent(const Engine::GamePhaseChangedEvent& e)
{
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    if (e.Phase == Engine::GamePhase::GameResult || e.Phase == Engine::GamePhase::POTG)
    {
        gameObject().SetActive(false);
    }
}

} // namespace Vantrel::UI
