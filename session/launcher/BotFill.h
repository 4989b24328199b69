#pragma once

#include "match/core/modes/bots/BotData.h"
#include "match/core/session/records/NetworkRoomInfo.h"

#include <vector>

namespace Vantrel::Engine
{

class BotDataGenerator;
class GameManager;

// Which bots a dedicated server's match gets, from the participants the reservation registered: none on a
// map of another creator; the matchmaker's own bots (entries whose user id starts with "bot-") when there
// are any; otherwise, when bots are enabled, generated bots filling the match up to four participants, with
// player ids counting down from 3 and ratings and levels about the players' averages.
class BotFill
{
public:
    static constexpr int MatchSize = 4;
    static constexpr const char* BotUidPrefix = "bot-";

    struct Settings
    {
        bool BotsEnabled = false;
        bool DifficultyAsNickname = false;
    };

    BotFill() = delete;

    // The bots in the order they are to be registered and spawned (logged as they are chosen).
    static std::vector<BotData> Choose(const GameManager& gm, const NetworkRoomInfo& room, Settings settings,
                                       BotDataGenerator& generator);
};

} // namespace Vantrel::Engine
