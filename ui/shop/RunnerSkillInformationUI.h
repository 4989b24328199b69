#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <memory>

namespace Vantrel::Engine::Data
{
struct SkillData;
}

namespace Vantrel::UI
{

// A small popup over the screens about one skill: its name, description, icon and demo video (the video
// player shows the clip's still picture in a texture of the popup's own, given back when the popup hides).
class RunnerSkillInformationUI final : public Platform::Behaviour, public Core::IBaseUI
{
public:
    // The icon of a skill whose row names none.
    static constexpr const char* kDefaultSkillIcon = "IMG_ui_icon_skill_alice";
    static constexpr int kVideoWidth = 640;
    static constexpr int kVideoHeight = 360;

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    void SetSkillInfo(const Engine::Data::SkillData& skill);
    void OnClickClose();

    // The texture the video plays into while the popup is shown, or null.
    const std::shared_ptr<Platform::RenderTexture>& VideoTexture() const { return _renderTexture; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD_NAMED(RunnerSkillInformationUI, _layerType, "layerType");
    Platform::Ref<Platform::Text> _skillNameText;
    VANTREL_FIELD(RunnerSkillInformationUI, _skillNameText);
    Platform::Ref<Platform::Text> _skillDescText;
    VANTREL_FIELD(RunnerSkillInformationUI, _skillDescText);
    Platform::Ref<Platform::Image> _skillIconImage;
    VANTREL_FIELD(RunnerSkillInformationUI, _skillIconImage);
    Platform::Ref<Platform::VideoPlayer> _video;
    VANTREL_FIELD(RunnerSkillInformationUI, _video);
    Platform::Ref<Platform::RawImage> _videoRawImage;
    VANTREL_FIELD(RunnerSkillInformationUI, _videoRawImage);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(RunnerSkillInformationUI, _btnClose);

    std::shared_ptr<Platform::RenderTexture> _renderTexture;
    Platform::UIEvent<>::ListenerId _closeListener{};
};

} // namespace Vantrel::UI
