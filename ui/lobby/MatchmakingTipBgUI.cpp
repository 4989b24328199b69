/*
 * Rotates a background picture through a cancellable coroutine. Enabling the component picks a
 * random start index, and both enabling and tapping go through StartShowTips, which ends the
 * running loop before it starts another, so two loops never advance the index together. Disabling
 * or destroying cancels the loop. The index lives in the component, not in the loop, which is why
 * a tap continues the order.
 */
#include "ui/lobby/MatchmakingTipBgUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"

namespace Vantrel::UI::Lobby
{

// The rotation index and the cancellation source are not copied: a clone starts its own loop when
// enabled and cannot cancel the original's.
MatchmakingTipBgUI::MatchmakingTipBgUI(const MatchmakingTipBgUI& other)
    : Cloneable(other), Platform::IPointerClickHandler(other), _bgTipImg(other._bgTipImg),
      _bgTipSprites(other._bgTipSprites), _tipChangeDelaySec(other._tipChangeDelaySec)
{
}

void MatchmakingTipBgUI::OnEnable()
{
    const int count = static_cast<int>(_bgTipSprites.size());
    Platform::Engine* engine = Platform::Engine::Current();
    _tipIndex = count > 0 && engine != nullptr ? Platform::Random::Of(*engine).Range(0, count) : 0;
    StartShowTips();
}

void MatchmakingTipBgUI::OnDisable()
{
    StopTips();
}

void MatchmakingTipBgUI::OnDestroy()
{
    StopTips();
}

void MatchmakingTipBgUI::OnPointerClick(Platform::PointerEventData& /*eventData*/)
{
    StartShowTips();
}

void MatchmakingTipBgUI::StopTips()
{
    // Moving the source out empties the member before Cancel runs, so code resumed by the
    // cancellation finds no current source.
    if (std::shared_ptr<Platform::CancellationTokenSource> source = std::move(_cts))
    {
        source->Cancel();
        source->Dispose();
    }
    _cts.reset();
}

void MatchmakingTipBgUI::StartShowTips()
{
    StopTips();
    if (_bgTipSprites.empty())
    {
        return;
    }
    _cts = std::make_shared<Platform::CancellationTokenSource>();
    ShowTips(_cts).Forget();
}

void MatchmakingTipBgUI::ShowNext()
{
    // Wraps at use, not after the increment: with four pictures and index 3, this call shows the
    // last one and leaves 4, and the next call resets to 0. The list must not be empty here; both
    // StartShowTips and the loop check that.
    if (_tipIndex < 0 || _tipIndex >= static_cast<std::int32_t>(_bgTipSprites.size()))
    {
        _tipIndex = 0;
    }
    if (Platform::Image* image = _bgTipImg.Get(); image != nullptr && Core::AtlasManager::HasInstance())
    {
        image->SetSprite(
            Core::AtlasManager::Instance().GetSprite(_bgTipSprites[static_cast<std::size_t>(_tipIndex)]));
    }
    ++_tipIndex;
}

Platform::Task<void> MatchmakingTipBgUI::ShowTips(std::shared_ptr<Platform::CancellationTokenSource> source)
{
    const Platform::Ref<MatchmakingTipBgUI> self(this);
    try
    {
        // The reference is tested before the sprite list because the component may have been
        // destroyed during the wait, and the list is its member.
        while (!source->IsCancellationRequested() && self.Get() != nullptr && !_bgTipSprites.empty())
        {
            ShowNext();
            Platform::Task<void> wait = Platform::Delay(_tipChangeDelaySec, source->Token());
            co_await wait;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(std::string("the matchmaking pictures stopped: ") + error.what());
    }
}

} // namespace Vantrel::UI::Lobby
