#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/ui/hud/IBlindEffectUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/EffectTarget.h"
#include "ui/hud/EffectUIObject.h"
#include "ui/hud/HudPeer.h"

namespace Vantrel::UI
{

// The blinded runner's own screen cover: a square see-through window over the runner (768 units wide at
// level 0, 256 at level 1) with four dimming panels filling the screen around it, resized each frame as the
// window follows the runner. It goes when the runner dies or goes, and when the match reaches its result.
class BlindEffectUI final : public Platform::Cloneable<BlindEffectUI, EffectUIObject>,
                            public IBlindEffectUI,
                            public Platform::EventListener<Engine::GamePhaseChangedEvent>
{
public:
    static constexpr float MIN_RECT_SIZE = 256.0f;
    static constexpr float MAX_RECT_SIZE = 768.0f;
    static constexpr float MIN_PARTICLE_SIZE = 11.0f;
    static constexpr float MAX_PARTICLE_SIZE = 33.0f;

    // The panels' sizes around a window at `position` (anchored, from the overlay's centre) of `size`, on an
    // overlay of half extents `half`: top and bottom heights, left and right widths, never below 0.
    struct PanelSizes
    {
        float Top = 0.0f;
        float Bottom = 0.0f;
        float Left = 0.0f;
        float Right = 0.0f;
    };
    static PanelSizes PanelsAround(const Platform::Vector2& half, const Platform::Vector2& position,
                                   const Platform::Vector2& size);

    BlindEffectUI() = default;
    BlindEffectUI(const BlindEffectUI& other);

    void SetBlind(Engine::IAgent* target, float normalizedLevel) override;
    Engine::IAgent* Target() const { return _targetAgent.Get(); }
    const Platform::RectTransform* Window() const { return _blindRt.Get(); }

    void OnEvent(const Engine::GamePhaseChangedEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Place();

    Platform::Ref<Platform::RectTransform> _blindRt;
    VANTREL_FIELD(BlindEffectUI, _blindRt);
    Platform::Ref<Platform::RectTransform> _dimTop;
    VANTREL_FIELD(BlindEffectUI, _dimTop);
    Platform::Ref<Platform::RectTransform> _dimBottom;
    VANTREL_FIELD(BlindEffectUI, _dimBottom);
    Platform::Ref<Platform::RectTransform> _dimLeft;
    VANTREL_FIELD(BlindEffectUI, _dimLeft);
    Platform::Ref<Platform::RectTransform> _dimRight;
    VANTREL_FIELD(BlindEffectUI, _dimRight);

    EffectTarget _targetAgent;
    Platform::Ref<Platform::RectTransform> _rectTransform;
    HudPeer _peer;
};

} // namespace Vantrel::UI
