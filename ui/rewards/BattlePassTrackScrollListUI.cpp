/*
 * Places the decorations of the horizontal track and picks where it scrolls. Everything is
 * measured in row pitches, one row width plus the spacing, by GetPositionXWithIndex(). AddData()
 * fills the base's slot data first, and the skip panel and the scroll target are then derived from
 * those records and the account's level.
 */
#include "ui/rewards/BattlePassTrackScrollListUI.h"

#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

// Without an account manager the level is 0.
int32_t AccountLevel()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? accounts->UserData().BattlePass.Level : 0;
}

} // namespace

void BattlePassTrackScrollListUI::Awake()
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
    // The base wakes last, when the scroll content and the orientation are already set.
    VTScrollListUIBase::Awake();
}

std::unique_ptr<Platform::Component> BattlePassTrackScrollListUI::Clone() const
{
    // The settings and rectangles travel; the rows and their records are the copy's own once it builds.
    auto copy = std::make_unique<BattlePassTrackScrollListUI>();
    CopyListSettingsTo(*copy);
    // The copy's own Awake() reads this to give its ScrollRect the content.
    copy->_contentRect = _contentRect;
    copy->_skipPanel = _skipPanel;
    copy->_progressLine = _progressLine;
    return copy;
}

BattlePassTrackSlotData*
BattlePassTrackScrollListUI::CastSlotData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // A null record or one of another type gives null; the loops below skip such entries.
    return dynamic_cast<BattlePassTrackSlotData*>(data.get());
}

void BattlePassTrackScrollListUI::AddData(const std::vector<std::shared_ptr<Core::UI::ISlotUIData>>& data)
{
    // The base call has to come first, because the skip panel is placed from _slotData.
    VTScrollListUIBase::AddData(data);
    UpdateProgressLine();
    UpdateSkipPanelPosition();
    UpdateContents();
}

float BattlePassTrackScrollListUI::GetPositionXWithIndex(int index) const
{
    // With a start offset of 10, rows 100 wide and a spacing of 20, index 3 lies at 10 + 120 * 3 =
    // 370.
    return _startOffset.x + (_contentActualSize.x + _contentSpace) * static_cast<float>(index);
}

void BattlePassTrackScrollListUI::UpdateProgressLine()
{
    Platform::RectTransform* line = _progressLine.Get();
    if (line == nullptr)
    {
        return;
    }
    // The line is one pitch shorter than the content: 1000 wide with a pitch of 120 gives 880.
    // Content narrower than one pitch gives 0 instead of a negative width.
    const float width = GetContentSizeDelta().x - (_contentActualSize.x + _contentSpace);
    line->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, std::max(width, 0.0f));
}

void BattlePassTrackScrollListUI::UpdateSkipPanelPosition()
{
    Platform::RectTransform* panel = _skipPanel.Get();
    if (panel == nullptr)
    {
        return;
    }
    std::vector<int32_t> steps;
    steps.reserve(_slotData.size());
    for (const std::shared_ptr<Core::UI::ISlotUIData>& data : _slotData)
    {
        if (const BattlePassTrackSlotData* step = CastSlotData(data))
        {
            steps.push_back(step->Step);
        }
    }
    std::vector<int32_t> highest = steps;
    std::sort(highest.begin(), highest.end(), std::greater<>());
    // Steps 1 to 31 leave 31 and 30. The limit also stops a one-step track from growing to two
    // entries, where the added 0 would match an account at level 0.
    highest.resize(std::min<std::size_t>(highest.size(), 2));
    const int32_t level = AccountLevel();
    // No skip at the last level nor on the repeatable step; none either on an empty track.
    if (highest.empty() || std::find(highest.begin(), highest.end(), level) != highest.end())
    {
        panel->gameObject().SetActive(false);
        return;
    }
    panel->gameObject().SetActive(true);
    int index = -1;
    // There is no early exit, so the last row of the level wins, while CurrentSlotIndex() takes
    // the first.
    for (int i = 0; i < static_cast<int>(_slotData.size()); ++i)
    {
        if (const BattlePassTrackSlotData* step = CastSlotData(_slotData[static_cast<std::size_t>(i)]);
            step != nullptr && step->Step == level)
        {
            index = i;
        }
    }
    // The panel goes to the left edge of the following row: a level found at index 4 gives 5. A
    // level with no row, such as 0 on a track starting at 1, gives index 1, just after the first
    // row.
    index = index < 0 ? 1 : std::min(index, static_cast<int>(_slotData.size()) - 1) + 1;
    const Platform::Vector2 position = panel->AnchoredPosition();
    panel->SetAnchoredPosition(Platform::Vector2(GetPositionXWithIndex(index), position.y));
}

int BattlePassTrackScrollListUI::CurrentSlotIndex() const
{
    for (int i = 0; i < static_cast<int>(_slotData.size()); ++i)
    {
        const BattlePassTrackSlotData* step = CastSlotData(_slotData[static_cast<std::size_t>(i)]);
        if (step == nullptr)
        {
            continue;
        }
        // A claimable reward in any tier outranks the player's level: with one at index 2 and the
        // level at index 7, the result is 2.
        for (const auto& [tier, reward] : step->TierRewardMap())
        {
            (void)tier;
            if (reward.IsClaimable)
            {
                return i;
            }
        }
    }
    const int32_t level = AccountLevel();
    for (int i = 0; i < static_cast<int>(_slotData.size()); ++i)
    {
        if (const BattlePassTrackSlotData* step = CastSlotData(_slotData[static_cast<std::size_t>(i)]);
            step != nullptr && step->Step == level)
        {
            return i;
        }
    }
    return -1;
}

void BattlePassTrackScrollListUI::MoveToCurrentSlot()
{
    Platform::RectTransform* content = Content();
    if (content == nullptr)
    {
        return;
    }
    const int index = CurrentSlotIndex();
    // A scroll still under way is cancelled before the new one starts, so the two do not both move
    // the content.
    CancelAutoScroll();
    // The content moves opposite to the row: a row edge at 370 needs the content at x = -370. The
    // y position is kept.
    const Platform::Vector2 target(-GetPositionXWithIndex(index), content->AnchoredPosition().y);
    ScrollToTargetPosAsync(target).Forget();
}

} // namespace Vantrel::UI::Lobby::BattlePass
