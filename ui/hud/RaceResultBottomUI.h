#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/hud/RaceResultUI.h"

namespace Vantrel::UI
{

// The bar a runner who is out of the race sees while the match goes on: the result screen at once, or
// watching the rest of the race. Hidden when made; open from OnOpen until OnClose.
class RaceResultBottomUI final : public Platform::Cloneable<RaceResultBottomUI>, public Core::IBaseUI
{
public:
    static int AnimTriggerOnRetire();
    static int AnimTriggerOnObserve();

    RaceResultBottomUI() = default;
    RaceResultBottomUI(const RaceResultBottomUI& other);

    // IBaseUI
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    bool IsOverlay() const override { return true; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;

    // Opens the result screen and hides the bar; the bar stays open until OnClose.
    void OnClickLobby();
    void OnClickObserve();
    bool IsOpen() const { return _isOpen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType = Core::UILayerType::Bottom;
    VANTREL_FIELD_NAMED(RaceResultBottomUI, _layerType, "layerType");
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(RaceResultBottomUI, _animator);
    Platform::Ref<Platform::Button> _btnLobby;
    VANTREL_FIELD(RaceResultBottomUI, _btnLobby);
    Platform::Ref<Platform::Button> _btnLobbyObserve;
    VANTREL_FIELD(RaceResultBottomUI, _btnLobbyObserve);
    Platform::Ref<Platform::Button> _btnObserve;
    VANTREL_FIELD(RaceResultBottomUI, _btnObserve);
    // The result screen the lobby buttons open.
    Platform::Ref<RaceResultUI> _resultUI;
    VANTREL_FIELD(RaceResultBottomUI, _resultUI);

    bool _isOpen = false;
};

} // namespace Vantrel::UI
