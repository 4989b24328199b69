/*
 * Carries a fever opening from its delay to the visible banner, and cuts it short when the screen
 * closes. OnOpen stores a cancellation source in _pending and hands its token to ShowAfterDelay,
 * which either ends quietly or removes that source and shows the banner. OnClose, OnDisable and
 * OnDestroy all meet in CancelPending, and both event handlers reach it through OnClose.
 */
#include "ui/hud/FeverTimeUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/SystemConstData.h"
#include "framework/sound/SoundManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>

namespace Vantrel::UI
{

// Copies only the configured layer and animator. The list of unique_ptr sources cannot be copied,
// so a copy starts closed, with no opening waiting.
FeverTimeUI::FeverTimeUI(const FeverTimeUI& other)
    : Cloneable(other), Core::IBaseUI(), IFeverTimeUI(), Platform::EventListener<FeverTimeEvent>(),
      Platform::EventListener<Engine::GamePhaseChangedEvent>(), _layerType(other._layerType),
      _animator(other._animator)
{
}

void FeverTimeUI::Awake()
{
    IFeverTimeUI::SetInstance(this);
    gameObject().SetActive(false);
}

void FeverTimeUI::OnEnable()
{
    Platform::EventBus::Register<FeverTimeEvent>(*this);
    Platform::EventBus::Register<Engine::GamePhaseChangedEvent>(*this);
}

void FeverTimeUI::OnDisable()
{
    CancelPending();
    Platform::EventBus::Unregister<FeverTimeEvent>(*this);
    Platform::EventBus::Unregister<Engine::GamePhaseChangedEvent>(*this);
}

// The instance is cleared only while it is still this object; otherwise destroying an old banner
// would drop a newer one that has registered since.
void FeverTimeUI::OnDestroy()
{
    CancelPending();
    if (IFeverTimeUI::Instance() == this)
    {
        IFeverTimeUI::SetInstance(nullptr);
    }
}

Platform::Task<void> FeverTimeUI::OnOpen()
{
    _open = true;
    // Each opening keeps a source of its own; none replaces (and so forgets) an earlier one still waiting.
    std::erase_if(_pending, [](const auto& source) { return source->IsCancellationRequested(); });
    _pending.push_back(std::make_unique<Platform::CancellationTokenSource>());
    return ShowAfterDelay(_pending.back()->Token());
}

Platform::Task<void> FeverTimeUI::ShowAfterDelay(Platform::CancellationToken token)
{
    Platform::Ref<FeverTimeUI> self(this);
    const Engine::Data::SystemConstData* constants = Engine::Data::DataManager::Instance().SystemConsts();
    // Without the constants row the delay is 0, and the opening still goes through the same
    // cancellable wait.
    const float delay = constants != nullptr ? constants->FeverTimeDelay : 0.0f;
    try
    {
        Platform::Task<void> wait = Platform::Delay(delay, token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // The component may have been destroyed during the wait, so from here on members are reached
    // through the checked reference and not through this. The token is tested again in case the
    // wait ended without throwing although a close had come.
    FeverTimeUI* ui = self.Get();
    if (ui == nullptr || token.IsCancellationRequested())
    {
        co_return;
    }
    // This opening's wait is over: its source need not be cancelled any more.
    std::erase_if(ui->_pending, [&token](const auto& source) { return source->Token() == token; });
    if (Core::SoundManager* sound = Core::SoundManager::Current())
    {
        sound->StopAllMusic();
        sound->Play(FeverSound, Core::SoundManager::SameClipPlayType::StopAndPlay);
    }
    ui->gameObject().SetActive(true);
    if (Platform::Animator* animator = ui->_animator.Get())
    {
        animator->SetTrigger(AnimTriggerOn);
    }
}

void FeverTimeUI::OnClose()
{
    _open = false;
    CancelPending();
    gameObject().SetActive(false);
}

bool FeverTimeUI::IsShown() const
{
    return gameObject().ActiveSelf();
}

int FeverTimeUI::PendingOpenings() const
{
    return static_cast<int>(std::count_if(_pending.begin(), _pending.end(),
                                          [](const auto& source)
                                          { return !source->IsCancellationRequested(); }));
}

void FeverTimeUI::CancelPending()
{
    // Cancelling runs the waits' continuations, which may touch the list: cancel from a list of our own.
    std::vector<std::unique_ptr<Platform::CancellationTokenSource>> pending = std::move(_pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before any
    // continuation can look at it.
    _pending.clear();
    for (const auto& source : pending)
    {
        source->Cancel();
    }
}

void FeverTimeUI::OnEvent(const FeverTimeEvent& event)
{
    if (event.EventType == FeverTimeEvent::E::Off)
    {
        OnClose();
    }
}

void FeverTimeUI::OnEvent(const Engine::GamePhaseChangedEvent& event)
{
    if (event.Phase == Engine::GamePhase::POTG || event.Phase == Engine::GamePhase::RoundResult)
    {
        OnClose();
    }
}

} // namespace Vantrel::UI
