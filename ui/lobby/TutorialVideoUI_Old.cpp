/*
 * Ties the video's resources to the overlay's visibility. OnEnable makes the render texture, hands
 * it to the image and the player and starts playback, and OnDisable undoes this in an order that
 * leaves no user of the texture behind. SetDelay stands apart from that pair: it switches the
 * animator state and starts a coroutine that locks the back key on the current screen manager and
 * later unlocks it.
 */
#include "ui/lobby/TutorialVideoUI_Old.h"

#include "framework/ui/UIManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

#include <cmath>

namespace Vantrel::UI::Lobby
{

TutorialVideoUI_Old::TutorialVideoUI_Old(const TutorialVideoUI_Old& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _btnClose(other._btnClose),
      _delayAnimator(other._delayAnimator), _video(other._video), _videoRawImage(other._videoRawImage),
      _escapeLockTime(other._escapeLockTime)
{
}

// The copy constructor took over the original's references; this replaces each with its
// counterpart from the map. A new reference field has to be added in both places.
void TutorialVideoUI_Old::OnCloned(const Platform::CloneMap& map)
{
    _btnClose = map.Map(_btnClose);
    _delayAnimator = map.Map(_delayAnimator);
    _video = map.Map(_video);
    _videoRawImage = map.Map(_videoRawImage);
}

void TutorialVideoUI_Old::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    // The overlay starts hidden and waits to be opened.
    gameObject().SetActive(false);
}

void TutorialVideoUI_Old::OnDestroy()
{
    // An id of zero means that Awake attached nothing, for example because the button was missing.
    if (Platform::Button* close = _btnClose.Get(); close != nullptr && _closeListener != 0)
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    _closeListener = {};
}

void TutorialVideoUI_Old::OnEnable()
{
    ITopFrameUI::Active(false);
    // Covers a second enable without a disable in between: the earlier texture is released before
    // its pointer is overwritten.
    if (_renderTexture != nullptr)
    {
        _renderTexture->Release();
    }
    _renderTexture = std::make_shared<Platform::RenderTexture>(kVideoWidth, kVideoHeight);
    _renderTexture->Create();
    if (Platform::RawImage* image = _videoRawImage.Get())
    {
        image->SetTexture(_renderTexture);
    }
    if (Platform::VideoPlayer* video = _video.Get())
    {
        // The target is set before playback starts, so the video has somewhere to draw from its
        // first frame.
        video->SetTargetTexture(_renderTexture);
        video->Play();
    }
    if (Platform::Animator* animator = _delayAnimator.Get())
    {
        animator->Play(kInteractImmediately);
    }
}

void TutorialVideoUI_Old::OnDisable()
{
    // The player is stopped and both users are detached before the texture is released, so neither
    // is left drawing to or showing a released one.
    if (Platform::VideoPlayer* video = _video.Get())
    {
        video->Stop();
        video->SetTargetTexture(nullptr);
    }
    if (Platform::RawImage* image = _videoRawImage.Get())
    {
        image->SetTexture(std::shared_ptr<Platform::Texture2D>());
    }
    if (_renderTexture != nullptr)
    {
        _renderTexture->Release();
        _renderTexture.reset();
    }
    ITopFrameUI::Active(true);
}

void TutorialVideoUI_Old::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<TutorialVideoUI_Old>();
    }
}

void TutorialVideoUI_Old::SetDelay()
{
    if (Platform::Animator* animator = _delayAnimator.Get())
    {
        animator->Play(kDelayInteract);
    }
    // Skipped while the key is already locked. Otherwise the end of this wait would lift a lock
    // that someone else set, or a second call's lock would be lifted by the first one's timer.
    if (Core::UIManager::HasInstance() && !Core::UIManager::Instance().IsEscapeLocked())
    {
        _escapeLockTask = SetEscapeLockWithDelay(_escapeLockTime);
    }
}

Platform::Task<void> TutorialVideoUI_Old::SetEscapeLockWithDelay(float delayInSec)
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        co_return;
    }
    // Remembers the manager that was locked, since another one may be current after the wait and
    // its lock must not be touched.
    const Platform::Ref<Core::UIManager> lockedOn(screens);
    screens->SetIsEscapeLocked(true);
    // A delay that is not a positive number holds the key for no time rather than for ever.
    const double milliseconds = std::isfinite(delayInSec) && delayInSec > 0.0f
                                    ? std::ceil(static_cast<double>(delayInSec) * 1000.0)
                                    : 0.0;
    // Converted back to seconds after rounding: 0.0015 s is 1.5 ms, rises to 2 ms and waits 0.002
    // s. Zero, negative, infinite and NaN delays all wait 0.
    Platform::Task<void> wait = Platform::Delay(static_cast<float>(milliseconds / 1000.0));
    co_await wait;
    // The screen manager of a scene left in the meantime is gone with its lock.
    if (Core::UIManager* still = lockedOn.Get())
    {
        still->SetIsEscapeLocked(false);
    }
}

} // namespace Vantrel::UI::Lobby
