#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/rewards/BattlePassTrackSlotData.h"

#include <memory>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// The pass track's horizontal list of steps, with the line drawn along them and the step-skip panel placed
// right after the player's current step (hidden on the two highest steps). It scrolls to the first step with
// a claimable reward, else to the player's step.
class BattlePassTrackScrollListUI final : public Core::UI::VTScrollListUIBase
{
public:
    // Appends through the base, then lays out the line and the skip panel and redraws.
    void AddData(const std::vector<std::shared_ptr<Core::UI::ISlotUIData>>& data) override;
    using VTScrollListUIBase::AddData;

    void MoveToCurrentSlot();
    // The left edge of the row at the index.
    float GetPositionXWithIndex(int index) const;
    static BattlePassTrackSlotData* CastSlotData(const std::shared_ptr<Core::UI::ISlotUIData>& data);

    void UpdateProgressLine();
    void UpdateSkipPanelPosition();
    // The index MoveToCurrentSlot scrolls to: the first step with a claimable reward, else the first step of
    // the player's level, else -1.
    int CurrentSlotIndex() const;

    Platform::RectTransform* SkipPanel() const { return _skipPanel.Get(); }
    Platform::RectTransform* ProgressLine() const { return _progressLine.Get(); }

    void SetSlotTemplate(std::string address) { SetTemplateContentReference(std::move(address)); }
    void SetSpacing(float space) { SetContentSpace(space); }
    void SetLeadingOffset(float offset) { SetStartOffset(Platform::Vector2(offset, 0.0f)); }
    void SetTrailingOffset(float offset) { SetEndOffset(Platform::Vector2(offset, 0.0f)); }
    void SetContentRect(Platform::RectTransform* content)
    {
        _contentRect = Platform::Ref<Platform::RectTransform>(content);
    }

protected:
    void Awake() override;
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    VANTREL_SETTER_FIELD(BattlePassTrackScrollListUI, "slotTemplate", SetSlotTemplate);
    VANTREL_SETTER_FIELD(BattlePassTrackScrollListUI, "contentSpace", SetSpacing);
    VANTREL_SETTER_FIELD(BattlePassTrackScrollListUI, "startOffset", SetLeadingOffset);
    VANTREL_SETTER_FIELD(BattlePassTrackScrollListUI, "endOffset", SetTrailingOffset);
    VANTREL_SETTER_FIELD(BattlePassTrackScrollListUI, "content", SetContentRect);
    Platform::Ref<Platform::RectTransform> _skipPanel;
    VANTREL_FIELD(BattlePassTrackScrollListUI, _skipPanel);
    Platform::Ref<Platform::RectTransform> _progressLine;
    VANTREL_FIELD(BattlePassTrackScrollListUI, _progressLine);

    Platform::Ref<Platform::RectTransform> _contentRect;
};

} // namespace Vantrel::UI::Lobby::BattlePass
