#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shop/RunnerSlotData.h"
#include "ui/shop/RunnerUIEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::UI
{

// A row of the runners list: the runner's portrait in its worn skin, its level and card progress, the focus
// outline and the selected mark. Touching it focuses its runner. The row follows RunnerUIEvent from
// creation to destruction, hidden or not, once it holds data.
class RunnerSlot final : public Core::UI::VTScrollSlotUIBase<RunnerSlotData>,
                         public Platform::EventListener<RunnerUIEvent>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/shop/RunnerSlot";
    static constexpr const char* kMaxText = "Max";
    static constexpr const char* kFocusFailedText = "Failed to focus runner";

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void RefreshUI();
    void RefreshFocusedRunnerUI();
    void RefreshSelectedRunnerUI();
    void OnSlotTouched();
    void OnEvent(const RunnerUIEvent& e) override;
    // Unlocks the runner through the backend, the back key and the row locked until the call has ended.
    Platform::Task<void> SyncUnlock(std::int32_t heroId);

    std::int32_t FocusedRunnerId() const { return _curFocusedRunnerId; }
    std::int32_t SelectedRunnerId() const { return _curSelectedRunnerId; }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> RunUnlock(Platform::Ref<RunnerSlot> self, std::int32_t heroId);

    VANTREL_SETTER_FIELD(RunnerSlot, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(RunnerSlot, _btnSlot);
    Platform::Ref<Platform::Image> _imgPortrait;
    VANTREL_FIELD(RunnerSlot, _imgPortrait);
    Platform::Ref<Platform::GameObject> _objOutlineFocused;
    VANTREL_FIELD(RunnerSlot, _objOutlineFocused);
    Platform::Ref<Platform::GameObject> _objSelectedUI;
    VANTREL_FIELD(RunnerSlot, _objSelectedUI);
    Platform::Ref<Platform::GameObject> _disabledImage;
    VANTREL_FIELD(RunnerSlot, _disabledImage);
    Platform::Ref<Platform::GameObject> _runnerCard;
    VANTREL_FIELD(RunnerSlot, _runnerCard);
    Platform::Ref<Platform::ProgressBar> _cardProgressBar;
    VANTREL_FIELD(RunnerSlot, _cardProgressBar);
    Platform::Ref<Platform::Text> _runnerCardText;
    VANTREL_FIELD(RunnerSlot, _runnerCardText);
    Platform::Ref<Platform::Text> _runnerLevelText;
    VANTREL_FIELD(RunnerSlot, _runnerLevelText);
    Platform::Ref<Platform::GameObject> _runnerLevelPanel;
    VANTREL_FIELD(RunnerSlot, _runnerLevelPanel);
    Platform::Ref<Platform::Image> _progressBarGradient;
    VANTREL_FIELD(RunnerSlot, _progressBarGradient);
    Platform::Color _availableUpgradeColor{0.52156866f, 0.9607843f, 0.101960786f, 1.0f};
    VANTREL_FIELD(RunnerSlot, _availableUpgradeColor);
    Platform::Color _notAvailableUpgradeColor{1.0f, 0.8f, 0.2f, 1.0f};
    VANTREL_FIELD(RunnerSlot, _notAvailableUpgradeColor);

    std::int32_t _curFocusedRunnerId = 0;
    std::int32_t _curSelectedRunnerId = 0;
    Platform::UIEvent<>::ListenerId _clickListener{};
};

} // namespace Vantrel::UI
