/*
 * Fills the result rows from the ranked players of the current mode, first place in row 0, then
 * hides the rows left over and writes the map name from the game's room. GetWorldPosition reads
 * the same row list, so its index is the place in the ranking counted from 0.
 */
#include "ui/hud/InGameResultRunnerUI.h"

#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/GameObject.h"
#include "session/game/GameManager.h"
#include "ui/hud/PeerGameManager.h"

namespace Vantrel::UI
{

void InGameResultRunnerUI::Awake()
{
    _peer.Take();
    gameObject().SetActive(false);
}

void InGameResultRunnerUI::UpdateData()
{
    const HudPeer::Scope scope(_peer);
    std::size_t filled = 0;
    if (const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance())
    {
        if (const auto ordered = Engine::PlayerManager::RankOrderedPlayers(modes->Mode()))
        {
            for (const Engine::IPlayer* player : *ordered)
            {
                // With more players than rows, the lowest ranked ones are left out.
                if (filled >= _runnerSlotUIs.size())
                {
                    break;
                }
                if (InGameResultRunnerSlotUI* slot = _runnerSlotUIs[filled].Get())
                {
                    slot->gameObject().SetActive(true);
                    slot->UpdateData(*player);
                }
                // The place is counted even when the row's reference is empty, so later players
                // keep the row that matches their rank.
                ++filled;
            }
        }
    }
    // With 3 players and 5 rows this hides rows 3 and 4. Without a mode manager or a ranking,
    // filled is still 0 and every row is hidden.
    for (std::size_t row = filled; row < _runnerSlotUIs.size(); ++row)
    {
        if (InGameResultRunnerSlotUI* slot = _runnerSlotUIs[row].Get())
        {
            slot->gameObject().SetActive(false);
        }
    }
    const Engine::GameManager* game = PeerGameManager::Of(_peer);
    if (Platform::Text* map = _mapNameTxt.Get(); map != nullptr && game != nullptr && game->HasState())
    {
        map->SetText(game->Room().MapName.ToString());
    }
}

float InGameResultRunnerUI::GetWorldPosition(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _runnerSlotUIs.size())
    {
        return 0.0f;
    }
    const InGameResultRunnerSlotUI* slot = _runnerSlotUIs[static_cast<std::size_t>(index)].Get();
    return slot != nullptr ? slot->GetCenterPosX() : 0.0f;
}

} // namespace Vantrel::UI
