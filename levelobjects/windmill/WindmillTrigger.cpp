/*
 * Shows a windmill's wind area and reports the colliders in it. SetWidth and SetAngle lay out the
 * visual, SetVisibility and StartPlayAnimation show and blink it during a warning, and the physics
 * callbacks pass colliders to the windmill. The preset and its copies share one material instance
 * created in Awake, so a single alpha write fades the whole area.
 */
#include "levelobjects/windmill/WindmillTrigger.h"

#include "level/LevelLimits.h"
#include "levelobjects/windmill/Windmill.h"
#include "platform/async/Routines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine::LevelObjects
{

// The material instance, the visual copies and the blink are not taken over; the clone builds its
// own.
WindmillTrigger::WindmillTrigger(const WindmillTrigger& other)
    : Cloneable(other), Platform::ITriggerHandler(), _windmill(other._windmill),
      _visualParent(other._visualParent), _visualPreset(other._visualPreset)
{
}

void WindmillTrigger::OnCloned(const Platform::CloneMap& map)
{
    _windmill = map.Map(_windmill);
    _visualParent = map.Map(_visualParent);
    _visualPreset = map.Map(_visualPreset);
}

void WindmillTrigger::Awake()
{
    Platform::Transform* preset = _visualPreset.Get();
    auto* renderer = preset != nullptr ? preset->gameObject().GetComponent<Platform::Renderer>() : nullptr;
    if (renderer == nullptr)
    {
        return;
    }
    const std::shared_ptr<Platform::Material>& shared = renderer->SharedMaterial();
    // A private copy keeps this area's fading away from other objects that use the same material.
    _materialInstance = shared != nullptr ? std::make_shared<Platform::Material>(*shared)
                                          : std::make_shared<Platform::Material>();
    renderer->SetSharedMaterial(_materialInstance);
    SetAlpha(0.0f);
}

void WindmillTrigger::SetAlpha(float alpha)
{
    // Without a renderer on the preset, Awake creates no material; alpha writes then do nothing
    // and Alpha reports 0.
    if (_materialInstance == nullptr)
    {
        return;
    }
    Platform::Color colour = _materialInstance->GetColor(PropertyBaseColor);
    colour.a = alpha;
    _materialInstance->SetColor(PropertyBaseColor, colour);
}

float WindmillTrigger::Alpha() const
{
    return _materialInstance != nullptr ? _materialInstance->GetColor(PropertyBaseColor).a : 0.0f;
}

bool WindmillTrigger::IsVisualShown() const
{
    const Platform::Transform* parent = _visualParent.Get();
    return parent != nullptr && parent->gameObject().ActiveSelf();
}

// Stretches the trigger to the width and fills it with the preset plus copies at offsets 1, 2 and
// so on. The parent's x scale shrinks to match: two copies make three visuals, each scaled to a
// third, so together they span one unit before the trigger's own scale applies.
void WindmillTrigger::SetWidth(int width)
{
    transform().SetLocalScale(Platform::Vector3(static_cast<float>(width), 1.0f, 1.0f));
    Platform::Transform* parent = _visualParent.Get();
    Platform::Transform* preset = _visualPreset.Get();
    if (parent == nullptr || preset == nullptr)
    {
        return;
    }
    // The visual copies are bounded by the widest windmill a level holds, whatever the width asked for.
    constexpr int kMostWidth = static_cast<int>(UserLevelEditor::LevelLimits::MaxLength);
    // Integer division drops the remainder, and a width below MaxSingleVisualWidth needs no copy.
    // A negative width counts as 0 here.
    const int copies = std::clamp(width, 0, kMostWidth) / MaxSingleVisualWidth;
    Platform::Vector3 scale = parent->LocalScale();
    scale.x = 1.0f / static_cast<float>(copies + 1);
    parent->SetLocalScale(scale);
    // Copies in use go back to the pool first, so a new width reuses them before any is
    // instantiated.
    for (const auto& visual : _visualsEnabled)
    {
        if (Platform::Transform* shown = visual.Get())
        {
            shown->gameObject().SetActive(false);
            _visualsDisabled.push_back(visual);
        }
    }
    _visualsEnabled.clear();
    for (int i = 1; i <= copies; ++i)
    {
        Platform::Transform* copy = nullptr;
        // Pooled copies that no longer exist are discarded until a live one turns up or the pool
        // is empty.
        while (copy == nullptr && !_visualsDisabled.empty())
        {
            copy = _visualsDisabled.back().Get();
            _visualsDisabled.pop_back();
        }
        if (copy == nullptr)
        {
            copy = &Platform::Object::Instantiate(preset->gameObject(), parent).transform();
            if (auto* renderer = copy->gameObject().GetComponent<Platform::Renderer>();
                renderer != nullptr && _materialInstance != nullptr)
            {
                renderer->SetSharedMaterial(_materialInstance);
            }
        }
        copy->SetLocalPosition(preset->LocalPosition() +
                               Platform::Vector3(static_cast<float>(i), 0.0f, 0.0f));
        copy->gameObject().SetActive(true);
        _visualsEnabled.emplace_back(*copy);
    }
}

void WindmillTrigger::SetAngle(float angle)
{
    Platform::Transform* parent = _visualParent.Get();
    if (parent == nullptr)
    {
        return;
    }
    // The absolute value removes an earlier mirroring, so repeated calls do not flip the visual
    // back and the width's scale survives.
    const float s = std::fabs(parent->LocalScale().x);
    if (angle > 90.0f)
    {
        parent->SetLocalScale(Platform::Vector3(-s, 1.0f, -1.0f));
        // Mirroring on x makes the visual run backwards from its origin; moving it by 1 puts it
        // back over the same unit span.
        parent->SetLocalPosition(Platform::Vector3(1.0f, 0.0f, 0.0f));
    }
    else
    {
        parent->SetLocalScale(Platform::Vector3(s, 1.0f, 1.0f));
        parent->SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    }
}

// Shows the area at full alpha without a blink and leaves _isVisible as it was.
void WindmillTrigger::SetAreaVisibility(bool state)
{
    if (Platform::Transform* parent = _visualParent.Get())
    {
        parent->gameObject().SetActive(state);
    }
    SetAlpha(state ? 1.0f : 0.0f);
}

// Leaves alpha to the blink, unlike SetAreaVisibility.
void WindmillTrigger::SetVisibility(bool state)
{
    _isVisible = state;
    if (Platform::Transform* parent = _visualParent.Get())
    {
        parent->gameObject().SetActive(state);
    }
}

void WindmillTrigger::StartPlayAnimation(float duration)
{
    if (!gameObject().ActiveInHierarchy())
    {
        return;
    }
    // On the area itself, so that the blink ends with it; a reset lets it finish.
    Platform::StopRoutine(_blink);
    _blink = Platform::StartRoutine(*this, PlayAnimation(duration));
}

bool WindmillTrigger::IsBlinking() const
{
    return Platform::IsRoutineRunning(_blink);
}

float WindmillTrigger::BlinkAlpha(float t)
{
    constexpr float pulse = 1.0f / static_cast<float>(VisualBlinkCount);
    const float a = std::fmod(t, pulse);
    return (a < pulse / 2.0f ? a : pulse - a) * 2.0f * static_cast<float>(VisualBlinkCount);
}

Platform::Routine WindmillTrigger::PlayAnimation(float duration)
{
    float t = 0.0f;
    while (t < 1.0f)
    {
        SetAlpha(BlinkAlpha(t));
        co_yield nullptr;
        // Progress is a share of the duration, so the pulses fit any launch delay. A duration of
        // zero or less ends the blink after one frame instead of dividing by it.
        t += duration > 0.0f ? Platform::Time::DeltaTime() / duration : 1.0f;
    }
}

// Stay is used rather than enter because AgentEnter refuses runners while the windmill is
// disabled; one already standing inside is picked up once it is enabled.
void WindmillTrigger::OnTriggerStay(Platform::Collider& other)
{
    if (Windmill* windmill = _windmill.Get())
    {
        windmill->AgentEnter(other);
    }
}

void WindmillTrigger::OnTriggerExit(Platform::Collider& other)
{
    if (Windmill* windmill = _windmill.Get())
    {
        windmill->AgentExit(other);
    }
}

} // namespace Vantrel::Engine::LevelObjects
