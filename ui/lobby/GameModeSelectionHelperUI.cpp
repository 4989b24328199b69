/*
 * Shows one game mode with a looped-in preview texture and lets the player choose it. The opener
 * first opens the popup and then calls Set, which fills the widgets and starts the video; hiding
 * it tears the video down. Select saves the index kept by Set and raises two events, one for the
 * slots and one for the lobby button, before closing.
 */
#include "ui/lobby/GameModeSelectionHelperUI.h"

#include "data/tables/GameModeSelectionData.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/StringExtensions.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/GameModeSelection.h"
#include "ui/lobby/GameModeSelectionButtonEvent.h"
#include "ui/lobby/GameModeSelectionSlotUIEvent.h"

namespace Vantrel::UI::Lobby
{

// The render texture, listener ids and mode index are left at their defaults, so a clone makes its
// own texture and adds its own listeners in Awake.
GameModeSelectionHelperUI::GameModeSelectionHelperUI(const GameModeSelectionHelperUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _imgIcon(other._imgIcon),
      _txtTitle(other._txtTitle), _txtDesc(other._txtDesc), _btnClose(other._btnClose),
      _btnSelect(other._btnSelect), _video(other._video), _videoRawImage(other._videoRawImage)
{
}

void GameModeSelectionHelperUI::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnExit(); });
    }
    if (Platform::Button* select = _btnSelect.Get())
    {
        _selectListener = select->OnClick().AddListener([this] { OnSelect(); });
    }
    gameObject().SetActive(false);
}

void GameModeSelectionHelperUI::OnDestroy()
{
    // An id of 0 is the initial value and means that Awake added no listener.
    if (Platform::Button* close = _btnClose.Get(); close != nullptr && _closeListener != 0)
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::Button* select = _btnSelect.Get(); select != nullptr && _selectListener != 0)
    {
        select->OnClick().RemoveListener(_selectListener);
    }
}

// Frees the texture and also detaches it from the player and the image, as both hold a reference
// given by Set. The next showing needs a new Set to get a picture.
void GameModeSelectionHelperUI::OnDisable()
{
    if (_renderTexture != nullptr)
    {
        _renderTexture->Release();
        _renderTexture.reset();
    }
    if (Platform::VideoPlayer* video = _video.Get())
    {
        video->Stop();
        video->SetTargetTexture(nullptr);
    }
    if (Platform::RawImage* image = _videoRawImage.Get())
    {
        image->SetTexture(std::shared_ptr<Platform::Texture2D>());
    }
}

void GameModeSelectionHelperUI::Set(std::int32_t idx)
{
    // Stored before the row lookup, because OnSelect works from this index alone.
    _id = idx;
    const Engine::Data::GameModeSelectionData* row = GameModeSelection::Row(idx);
    if (row == nullptr)
    {
        return;
    }
    if (Platform::Image* icon = _imgIcon.Get();
        icon != nullptr && !Tools::StringExtensions::IsNullOrWhiteSpace(row->icon_path))
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(row->icon_path));
    }
    if (Platform::Text* title = _txtTitle.Get())
    {
        title->SetText(row->Title());
    }
    if (Platform::Text* description = _txtDesc.Get())
    {
        description->SetText(row->VideoDesc());
    }
    // Set can be called again while the popup is shown, with no OnDisable between, so the old
    // texture is released before it is replaced.
    if (_renderTexture != nullptr)
    {
        _renderTexture->Release();
    }
    _renderTexture = std::make_shared<Platform::RenderTexture>(kVideoWidth, kVideoHeight);
    _renderTexture->Create();
    if (Platform::VideoPlayer* video = _video.Get())
    {
        // Clip and target are in place before Play, so the first frames already go to the new
        // texture.
        video->SetClipAddress(row->video_path);
        video->SetTargetTexture(_renderTexture);
        if (Platform::RawImage* image = _videoRawImage.Get())
        {
            image->SetTexture(_renderTexture);
        }
        video->Play();
    }
}

void GameModeSelectionHelperUI::OnSelect()
{
    GameModeSelection::Save(_id);
    // The selection screen is not closed here, so its slots need this event to move their marker;
    // the second event updates the lobby button.
    GameModeSelectionSlotUIEvent::Trigger(_id);
    GameModeSelectionButtonEvent::Trigger(_id);
    OnExit();
}

void GameModeSelectionHelperUI::OnExit()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<GameModeSelectionHelperUI>();
    }
}

} // namespace Vantrel::UI::Lobby
