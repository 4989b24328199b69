#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The picture behind the matchmaking wait: the pictures follow their order from a random start, wrapping
// around, one every few seconds while shown; a tap shows the next at once. Without pictures nothing is shown
// and nothing rotates.
class MatchmakingTipBgUI final : public Platform::Cloneable<MatchmakingTipBgUI>,
                                 public Platform::IPointerClickHandler
{
public:
    MatchmakingTipBgUI() = default;
    MatchmakingTipBgUI(const MatchmakingTipBgUI& other);

    void OnPointerClick(Platform::PointerEventData& eventData) override;

    // The sprite names of the pictures, in display order.
    const std::vector<std::string>& TipSprites() const { return _bgTipSprites; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartShowTips();
    void StopTips();
    void ShowNext();
    Platform::Task<void> ShowTips(std::shared_ptr<Platform::CancellationTokenSource> source);

    Platform::Ref<Platform::Image> _bgTipImg;
    VANTREL_FIELD(MatchmakingTipBgUI, _bgTipImg);
    std::vector<std::string> _bgTipSprites;
    VANTREL_FIELD(MatchmakingTipBgUI, _bgTipSprites);
    float _tipChangeDelaySec = 3.0f;
    VANTREL_FIELD(MatchmakingTipBgUI, _tipChangeDelaySec);

    std::int32_t _tipIndex = 0;
    std::shared_ptr<Platform::CancellationTokenSource> _cts;
};

} // namespace Vantrel::UI::Lobby
