#pragma once

#include "match/core/modes/bots/BotData.h"
#include "match/core/session/records/PlayerInfoNetworkStruct.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

class Bot;

// How a bot's description becomes the match's records: its entry in the game manager's participant list, the
// networked bot record it plays through, and back from a matchmade bot's participant entry.
class BotRecords
{
public:
    BotRecords() = delete;

    // The participant entry: deck slots equipped with a count of 1 and preset 1, no owned runners, the bot's
    // own player reference, no battle pass, accuracy 0.
    static PlayerInfoNetworkStruct ToPlayerInfo(const BotData& bot);
    // A bot the matchmaker put into the match, from its participant entry under key: rating 0, unranked,
    // difficulty and button-skip chance 0.
    static BotData FromPlayerInfo(std::int32_t key, const PlayerInfoNetworkStruct& info);
    // The networked record's fields (state authority, before the record is spawned): deck slots not equipped,
    // count 0 and preset 0; the mastery level is left as it is.
    static void WriteTo(Bot& record, const BotData& bot);

    // The deck item ids joined with ",".
    static std::string DeckIdsText(const BotData& bot);
    // "Bot: " and the description, for the log.
    static std::string Describe(const BotData& bot);
};

} // namespace Vantrel::Engine
