#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>
#include <string>

namespace Vantrel::UI::Lobby
{

// A text tip of the matchmaking wait that changes every few seconds while shown; a tap shows the next at
// once. Tips are drawn from the localised texts match_making_random_tips_001 onward, as many as the game
// configuration's "match_tip_amount" says (the first one alone when it is absent, not a number or not
// above 0).
class MatchmakingTipUI final : public Platform::Cloneable<MatchmakingTipUI>,
                               public Platform::IPointerClickHandler
{
public:
    static constexpr const char* kTipAmountKey = "match_tip_amount";
    static constexpr const char* kTipKeyPrefix = "match_making_random_tips_";

    MatchmakingTipUI() = default;
    MatchmakingTipUI(const MatchmakingTipUI& other);

    void OnPointerClick(Platform::PointerEventData& eventData) override;

    // The number of tips a configuration value gives: its whole number, 0 when absent or not a number.
    static int TipAmount(const std::optional<std::string>& configured);
    // The localisation key of tip k: the prefix and k in three digits at least.
    static std::string TipKey(int k);
    // A tip drawn from the configured amount; empty (with a debug log) when its text is missing.
    static std::string GetRandomTip();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartShowTips();
    void StopTips();
    Platform::Task<void> ShowTips(std::shared_ptr<Platform::CancellationTokenSource> source);

    Platform::Ref<Platform::Text> _tipText;
    VANTREL_FIELD(MatchmakingTipUI, _tipText);
    float _tipChangeDelaySec = 3.0f;
    VANTREL_FIELD(MatchmakingTipUI, _tipChangeDelaySec);

    std::shared_ptr<Platform::CancellationTokenSource> _cts;
};

} // namespace Vantrel::UI::Lobby
