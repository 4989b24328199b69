#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Rewards
{

// A runner's mastery track as a horizontal list of reward slots. Each centring picks the first claimable
// slot (else the last slot the experience reaches) and keeps it; while the content is longer than the view,
// a shortcut on the side where that slot lies brings it back once the player has scrolled it out of view.
class MasteryRewardListUI final : public Core::UI::VTScrollListUIBase
{
public:
    // Appends the records without redrawing.
    void AddData(const std::vector<std::shared_ptr<Core::UI::ISlotUIData>>& data) override;
    using VTScrollListUIBase::AddData;

    void MoveToCurrentSlot(float currentExp);
    // The base redraw, then the shortcut buttons.
    void UpdateContents() override;
    void Refresh() { UpdateContents(); }
    void OnClickShortcut();

    // The content position at which the record stands in the middle of the viewport.
    float GetElementPositionX(int elementIndex) const;
    float GetCurrentRewardPositionX() const { return GetElementPositionX(_currentRewardIndex); }
    float MaxContentPosition();
    bool IsContentLongerThanViewport();
    int CurrentRewardIndex() const { return _currentRewardIndex; }

    void SetSlotTemplate(std::string address) { SetTemplateContentReference(std::move(address)); }
    void SetSpacing(float space) { SetContentSpace(space); }
    void SetLeadingOffset(float offset) { SetStartOffset(Platform::Vector2(offset, 0.0f)); }
    void SetContentRect(Platform::RectTransform* content)
    {
        _contentRect = Platform::Ref<Platform::RectTransform>(content);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    VANTREL_SETTER_FIELD(MasteryRewardListUI, "slotTemplate", SetSlotTemplate);
    VANTREL_SETTER_FIELD(MasteryRewardListUI, "contentSpace", SetSpacing);
    VANTREL_SETTER_FIELD(MasteryRewardListUI, "startOffset", SetLeadingOffset);
    VANTREL_SETTER_FIELD(MasteryRewardListUI, "content", SetContentRect);
    Platform::Ref<Platform::Button> _btnShortcutLeft;
    VANTREL_FIELD(MasteryRewardListUI, _btnShortcutLeft);
    Platform::Ref<Platform::Button> _btnShortcutRight;
    VANTREL_FIELD(MasteryRewardListUI, _btnShortcutRight);

    void SetShortcutButtonActive();

    Platform::Ref<Platform::RectTransform> _contentRect;
    int _currentRewardIndex = -1;
    Platform::UIEvent<>::ListenerId _leftListener{};
    Platform::UIEvent<>::ListenerId _rightListener{};
};

} // namespace Vantrel::UI::Rewards
