/*
 * Chooses a match's bots from the participant list without changing it; registering and spawning
 * them is left to the caller. Choose settles the matter in order: the map's origin first, then
 * bots already present among the participants, and only when there are none does it hand over to
 * Generated. That helper reduces the participants to averages and passes them to the generator,
 * whose earlier state is reset first.
 */
#include "session/launcher/BotFill.h"

#include "framework/tools/SequenceOps.h"
#include "modes/bots/BotDataGenerator.h"
#include "platform/engine/Debug.h"
#include "session/game/GameManager.h"
#include "session/launcher/BotRecords.h"

#include <algorithm>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

// An empty result means the match is full, bots are off, or nobody is registered.
std::vector<BotData> Generated(const GameManager& gm, BotFill::Settings settings, BotDataGenerator& generator)
{
    const auto entries = gm.AllPlayerInfo.Entries();
    // The cast keeps the subtraction signed: five entries give -1, which the next test treats as
    // nothing to fill.
    const int missing = BotFill::MatchSize - static_cast<int>(entries.size());
    if (missing < 1 || !settings.BotsEnabled)
    {
        return {};
    }
    if (entries.empty())
    {
        // Averages of nobody would pick no rating tier; a match nobody was reserved for gets no bots.
        Debug::LogWarning("No players registered; no bots are added");
        return {};
    }
    Debug::Log("Adding " + std::to_string(missing) + " bots manually");
    std::vector<float> heroLevels;
    std::vector<float> masteryLevels;
    std::vector<float> ratings;
    bool ranked = true;
    for (const auto& [key, info] : entries)
    {
        (void)key;
        // A single unranked participant makes the generated bots' request unranked.
        ranked = ranked && info.Ranked;
        heroLevels.push_back(static_cast<float>(info.HeroLevel));
        masteryLevels.push_back(static_cast<float>(info.MasteryLevel));
        ratings.push_back(info.Mmr);
    }
    std::vector<std::int32_t> ids;
    for (int i = 0; i < missing; ++i)
    {
        // At least one participant exists here, so missing is 1 to 3 and the ids stay positive:
        // one participant gives 3, 2, 1, while three give only 3.
        ids.push_back(3 - i);
    }
    generator.Reset();
    return generator.Get(ranked, Core::SequenceOps::MinMaxAvg(ratings).Avg,
                         Core::SequenceOps::MinMaxAvg(heroLevels).Avg,
                         Core::SequenceOps::MinMaxAvg(masteryLevels).Avg, ids, settings.DifficultyAsNickname);
}

} // namespace

std::vector<BotData> BotFill::Choose(const GameManager& gm, const NetworkRoomInfo& room, Settings settings,
                                     BotDataGenerator& generator)
{
    if (!room.IsOfficial())
    {
        Debug::Log("Skipping bots for remote map: " + room.MapName.ToString());
        return {};
    }
    std::vector<BotData> matchBots;
    for (const auto& [key, info] : gm.AllPlayerInfo.Entries())
    {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (info.Uid.ToString().rfind(BotUidPrefix, 0) == 0)
        {
            matchBots.push_back(BotRecords::FromPlayerInfo(key, info));
        }
    }
    // One matchmaker bot is enough to skip generation, even when bots are disabled in the settings
    // or the match stays below MatchSize.
    if (matchBots.empty())
    {
        return Generated(gm, settings, generator);
    }
    Debug::Log("Adding " + std::to_string(matchBots.size()) + " bots from matchmaker");
    return matchBots;
}

} // namespace Vantrel::Engine
