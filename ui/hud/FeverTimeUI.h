#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/ui/hud/FeverTimeEvent.h"
#include "match/core/ui/hud/IFeverTimeUI.h"
#include "platform/anim/Animator.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"

#include <memory>
#include <vector>

namespace Vantrel::UI
{

// The fever-time banner of the main mode. Hidden when made; an opening waits the fever delay of the system
// constants (game time), then stops the music, plays the fever sound, shows the banner and fires its
// animator's "On". Closing, disabling or destroying it cancels every opening still waiting, so an earlier
// opening can never show the banner after the round has closed it. It is the process's fever-time screen
// from its creation to its destruction.
class FeverTimeUI final : public Platform::Cloneable<FeverTimeUI>,
                          public Core::IBaseUI,
                          public IFeverTimeUI,
                          public Platform::EventListener<FeverTimeEvent>,
                          public Platform::EventListener<Engine::GamePhaseChangedEvent>
{
public:
    static constexpr int FeverSound = 10003;
    static constexpr const char* AnimTriggerOn = "On";

    FeverTimeUI() = default;
    FeverTimeUI(const FeverTimeUI& other);

    // IFeverTimeUI: open from an opening's start until the next close.
    Platform::Task<void> OnOpen() override;
    void OnClose() override;
    bool IsOpen() const override { return _open; }

    // The banner is up (its wait has ended).
    bool IsShown() const;
    // Openings whose wait has neither ended nor been cancelled.
    int PendingOpenings() const;

    // IBaseUI
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    void OnEvent(const FeverTimeEvent& event) override;
    void OnEvent(const Engine::GamePhaseChangedEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Task<void> ShowAfterDelay(Platform::CancellationToken token);
    void CancelPending();

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(FeverTimeUI, _layerType, "layerType");
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(FeverTimeUI, _animator);

    bool _open = false;
    std::vector<std::unique_ptr<Platform::CancellationTokenSource>> _pending;
};

} // namespace Vantrel::UI
