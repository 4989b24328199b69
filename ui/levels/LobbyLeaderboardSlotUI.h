#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vantrel::UI
{

class LeaderboardSlotData;

// One row of a user level's leaderboard popup: the portrait of the runner's default skin, the player's
// name and the clear time.
class LobbyLeaderboardSlotUI final : public Platform::Cloneable<LobbyLeaderboardSlotUI>
{
public:
    // Shows the row filled with the record, or hides it without one.
    void ShowRank(const LeaderboardSlotData* record);

private:
    Platform::Ref<Platform::Image> _imgHeroIcon;
    VANTREL_FIELD(LobbyLeaderboardSlotUI, _imgHeroIcon);
    Platform::Ref<Platform::Text> _txtName;
    VANTREL_FIELD(LobbyLeaderboardSlotUI, _txtName);
    Platform::Ref<Platform::Text> _txtClearTime;
    VANTREL_FIELD(LobbyLeaderboardSlotUI, _txtClearTime);
};

} // namespace Vantrel::UI
