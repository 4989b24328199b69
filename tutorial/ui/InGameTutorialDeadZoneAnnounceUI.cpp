/*
 * Plays a timed announcement that runs on its own after the screen has opened. OnOpen cancels the
 * previous run, creates a new cancellation source and starts Announce with its token. Close is the
 * single place where a run is stopped, and opening, disabling and destroying all go through it.
 */
#include "tutorial/ui/InGameTutorialDeadZoneAnnounceUI.h"

#include "framework/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI::Tutorial
{

InGameTutorialDeadZoneAnnounceUI::InGameTutorialDeadZoneAnnounceUI(
    const InGameTutorialDeadZoneAnnounceUI& other)
    : Cloneable(other), Core::IBaseUI(other), _announceDuration(other._announceDuration),
      _animator(other._animator), _layerType(other._layerType)
{
}

InGameTutorialDeadZoneAnnounceUI::~InGameTutorialDeadZoneAnnounceUI()
{
    Close();
}

void InGameTutorialDeadZoneAnnounceUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.SetActive(false);
}

Platform::Task<void> InGameTutorialDeadZoneAnnounceUI::OnOpen()
{
    // Comes before the new source is made; otherwise the older run would play its closing state in
    // the middle of the new one.
    Close();
    _cts = std::make_unique<Platform::CancellationTokenSource>();
    Platform::Task<void> announcement = Announce(_cts->Token());
    // Not awaited, so opening takes one frame and not the whole announcement.
    announcement.Forget();
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

Platform::Task<void> InGameTutorialDeadZoneAnnounceUI::Announce(Platform::CancellationToken token)
{
    gameObject().SetActive(true);
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->Play(kOpenState, 0, 0.0f);
    }
    try
    {
        Platform::Task<void> wait = Platform::Delay(_announceDuration, Platform::DelayType::DeltaTime, token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // A cancelled run ends without the closing state and without touching members again, since
        // the screen may be restarting or going away.
        co_return;
    }
    // Fetched again because the animator may have gone during the wait.
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->Play(kCloseState, 0, 0.0f);
    }
}

void InGameTutorialDeadZoneAnnounceUI::Close()
{
    // The source is reset after the cancel, so repeated calls do nothing.
    if (_cts != nullptr)
    {
        _cts->Cancel();
        _cts.reset();
    }
}

void InGameTutorialDeadZoneAnnounceUI::OnDisable()
{
    Close();
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseUI<InGameTutorialDeadZoneAnnounceUI>();
    }
}

void InGameTutorialDeadZoneAnnounceUI::OnDestroy()
{
    Close();
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseUI<InGameTutorialDeadZoneAnnounceUI>();
    }
}

} // namespace Vantrel::UI::Tutorial
