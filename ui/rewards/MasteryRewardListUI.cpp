/*
 * Places reward slots in a horizontal scroll view and decides which one counts as current.
 * MoveToCurrentSlot stores that slot's index and centres the content on it; the shortcut buttons
 * and their click handler later read the same index. Each UpdateContents compares the content's
 * position with that slot again. Records must be added before MoveToCurrentSlot, since adding more
 * does not choose again.
 */
#include "ui/rewards/MasteryRewardListUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "ui/rewards/LevelRewardSlotData.h"

#include <algorithm>

namespace Vantrel::UI::Rewards
{

namespace
{

void ShowShortcut(Platform::Button* button, bool shown)
{
    if (button != nullptr)
    {
        button->gameObject().SetActive(shown);
    }
}

} // namespace

void MasteryRewardListUI::Awake()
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
    if (Platform::Button* left = _btnShortcutLeft.Get())
    {
        _leftListener = left->OnClick().AddListener([this] { OnClickShortcut(); });
    }
    if (Platform::Button* right = _btnShortcutRight.Get())
    {
        _rightListener = right->OnClick().AddListener([this] { OnClickShortcut(); });
    }
}

// The click handlers capture this, so they come off the buttons before the component goes away.
void MasteryRewardListUI::OnDestroy()
{
    if (Platform::Button* left = _btnShortcutLeft.Get())
    {
        left->OnClick().RemoveListener(_leftListener);
    }
    if (Platform::Button* right = _btnShortcutRight.Get())
    {
        right->OnClick().RemoveListener(_rightListener);
    }
    VTScrollListUIBase::OnDestroy();
}

// The copy starts with index -1 and default listener ids, and subscribes to the buttons in its own
// Awake.
std::unique_ptr<Platform::Component> MasteryRewardListUI::Clone() const
{
    // The settings and buttons travel; the rows and their records are the copy's own once it builds itself.
    auto copy = std::make_unique<MasteryRewardListUI>();
    CopyListSettingsTo(*copy);
    copy->_contentRect = _contentRect;
    copy->_btnShortcutLeft = _btnShortcutLeft;
    copy->_btnShortcutRight = _btnShortcutRight;
    return copy;
}

void MasteryRewardListUI::AddData(const std::vector<std::shared_ptr<Core::UI::ISlotUIData>>& data)
{
    _slotData.insert(_slotData.end(), data.begin(), data.end());
}

float MasteryRewardListUI::GetElementPositionX(int elementIndex) const
{
    // Example: slots 200 wide, gap 20, start offset 10, view 800. Slot 3 has its middle at 100 +
    // 10 + 660 = 770, so the content goes to -(770 - 400) = -370. Slot 0 gives +290, beyond the
    // left end: nothing is clamped here.
    const float width = _contentActualSize.x;
    return -(width / 2.0f + _startOffset.x + (width + _contentSpace) * static_cast<float>(elementIndex) -
             ViewportSize().x / 2.0f);
}

float MasteryRewardListUI::MaxContentPosition()
{
    return -(GetContentSizeDelta().x - ViewportSize().x);
}

bool MasteryRewardListUI::IsContentLongerThanViewport()
{
    return GetContentSizeDelta().x > ViewportSize().x;
}

void MasteryRewardListUI::MoveToCurrentSlot(float currentExp)
{
    Platform::RectTransform* content = Content();
    if (content != nullptr)
    {
        content->SetSizeDelta(GetContentSizeDelta());
    }
    if (Platform::ScrollRect* scroll = ScrollRect())
    {
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
    _currentRewardIndex = -1;
    int lastReached = -1;
    for (int i = 0; i < static_cast<int>(_slotData.size()); ++i)
    {
        const auto* slot =
            dynamic_cast<const LevelRewardSlotData*>(_slotData[static_cast<std::size_t>(i)].get());
        if (slot == nullptr)
        {
            continue;
        }
        // A claimable slot wins over the last one reached. With slots at 100, 200 and 300 and an
        // experience of 250, slot 1 is the last reached, but a claimable slot 0 is chosen.
        if (slot->IsRewardGettable && _currentRewardIndex < 0)
        {
            _currentRewardIndex = i;
        }
        if (slot->TargetRequiredExp <= currentExp)
        {
            lastReached = i;
        }
    }
    if (_currentRewardIndex < 0)
    {
        _currentRewardIndex = lastReached;
    }
    if (content != nullptr)
    {
        const Platform::Vector2 position(GetElementPositionX(_currentRewardIndex), 0.0f);
        content->SetAnchoredPosition(position);
        _displayedContentIndex = GetCurrentContentIndex(position);
    }
    UpdateContents();
}

void MasteryRewardListUI::UpdateContents()
{
    VTScrollListUIBase::UpdateContents();
    SetShortcutButtonActive();
}

void MasteryRewardListUI::SetShortcutButtonActive()
{
    Platform::RectTransform* content = Content();
    if (content == nullptr)
    {
        return;
    }
    if (!IsContentLongerThanViewport())
    {
        ShowShortcut(_btnShortcutLeft.Get(), false);
        ShowShortcut(_btnShortcutRight.Get(), false);
        return;
    }
    const float position = content->AnchoredPosition().x;
    const float target = GetCurrentRewardPositionX();
    const float half = ViewportSize().x / 2.0f;
    // Positions fall as the content moves left: with a target of -1000 and half a view of 400, the
    // left button shows below -1400 and the right one above -600.
    ShowShortcut(_btnShortcutLeft.Get(), position < target - half);
    ShowShortcut(_btnShortcutRight.Get(), position > target + half);
}

void MasteryRewardListUI::OnClickShortcut()
{
    Platform::RectTransform* content = Content();
    if (content == nullptr)
    {
        return;
    }
    // Keeps the target within the scroll range, so +290 becomes 0. Taking the minimum last also
    // gives 0 when the content is shorter than the view and MaxContentPosition is positive.
    const float target = std::min(std::max(GetCurrentRewardPositionX(), MaxContentPosition()), 0.0f);
    ScrollToTargetPosAsync(Platform::Vector2(target, content->AnchoredPosition().y)).Forget();
}

} // namespace Vantrel::UI::Rewards
