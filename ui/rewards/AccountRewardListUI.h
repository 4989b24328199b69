#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Rewards
{

// The account track's horizontal list of reward slots. It opens centred on the first claimable slot (else on
// the last reached level), follows the stadium of the slot in the middle of the view for its previous and
// next stadium buttons, and shows a shortcut back to the last reached slot on the side where that slot lies
// once the player has scrolled it out of view.
//
// Positions are the content's horizontal anchored positions: 0 shows the content's start, scrolling along the
// track makes them negative.
class AccountRewardListUI final : public Core::UI::VTScrollListUIBase
{
public:
    // Appends the records without redrawing.
    void AddData(const std::vector<std::shared_ptr<Core::UI::ISlotUIData>>& data) override;
    using VTScrollListUIBase::AddData;

    // Centres the list on the first claimable slot, else on the last slot the account's experience reaches
    // (record -1 when there is neither), and redraws.
    void MoveToCurrentSlot();
    // The base redraw, then the stadium and shortcut buttons.
    void UpdateContents() override;
    void Refresh() { UpdateContents(); }

    void OnClickBackStadium() { MoveToStadiumWithDelta(-1); }
    void OnClickNextStadium() { MoveToStadiumWithDelta(1); }
    void OnClickShortcut();

    // The content position at which the record stands in the middle of the viewport.
    float GetElementPositionX(int elementIndex) const;
    // The position that shows the content's end.
    float MaxContentPosition();
    const std::string& CurrentStadiumId() const { return _currentStadiumId; }
    // Called with the new stadium whenever the stadium of the slot in the middle of the view changes.
    void SetOnStadiumChanged(std::function<void(const std::string&)> onChanged)
    {
        _onStadiumChanged = std::move(onChanged);
    }
    const std::vector<std::string>& StadiumKeyList() const { return _stadiumKeyList; }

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
    VANTREL_SETTER_FIELD(AccountRewardListUI, "slotTemplate", SetSlotTemplate);
    VANTREL_SETTER_FIELD(AccountRewardListUI, "contentSpace", SetSpacing);
    VANTREL_SETTER_FIELD(AccountRewardListUI, "startOffset", SetLeadingOffset);
    VANTREL_SETTER_FIELD(AccountRewardListUI, "content", SetContentRect);
    Platform::Ref<Platform::Button> _btnPrevStadium;
    VANTREL_FIELD(AccountRewardListUI, _btnPrevStadium);
    Platform::Ref<Platform::Button> _btnNextStadium;
    VANTREL_FIELD(AccountRewardListUI, _btnNextStadium);
    Platform::Ref<Platform::Button> _btnShortcutLeft;
    VANTREL_FIELD(AccountRewardListUI, _btnShortcutLeft);
    Platform::Ref<Platform::Button> _btnShortcutRight;
    VANTREL_FIELD(AccountRewardListUI, _btnShortcutRight);

    void RefreshStadiumInfo();
    void SetStadiumButtonsActive();
    void SetShortcutButtonsActive();
    void MoveToStadiumWithDelta(int delta);
    // The last record whose required experience the account's experience reaches, -1 when none.
    int LastReachedIndex() const;
    float ClampedScrollTarget(int elementIndex);
    void ScrollTo(float x);

    Platform::Ref<Platform::RectTransform> _contentRect;
    std::vector<std::string> _stadiumKeyList;
    std::string _currentStadiumId;
    std::function<void(const std::string&)> _onStadiumChanged;
    struct Binding
    {
        Platform::Ref<Platform::Button> button;
        Platform::UIEvent<>::ListenerId id{};
    };
    std::vector<Binding> _bindings;
};

} // namespace Vantrel::UI::Rewards
