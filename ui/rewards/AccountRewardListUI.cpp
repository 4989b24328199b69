/*
 * Turns record indexes into content positions for the horizontal track, and the current position
 * back into a stadium and a set of visible buttons. Awake gathers the stadium ids and hooks the
 * buttons; records arrive through AddData and are shown by MoveToCurrentSlot or a redraw.
 * UpdateContents is the meeting point: after the base redraw it compares the stadium in the middle
 * of the view with _currentStadiumId, reports a change through the callback and updates the
 * shortcuts. Button clicks choose a target record, clamp its position to the track and start a
 * scroll.
 */
#include "ui/rewards/AccountRewardListUI.h"

#include "data/tables/DataManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "ui/rewards/AccountRewardSlotData.h"

#include <algorithm>

namespace Vantrel::UI::Rewards
{

namespace
{

void ShowButton(Platform::Button* button, bool shown)
{
    if (button != nullptr)
    {
        button->gameObject().SetActive(shown);
    }
}

// Returns -1 for a value that is not in the list; MoveToStadiumWithDelta relies on its clamp to
// turn that into a valid index.
int IndexOf(const std::vector<std::string>& list, const std::string& value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

void AccountRewardListUI::Awake()
{
    Platform::ScrollRect* scroll = gameObject().GetComponent<Platform::ScrollRect>();
    if (scroll == nullptr)
    {
        scroll = &gameObject().AddComponent<Platform::ScrollRect>();
    }
    if (Platform::RectTransform* content = _contentRect.Get())
    {
        scroll->SetContent(content);
    }
    SetOrientation(Core::UI::Orientation::Horizontal);
    VTScrollListUIBase::Awake();

    // Previous and next follow the order in which the stadium table is iterated, not the order of
    // the slots on the track.
    _stadiumKeyList.clear();
    for (const auto& [stadiumId, stadium] : Engine::Data::DataManager::Instance().StadiumData())
    {
        (void)stadium;
        _stadiumKeyList.push_back(stadiumId);
    }
    const auto bind = [this](const Platform::Ref<Platform::Button>& ref, std::function<void()> action)
    {
        if (Platform::Button* button = ref.Get())
        {
            // The listener id is kept beside its button because OnDestroy needs both to unhook the
            // click.
            _bindings.push_back({ref, button->OnClick().AddListener(std::move(action))});
        }
    };
    bind(_btnPrevStadium, [this] { OnClickBackStadium(); });
    bind(_btnNextStadium, [this] { OnClickNextStadium(); });
    bind(_btnShortcutLeft, [this] { OnClickShortcut(); });
    bind(_btnShortcutRight, [this] { OnClickShortcut(); });
}

void AccountRewardListUI::OnDestroy()
{
    // The listeners capture this, so a button that outlives the list would otherwise call into a
    // destroyed object. A button destroyed first yields null and is skipped.
    for (const Binding& binding : _bindings)
    {
        if (Platform::Button* button = binding.button.Get())
        {
            button->OnClick().RemoveListener(binding.id);
        }
    }
    _bindings.clear();
    VTScrollListUIBase::OnDestroy();
}

std::unique_ptr<Platform::Component> AccountRewardListUI::Clone() const
{
    // The settings and buttons travel; the rows and their records are the copy's own once it builds itself.
    auto copy = std::make_unique<AccountRewardListUI>();
    // The stadium callback, the stadium ids and the click bindings are not copied. Awake fills the
    // last two for the copy, while the callback has to be set on it again.
    CopyListSettingsTo(*copy);
    copy->_contentRect = _contentRect;
    copy->_btnPrevStadium = _btnPrevStadium;
    copy->_btnNextStadium = _btnNextStadium;
    copy->_btnShortcutLeft = _btnShortcutLeft;
    copy->_btnShortcutRight = _btnShortcutRight;
    return copy;
}

void AccountRewardListUI::AddData(const std::vector<std::shared_ptr<Core::UI::ISlotUIData>>& data)
{
    _slotData.insert(_slotData.end(), data.begin(), data.end());
}

float AccountRewardListUI::GetElementPositionX(int elementIndex) const
{
    const float width = _contentActualSize.x;
    // Distance from the content's start to the record's centre, less half the viewport, negated.
    // With width 200, spacing 20, no offset and a viewport of 1000, record 5 gives -(100 + 1100 -
    // 500) = -700. Record 0 gives +400, which lies before the start, so the scrolling callers
    // clamp the result.
    return -(width / 2.0f + _startOffset.x + (width + _contentSpace) * static_cast<float>(elementIndex) -
             ViewportSize().x / 2.0f);
}

float AccountRewardListUI::MaxContentPosition()
{
    // A content of 3000 in a viewport of 1000 ends at -2000; a content of 600 gives +400, the case
    // ClampedScrollTarget has to handle.
    return -(GetContentSizeDelta().x - ViewportSize().x);
}

float AccountRewardListUI::ClampedScrollTarget(int elementIndex)
{
    // A content shorter than the viewport has its end before its start: the start wins.
    return std::min(std::max(GetElementPositionX(elementIndex), MaxContentPosition()), 0.0f);
}

int AccountRewardListUI::LastReachedIndex() const
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // Without an account manager the experience counts as 0, so slots that require nothing still
    // count as reached.
    const float exp = accounts != nullptr ? accounts->UserData().Exp() : 0.0f;
    int index = -1;
    // Runs through all records instead of stopping at the first unreached one, so the result is
    // the highest matching index. Requirements of 0, 100 and 300 with 150 experience give 1.
    for (int i = 0; i < static_cast<int>(_slotData.size()); ++i)
    {
        const auto* slot =
            dynamic_cast<const LevelRewardSlotData*>(_slotData[static_cast<std::size_t>(i)].get());
        if (slot != nullptr && slot->TargetRequiredExp <= exp)
        {
            index = i;
        }
    }
    return index;
}

void AccountRewardListUI::MoveToCurrentSlot()
{
    int index = -1;
    for (int i = 0; i < static_cast<int>(_slotData.size()); ++i)
    {
        const auto* slot =
            dynamic_cast<const LevelRewardSlotData*>(_slotData[static_cast<std::size_t>(i)].get());
        if (slot != nullptr && slot->IsRewardGettable)
        {
            index = i;
            // The earliest claimable slot wins, even when later ones can be claimed as well.
            break;
        }
    }
    if (index < 0)
    {
        index = LastReachedIndex();
    }
    if (Platform::RectTransform* content = Content())
    {
        const Platform::Vector2 position(GetElementPositionX(index), content->AnchoredPosition().y);
        content->SetAnchoredPosition(position);
        // The first displayed row is worked out from the new position before UpdateContents runs,
        // because the stadium in the middle is derived from it.
        _displayedContentIndex = GetCurrentContentIndex(position);
    }
    UpdateContents();
}

void AccountRewardListUI::UpdateContents()
{
    VTScrollListUIBase::UpdateContents();
    RefreshStadiumInfo();
    // The shortcuts depend on the exact position, so they are set here on every redraw, even when
    // RefreshStadiumInfo returns early because the stadium is the same.
    SetShortcutButtonsActive();
}

void AccountRewardListUI::RefreshStadiumInfo()
{
    if (_slotData.empty())
    {
        return;
    }
    const int count = static_cast<int>(_slotData.size());
    // First displayed row plus half the displayed count: row 4 with 5 displayed gives 6. The clamp
    // keeps the index valid near the end of the track or when there are fewer records than
    // displayed rows.
    const int middle = std::clamp(_displayedContentIndex + _displayedContentCount / 2, 0, count - 1);
    const auto* slot =
        dynamic_cast<const AccountRewardSlotData*>(_slotData[static_cast<std::size_t>(middle)].get());
    if (slot == nullptr || slot->TargetStadiumId == _currentStadiumId)
    {
        return;
    }
    // Stored before the buttons and the callback run: SetStadiumButtonsActive reads it, and a
    // callback asking for CurrentStadiumId gets the new stadium.
    _currentStadiumId = slot->TargetStadiumId;
    SetStadiumButtonsActive();
    if (_onStadiumChanged)
    {
        _onStadiumChanged(_currentStadiumId);
    }
}

void AccountRewardListUI::SetStadiumButtonsActive()
{
    const int index = IndexOf(_stadiumKeyList, _currentStadiumId);
    // The first stadium has no previous one and the last has no next one: with three stadiums,
    // index 2 hides the next button because 2 + 1 equals the size.
    ShowButton(_btnPrevStadium.Get(), index != 0);
    ShowButton(_btnNextStadium.Get(), index + 1 != static_cast<int>(_stadiumKeyList.size()));
}

void AccountRewardListUI::SetShortcutButtonsActive()
{
    Platform::RectTransform* content = Content();
    if (content == nullptr)
    {
        return;
    }
    const float position = content->AnchoredPosition().x;
    const float target = GetElementPositionX(LastReachedIndex());
    const float half = ViewportSize().x / 2.0f;
    // The slot counts as out of view once its centre is more than half a viewport from the middle.
    // With a target of -700 and a half of 500, the left button shows below -1200 and the right one
    // above -200.
    ShowButton(_btnShortcutLeft.Get(), position < target - half);
    ShowButton(_btnShortcutRight.Get(), position > target + half);
}

void AccountRewardListUI::MoveToStadiumWithDelta(int delta)
{
    if (_stadiumKeyList.empty())
    {
        return;
    }
    // Stepping past either end stays on the end stadium, and a current stadium that is not in the
    // list (-1) leads to the first one in both directions.
    const int stadium = std::clamp(IndexOf(_stadiumKeyList, _currentStadiumId) + delta, 0,
                                   static_cast<int>(_stadiumKeyList.size()) - 1);
    const std::string& target = _stadiumKeyList[static_cast<std::size_t>(stadium)];
    int index = -1;
    for (int i = 0; i < static_cast<int>(_slotData.size()); ++i)
    {
        const auto* slot =
            dynamic_cast<const AccountRewardSlotData*>(_slotData[static_cast<std::size_t>(i)].get());
        if (slot != nullptr && slot->TargetStadiumId == target)
        {
            index = i;
            // Stops at the stadium's first slot, so the scroll brings the beginning of its section
            // to the middle.
            break;
        }
    }
    // A stadium without slots (index -1) has its target before the start, which clamps to the start.
    ScrollTo(ClampedScrollTarget(index));
}

void AccountRewardListUI::OnClickShortcut()
{
    ScrollTo(ClampedScrollTarget(LastReachedIndex()));
}

void AccountRewardListUI::ScrollTo(float x)
{
    Platform::RectTransform* content = Content();
    if (content == nullptr)
    {
        return;
    }
    // The scroll runs on its own and is not awaited; the vertical position is passed through
    // unchanged.
    ScrollToTargetPosAsync(Platform::Vector2(x, content->AnchoredPosition().y)).Forget();
}

} // namespace Vantrel::UI::Rewards
