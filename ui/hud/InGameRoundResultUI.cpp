/*
 * Shows the winner's picture for one round result and hides it after a timed wait. Awake claims
 * the peer, clears the point markers and hides the panel; OnEnable publishes the view as the
 * shared instance. Set opens the panel and starts ShowFor, a coroutine that outlives the call and
 * shares a cancellation source with the view. OnDestroy cancels that source, so a wait still
 * running ends without touching the view.
 */
#include "ui/hud/InGameRoundResultUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "modes/sync/InGameRoundResultSyncEvent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"

namespace Vantrel::UI
{

InGameRoundResultUI::InGameRoundResultUI(const InGameRoundResultUI& other)
    : Cloneable(other), IInGameRoundResultUI(), _panel(other._panel),
      _winnerPictureImg(other._winnerPictureImg), _pointTm(other._pointTm)
{
}

void InGameRoundResultUI::Awake()
{
    _peer.Take();
    ActivePoint(0);
    SetPanelShown(false);
}

void InGameRoundResultUI::OnEnable()
{
    IInGameRoundResultUI::SetInstance(this);
}

void InGameRoundResultUI::OnDisable()
{
    // Another view may have become the instance since; the test keeps this one from clearing it.
    if (IInGameRoundResultUI::Instance() == this)
    {
        IInGameRoundResultUI::SetInstance(nullptr);
    }
}

void InGameRoundResultUI::OnDestroy()
{
    if (_cancellation)
    {
        // The waiting coroutine holds its own shared pointer, so the source survives the reset and
        // the cancellation still reaches it.
        _cancellation->Cancel();
        _cancellation.reset();
    }
}

void InGameRoundResultUI::SetPanelShown(bool shown)
{
    if (Platform::GameObject* panel = _panel.Get())
    {
        panel->SetActive(shown);
    }
}

void InGameRoundResultUI::Set(Platform::Net::PlayerRef winner, float exitTime,
                              const Platform::Net::NetworkRunner* source)
{
    if (!_peer.Accepts(source))
    {
        return;
    }
    // Counted after the peer test, so results meant for another peer are not included.
    ++_shown;
    SetPanelShown(true);
    {
        // The inner block closes the peer scope once the winner is looked up, before the wait
        // starts.
        const HudPeer::Scope scope(_peer);
        SetPicture(Engine::PlayerManager::Get(winner));
    }
    _cancellation = std::make_shared<Platform::CancellationTokenSource>();
    ShowFor(exitTime, _cancellation).Forget();
}

Platform::Task<void>
InGameRoundResultUI::ShowFor(float exitTime, std::shared_ptr<Platform::CancellationTokenSource> cancellation)
{
    // The view can be destroyed while the coroutine is suspended, so after the wait it is reached
    // through this reference and not through this.
    Platform::Ref<InGameRoundResultUI> self(this);
    try
    {
        Platform::Task<void> wait = Platform::Delay(exitTime, cancellation->Token());
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    InGameRoundResultUI* view = self.Get();
    // The token is tested as well, for a cancellation that came without the wait throwing.
    if (view == nullptr || cancellation->IsCancellationRequested())
    {
        co_return;
    }
    // A later Set stores its own source here. Clearing just the one this wait was started with
    // keeps IsWaiting true for the newer result.
    if (view->_cancellation == cancellation)
    {
        view->_cancellation.reset();
    }
    Engine::InGameRoundResultSyncEvent::TriggerOff();
    view->SetPanelShown(false);
}

void InGameRoundResultUI::SetPicture(const Engine::IPlayer* player)
{
    if (player == nullptr)
    {
        return;
    }
    const Engine::Data::CharacterSkinData* skin =
        Engine::Data::DataManager::HasInstance()
            ? Engine::Data::DataManager::Instance().GetSkin(player->SkinID(), player->HeroID())
            : nullptr;
    if (skin == nullptr)
    {
        Core::DebugPrint::LogError(Tools::CompositeFormat::Format(
            "HeroData is Null | HeroId: {0} | SkinId: {1}", player->HeroID(), player->SkinID()));
        return;
    }
    Platform::Image* picture = _winnerPictureImg.Get();
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    if (picture != nullptr && atlases != nullptr)
    {
        picture->SetSprite(atlases->GetSprite(skin->RunnerBgPath));
    }
}

void InGameRoundResultUI::ActivePoint(int winCount)
{
    for (std::size_t i = 0; i < _pointTm.size(); ++i)
    {
        if (Platform::GameObject* point = _pointTm[i].Get())
        {
            // With winCount 2, markers 0 and 1 are on and the others off; 0 turns them all off, as
            // Awake does.
            point->SetActive(static_cast<int>(i) < winCount);
        }
    }
}

} // namespace Vantrel::UI
