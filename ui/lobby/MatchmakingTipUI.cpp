/*
 * Shows random localised tips on a label through a cancellable coroutine. Enabling or tapping
 * cancels the current loop and starts a new one, whose first step sets a tip at once and then
 * waits the full delay. Disabling or destroying cancels it. Each tip is drawn afresh through the
 * configured amount, the key built from the number and the localisation lookup.
 */
#include "ui/lobby/MatchmakingTipUI.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StringOps.h"
#include "platform/engine/math/Random.h"

#include <charconv>
#include <cstdio>

namespace Vantrel::UI::Lobby
{

MatchmakingTipUI::MatchmakingTipUI(const MatchmakingTipUI& other)
    : Cloneable(other), Platform::IPointerClickHandler(other), _tipText(other._tipText),
      _tipChangeDelaySec(other._tipChangeDelaySec)
{
}

// Surrounding whitespace is trimmed, then the whole remainder must be a number that fits an int: "
// 12 " gives 12, while "12x", an empty text or an overflowing number gives 0. A minus sign is
// accepted, so "-3" gives -3 and the caller has to handle negatives.
int MatchmakingTipUI::TipAmount(const std::optional<std::string>& configured)
{
    if (!configured)
    {
        return 0;
    }
    const std::string_view text = Platform::StringOps::Trim(*configured);
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc() || end != text.data() + text.size())
    {
        return 0;
    }
    return amount;
}

std::string MatchmakingTipUI::TipKey(int k)
{
    char digits[16];
    // Pads to three digits without cutting longer numbers: 7 becomes "007" and 1234 stays "1234".
    // Sixteen bytes hold any 32-bit int with its sign and terminator.
    std::snprintf(digits, sizeof digits, "%03d", k);
    return std::string(kTipKeyPrefix) + digits;
}

std::string MatchmakingTipUI::GetRandomTip()
{
    std::optional<std::string> configured;
    if (const std::string* value = Engine::Data::DataManager::Instance().GameConfigData().Find(kTipAmountKey))
    {
        configured = *value;
    }
    const int amount = TipAmount(configured);
    int k = 1;
    // A negative amount means nothing: the first tip, as for none.
    if (amount > 0)
    {
        Platform::Engine* engine = Platform::Engine::Current();
        // Tips are numbered from 1 and the upper bound is exclusive, hence the added one: an
        // amount of 20 draws from 1 to 20. Nothing remembers the last draw, so the same tip can
        // come twice in a row.
        k = engine != nullptr ? Platform::Random::Of(*engine).Range(1, amount + 1) : 1;
    }
    std::string tip = Engine::Data::LocalizationManager::Instance().Get(TipKey(k));
    if (tip.empty())
    {
        Core::DebugPrint::Log("Failed to get matchmaking tips");
    }
    return tip;
}

void MatchmakingTipUI::OnEnable()
{
    StartShowTips();
}

void MatchmakingTipUI::OnDisable()
{
    StopTips();
}

void MatchmakingTipUI::OnDestroy()
{
    StopTips();
}

void MatchmakingTipUI::OnPointerClick(Platform::PointerEventData& /*eventData*/)
{
    StartShowTips();
}

void MatchmakingTipUI::StopTips()
{
    // The member is emptied before Cancel, so whatever the cancellation resumes no longer sees the
    // old source as current.
    if (std::shared_ptr<Platform::CancellationTokenSource> source = std::move(_cts))
    {
        source->Cancel();
        source->Dispose();
    }
    _cts.reset();
}

void MatchmakingTipUI::StartShowTips()
{
    StopTips();
    _cts = std::make_shared<Platform::CancellationTokenSource>();
    ShowTips(_cts).Forget();
}

Platform::Task<void> MatchmakingTipUI::ShowTips(std::shared_ptr<Platform::CancellationTokenSource> source)
{
    // The coroutine can outlive the component, so it holds a checked reference and tests it after
    // each wait before touching members.
    const Platform::Ref<MatchmakingTipUI> self(this);
    try
    {
        while (!source->IsCancellationRequested() && self.Get() != nullptr)
        {
            if (Platform::Text* text = _tipText.Get())
            {
                text->SetText(GetRandomTip());
            }
            Platform::Task<void> wait = Platform::Delay(_tipChangeDelaySec, source->Token());
            co_await wait;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(std::string("the matchmaking tips stopped: ") + error.what());
    }
}

} // namespace Vantrel::UI::Lobby
