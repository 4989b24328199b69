/*
 * Feeds leaderboard records to a recycling scroll list. Awake looks for that list on its own
 * object when none was assigned and sets the row template; Refresh then empties the list, rewinds
 * it and adds the new records.
 */
#include "ui/lobby/RankLeaderboardSlotListUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Vantrel::UI::Lobby
{

void RankLeaderboardSlotListUI::Awake()
{
    if (_scrollListUI.Get() == nullptr)
    {
        _scrollListUI = Platform::Ref<Core::UI::VTScrollListUIBase>(
            gameObject().GetComponent<Core::UI::VTScrollListUIBase>());
    }
    // The rows are always the rank leaderboard's rows.
    if (Core::UI::VTScrollListUIBase* list = _scrollListUI.Get())
    {
        list->SetTemplateContentReference(kSlotTemplate);
    }
}

void RankLeaderboardSlotListUI::Refresh(const std::vector<std::shared_ptr<RankLeaderboardSlotData>>* entries)
{
    // Filled before the list is checked, so Rows() gives the new records even when there is no
    // list to draw them.
    _leaderboardData.clear();
    if (entries != nullptr)
    {
        _leaderboardData.reserve(entries->size());
        _leaderboardData.insert(_leaderboardData.end(), entries->begin(), entries->end());
    }
    Core::UI::VTScrollListUIBase* list = _scrollListUI.Get();
    if (list == nullptr)
    {
        return;
    }
    list->ClearData(true);
    if (Platform::ScrollRect* scroll = list->ScrollRect())
    {
        if (Platform::RectTransform* content = scroll->Content())
        {
            content->SetAnchoredPosition(Platform::Vector2::Zero());
        }
        // Listeners hear of the rewind before the new rows are added.
        scroll->OnValueChanged().Invoke(Platform::Vector2::Zero());
    }
    list->AddData(_leaderboardData);
}

} // namespace Vantrel::UI::Lobby
