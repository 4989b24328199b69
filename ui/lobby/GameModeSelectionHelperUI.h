#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>

namespace Vantrel::UI::Lobby
{

// The help popup of a game mode: its icon, title, description and preview video (drawn into a render
// texture the raw image shows, released when the popup is hidden). Select saves the mode and announces it
// to the selection screen's slots and the lobby button, then closes the popup.
class GameModeSelectionHelperUI final : public Platform::Cloneable<GameModeSelectionHelperUI>,
                                        public Core::IBaseUI
{
public:
    static constexpr int kVideoWidth = 640;
    static constexpr int kVideoHeight = 360;

    GameModeSelectionHelperUI() = default;
    GameModeSelectionHelperUI(const GameModeSelectionHelperUI& other);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    // Keeps the index, then shows its mode and plays its video; a mode without a row changes nothing else.
    void Set(std::int32_t idx);
    void OnSelect();
    void OnExit();
    // The render texture the video draws into (null while hidden).
    const std::shared_ptr<Platform::RenderTexture>& VideoTexture() const { return _renderTexture; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Image> _imgIcon;
    VANTREL_FIELD(GameModeSelectionHelperUI, _imgIcon);
    Platform::Ref<Platform::Text> _txtTitle;
    VANTREL_FIELD(GameModeSelectionHelperUI, _txtTitle);
    Platform::Ref<Platform::Text> _txtDesc;
    VANTREL_FIELD(GameModeSelectionHelperUI, _txtDesc);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(GameModeSelectionHelperUI, _btnClose);
    Platform::Ref<Platform::Button> _btnSelect;
    VANTREL_FIELD(GameModeSelectionHelperUI, _btnSelect);
    Platform::Ref<Platform::VideoPlayer> _video;
    VANTREL_FIELD(GameModeSelectionHelperUI, _video);
    Platform::Ref<Platform::RawImage> _videoRawImage;
    VANTREL_FIELD(GameModeSelectionHelperUI, _videoRawImage);

    std::shared_ptr<Platform::RenderTexture> _renderTexture;
    std::int32_t _id = -1;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _selectListener{};
};

} // namespace Vantrel::UI::Lobby
