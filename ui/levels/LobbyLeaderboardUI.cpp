/*
 * Shows a level's leaderboard in a popup with a fixed set of rows. Open gets the popup from the
 * screen manager, fills it through SetLeaderboard and then has the manager open it. Awake makes
 * sure the viewport object carries a scroll rect, which ScrollView looks up again whenever OnOpen
 * needs it.
 */
#include "ui/levels/LobbyLeaderboardUI.h"

#include "framework/ui/UIManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "ui/levels/LeaderboardData.h"

namespace Vantrel::UI
{

// The listener id and _wired are not copied; they belong to a callback bound to the source, and
// the copy registers its own in Awake.
LobbyLeaderboardUI::LobbyLeaderboardUI(const LobbyLeaderboardUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _btnClose(other._btnClose),
      _txtMapName(other._txtMapName), _scrollViewport(other._scrollViewport),
      _scrollContent(other._scrollContent), _slotUIs(other._slotUIs)
{
}

void LobbyLeaderboardUI::Awake()
{
    gameObject().SetActive(false);
    if (Platform::RectTransform* viewport = _scrollViewport.Get())
    {
        Platform::ScrollRect* scroll = viewport->gameObject().GetComponent<Platform::ScrollRect>();
        // A scroll rect already on the viewport object is reused with its own settings; horizontal
        // scrolling is turned off only on one added here.
        if (scroll == nullptr)
        {
            scroll = &viewport->gameObject().AddComponent<Platform::ScrollRect>();
            scroll->SetHorizontal(false);
        }
        scroll->SetViewport(viewport);
        if (Platform::RectTransform* content = _scrollContent.Get())
        {
            scroll->SetContent(content);
        }
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    _wired = true;
}

void LobbyLeaderboardUI::OnDestroy()
{
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    _wired = false;
}

void LobbyLeaderboardUI::Open(const LeaderboardData& data)
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        return;
    }
    LobbyLeaderboardUI* popup = screens->GetUI<LobbyLeaderboardUI>();
    if (popup == nullptr)
    {
        return;
    }
    // Filled before it opens, so that the popup does not come up with the rows of an earlier
    // leaderboard.
    popup->SetLeaderboard(data);
    (void)screens->OpenUI<LobbyLeaderboardUI>();
}

void LobbyLeaderboardUI::SetLeaderboard(const LeaderboardData& data)
{
    if (Platform::Text* name = _txtMapName.Get())
    {
        name->SetSupportRichText(false);
        name->SetText(data.MapName);
    }
    // Runs over the rows, not the records, so that leftovers get hidden: with 10 rows and 3
    // records, rows 0 to 2 are filled and rows 3 to 9 receive null. Records beyond the last row
    // are not shown.
    for (std::size_t i = 0; i < _slotUIs.size(); ++i)
    {
        if (LobbyLeaderboardSlotUI* row = _slotUIs[i].Get())
        {
            row->ShowRank(i < data.LeaderboardSlot.size() ? &data.LeaderboardSlot[i] : nullptr);
        }
    }
}

Platform::ScrollRect* LobbyLeaderboardUI::ScrollView() const
{
    Platform::RectTransform* viewport = _scrollViewport.Get();
    return viewport == nullptr ? nullptr : viewport->gameObject().GetComponent<Platform::ScrollRect>();
}

Platform::Task<void> LobbyLeaderboardUI::OnOpen()
{
    if (Platform::ScrollRect* scroll = ScrollView())
    {
        // A vertical position of 1 is the top of the list.
        scroll->SetNormalizedPosition(Platform::Vector2(0.0f, 1.0f));
    }
    return Platform::NextFrame();
}

void LobbyLeaderboardUI::OnClickClose()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->CloseUI<LobbyLeaderboardUI>();
    }
}

} // namespace Vantrel::UI
