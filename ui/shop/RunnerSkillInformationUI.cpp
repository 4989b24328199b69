/*
 * Fills the skill popup and manages the render texture that links the video player to the raw
 * image. SetSkillInfo creates the texture when there is none and starts the clip; OnDisable stops
 * the clip and drops the texture, so the next SetSkillInfo builds a new one.
 */
#include "ui/shop/RunnerSkillInformationUI.h"

#include "data/tables/SkillData.h"
#include "framework/display/AtlasManager.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace Vantrel::UI
{

void RunnerSkillInformationUI::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        // The lambda holds a bare this, so the id is kept for OnDestroy to remove the listener.
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    gameObject().SetActive(false);
}

void RunnerSkillInformationUI::OnDisable()
{
    if (_renderTexture != nullptr)
    {
        _renderTexture->Release();
        // The null pointer is what tells SetSkillInfo to create a texture again.
        _renderTexture.reset();
    }
    Platform::VideoPlayer* video = _video.Get();
    if (video != nullptr && !video->ClipAddress().empty())
    {
        video->Stop();
        video->SetClipAddress(std::string());
        video->SetTargetTexture(nullptr);
    }
    if (Platform::RawImage* image = _videoRawImage.Get())
    {
        image->SetTexture(std::shared_ptr<Platform::Texture2D>());
    }
}

void RunnerSkillInformationUI::OnDestroy()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
}

void RunnerSkillInformationUI::SetSkillInfo(const Engine::Data::SkillData& skill)
{
    if (Platform::Text* name = _skillNameText.Get())
    {
        name->SetText(skill.FullName());
    }
    if (Platform::Text* desc = _skillDescText.Get())
    {
        desc->SetText(skill.Desc());
    }
    if (Platform::Image* icon = _skillIconImage.Get())
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(skill.IconPath.empty() ? kDefaultSkillIcon
                                                                                        : skill.IconPath));
    }
    Platform::VideoPlayer* video = _video.Get();
    // Name, description and icon are already set here, so a popup without a player still shows
    // them.
    if (video == nullptr)
    {
        return;
    }
    // A second skill set while the popup is shown reuses the same texture.
    if (_renderTexture == nullptr)
    {
        _renderTexture = std::make_shared<Platform::RenderTexture>(kVideoWidth, kVideoHeight);
        _renderTexture->Create();
    }
    // Clip and target are both in place before Play, so playback starts on the new clip in the
    // right texture.
    video->SetClipAddress(skill.VideoPath);
    video->SetTargetTexture(_renderTexture);
    if (Platform::RawImage* image = _videoRawImage.Get())
    {
        image->SetTexture(_renderTexture);
    }
    video->Play();
}

void RunnerSkillInformationUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<RunnerSkillInformationUI>();
    }
}

} // namespace Vantrel::UI
