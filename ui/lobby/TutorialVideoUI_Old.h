#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/anim/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

#include <memory>

namespace Vantrel::UI::Lobby
{

// The tutorial video overlay: while shown, the video plays into a render texture made for it, which the raw
// image shows, and the top frame is hidden; hiding stops the video, releases the texture and shows the top
// frame again. The close button closes the overlay. SetDelay plays the delayed-interaction state and holds
// the back key for the scene's lock time.
class TutorialVideoUI_Old final : public Platform::Cloneable<TutorialVideoUI_Old>, public Core::IBaseUI
{
public:
    static constexpr int kVideoWidth = 1280;
    static constexpr int kVideoHeight = 720;
    static constexpr const char* kInteractImmediately = "InteractImmediately";
    static constexpr const char* kDelayInteract = "DelayInteract";

    TutorialVideoUI_Old() = default;
    TutorialVideoUI_Old(const TutorialVideoUI_Old& other);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    void OnClickClose();
    void SetDelay();
    // Locks the back key, waits the delay (whole milliseconds, rounded up, on the game clock) and unlocks it.
    Platform::Task<void> SetEscapeLockWithDelay(float delayInSec);

    // The render texture the video draws into (null while hidden).
    const std::shared_ptr<Platform::RenderTexture>& VideoTexture() const { return _renderTexture; }
    const Platform::Task<void>& EscapeLockTask() const { return _escapeLockTask; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD_NAMED(TutorialVideoUI_Old, _layerType, "layerType");
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(TutorialVideoUI_Old, _btnClose);
    Platform::Ref<Platform::Animator> _delayAnimator;
    VANTREL_FIELD(TutorialVideoUI_Old, _delayAnimator);
    Platform::Ref<Platform::VideoPlayer> _video;
    VANTREL_FIELD(TutorialVideoUI_Old, _video);
    Platform::Ref<Platform::RawImage> _videoRawImage;
    VANTREL_FIELD(TutorialVideoUI_Old, _videoRawImage);
    float _escapeLockTime = 0.0f;
    VANTREL_FIELD(TutorialVideoUI_Old, _escapeLockTime);

    std::shared_ptr<Platform::RenderTexture> _renderTexture;
    Platform::Task<void> _escapeLockTask;
    Platform::UIEvent<>::ListenerId _closeListener{};
};

} // namespace Vantrel::UI::Lobby
