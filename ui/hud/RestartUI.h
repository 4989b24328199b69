#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/ui/hud/IRestartUI.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"

#include <memory>
#include <string>

namespace Vantrel::UI
{

// The time attack's restart screen: a button that makes the own runner die on the state authority, so the
// time attack's respawn brings it back at the start. Hidden when made; the running time attack shows it and
// its result hides it. After a press the button rests for kRestSeconds. It is the process's restart screen
// from its creation to its destruction.
class RestartUI final : public Platform::Cloneable<RestartUI>, public Core::IBaseUI, public IRestartUI
{
public:
    static constexpr float kRestSeconds = 1.5f;

    RestartUI() = default;
    RestartUI(const RestartUI& other);

    // IRestartUI
    void SetShown(bool shown) override;
    bool IsShown() const override;
    void Refresh() override;

    // IBaseUI
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    void OnClickRestart();
    // The button's text as Refresh last set it.
    const std::string& ButtonText() const { return _label; }
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> RestAfterPress(Platform::Ref<Platform::Button> button,
                                               Platform::CancellationToken token);

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(RestartUI, _layerType, "layerType");
    Platform::Ref<Platform::Text> _btnText;
    VANTREL_FIELD(RestartUI, _btnText);
    Platform::Ref<Platform::Button> _btnRestart;
    VANTREL_FIELD(RestartUI, _btnRestart);

    std::string _label;
    std::unique_ptr<Platform::CancellationTokenSource> _rest;
    HudPeer _peer;
};

} // namespace Vantrel::UI
