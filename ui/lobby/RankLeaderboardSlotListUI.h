#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/lobby/RankLeaderboardSlotData.h"
#include "ui/lobby/RankLeaderboardSlotUI.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The rank leaderboard's scrolling list: its rows are recycled RankLeaderboardSlotUI rows of the list's
// VTScrollListUIBase, bound to the records the screen hands over.
class RankLeaderboardSlotListUI final : public Platform::Behaviour
{
public:
    static constexpr const char* kSlotTemplate = RankLeaderboardSlotUI::kSlotTemplateName;

    // Replaces the rows by the given ones (none: an empty list) and puts the list back at its start.
    void Refresh(const std::vector<std::shared_ptr<RankLeaderboardSlotData>>* entries);
    void Refresh(const std::vector<std::shared_ptr<RankLeaderboardSlotData>>& entries) { Refresh(&entries); }

    void SetScrollList(Core::UI::VTScrollListUIBase* list) { _scrollListUI = Platform::Ref(list); }
    Core::UI::VTScrollListUIBase* ScrollList() const { return _scrollListUI.Get(); }
    const std::vector<std::shared_ptr<Core::UI::ISlotUIData>>& Rows() const { return _leaderboardData; }

protected:
    void Awake() override;

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _scrollListUI;
    VANTREL_FIELD(RankLeaderboardSlotListUI, _scrollListUI);

    std::vector<std::shared_ptr<Core::UI::ISlotUIData>> _leaderboardData;
};

} // namespace Vantrel::UI::Lobby
