#pragma once

#include "framework/display/UILayoutGroupRebuild.h"
#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Vantrel::UI
{

// The confirmation dialog of the settings button and the back key. In the title and lobby scenes it asks
// whether to quit the game and quits when confirmed; in any other scene it asks whether to return to the
// lobby and, when confirmed, empties the player registry, puts the phases to None and ends the session
// with the return-to-lobby reason (whose shutdown shows no notice and goes to the lobby), or switches to
// the lobby at once when there is no live session. Kept by the screen cache, drawn over the screen below;
// it is the back-key screen of the screen manager of every scene from its creation on. Where the scene has
// the control-layout panel (a match), its layout button closes the dialog and shows the panel; elsewhere that
// button is hidden.
class InGameSettingUI final : public Platform::Cloneable<InGameSettingUI>, public Core::IBaseUI
{
public:
    InGameSettingUI() = default;
    InGameSettingUI(const InGameSettingUI& other);

    bool IsCache() const override { return true; }
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;

    void OnReturnToLobbyClicked();
    void OnCloseClicked();
    void OnControlLayoutClicked();

    // The texts for a scene: the question and the confirm button's caption, localised, or the built-in
    // English ones when the lookup gives no text at all.
    static std::pair<std::string, std::string> TextsFor(bool outOfGame);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static bool OutOfGame();
    // The current scene's screen manager opens this dialog on the back key over its last screen.
    static void BecomeBackKeyScreen();

    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD_NAMED(InGameSettingUI, _layerType, "layerType");
    Platform::Ref<Platform::Text> _txtDesc;
    VANTREL_FIELD(InGameSettingUI, _txtDesc);
    Platform::Ref<Platform::Text> _txtReturnToLobby;
    VANTREL_FIELD(InGameSettingUI, _txtReturnToLobby);
    Platform::Ref<Platform::Button> _btnReturnToLobby;
    VANTREL_FIELD(InGameSettingUI, _btnReturnToLobby);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(InGameSettingUI, _btnClose);
    Platform::Ref<Platform::Button> _btnControlLayout;
    VANTREL_FIELD(InGameSettingUI, _btnControlLayout);
    std::vector<Platform::Ref<Core::UILayoutGroupRebuild>> _layoutReBuilders;
    VANTREL_FIELD(InGameSettingUI, _layoutReBuilders);

    Platform::Ref<Platform::RectTransform> _rect;
    Platform::Event<>::SubscriptionId _sceneLoadedHook = 0;
};

} // namespace Vantrel::UI
