/*
 * Picks free keys in the game manager's participant list, tells when it is full and writes its
 * user ids as text.
 */
#include "session/launcher/ParticipantList.h"

#include "session/game/GameManager.h"

namespace Vantrel::Engine
{

std::int32_t ParticipantList::NextKey(const GameManager& gm)
{
    auto key = static_cast<std::int32_t>(gm.AllPlayerInfo.Count());
    // Needed once entries have been removed: with keys 0 and 2 left the count is 2, which is
    // taken, so the key becomes 3.
    while (gm.AllPlayerInfo.ContainsKey(key))
    {
        ++key;
    }
    return key;
}

bool ParticipantList::IsFull(const GameManager& gm)
{
    return gm.AllPlayerInfo.Count() >= gm.AllPlayerInfo.GetCapacity();
}

std::string ParticipantList::UidsText(const GameManager& gm)
{
    std::string text;
    for (const auto& entry : gm.AllPlayerInfo.Entries())
    {
        text += (text.empty() ? "" : ",") + entry.second.Uid.ToString();
    }
    return text;
}

std::string ParticipantList::LoadedText(const GameManager& gm)
{
    std::string text;
    for (const auto& [player, uid] : gm.LoadedPlayers())
    {
        (void)player;
        text += (text.empty() ? "" : ",") + uid;
    }
    return text;
}

} // namespace Vantrel::Engine
