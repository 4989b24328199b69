/*
 * Copies bot descriptions field by field between BotData, the participant entry and the networked
 * Bot record, and renders them as text for logs. The conversions are not exact inverses: a bot
 * with rating 1200 keeps it in ToPlayerInfo, but FromPlayerInfo returns it with rating 0 and
 * unranked. A field added to BotData has to be added to each conversion that should carry it.
 */
#include "session/launcher/BotRecords.h"

#include "hero/bots/Bot.h"

namespace Vantrel::Engine
{

// Difficulty and button-skip chance are not written to the entry, and accuracy is written as 0; a
// bot's own values for these reach the match through WriteTo.
PlayerInfoNetworkStruct BotRecords::ToPlayerInfo(const BotData& bot)
{
    PlayerInfoNetworkStruct info;
    info.Uid = bot.UserId;
    info.Nickname = bot.PlayerName;
    info.Mmr = bot.Mmr;
    info.Ranked = bot.Ranked;
    info.BattlePassType = 0;
    info.HeroId = bot.HeroId;
    info.HeroLevel = bot.HeroLevel;
    info.SkinId = bot.SkinId;
    info.MasteryLevel = bot.MasteryLevel;
    info.Accuracy = 0.0f;
    info.HostModePlayerRef = Platform::Net::PlayerRef::FromPlayerId(bot.PlayerRef);
    // The entry's deck size bounds the loop, so the bot must have at least as many deck slots.
    for (std::size_t i = 0; i < info.DeckItems.size(); ++i)
    {
        const auto& [itemId, level] = bot.EquippedDeckItems[i];
        info.DeckItems[i] = DeckItemNetworkStruct{itemId, true, 1, level, 1};
    }
    return info;
}

// The player id comes from the key the entry is stored under, not from its HostModePlayerRef, so
// the caller must pass the matching key.
BotData BotRecords::FromPlayerInfo(std::int32_t key, const PlayerInfoNetworkStruct& info)
{
    BotData bot;
    bot.UserId = info.Uid.ToString();
    bot.PlayerRef = key;
    bot.PlayerName = info.Nickname.ToString();
    bot.Mmr = 0.0f;
    bot.Ranked = false;
    bot.HeroId = info.HeroId;
    bot.SkinId = info.SkinId;
    bot.HeroLevel = info.HeroLevel;
    bot.MasteryLevel = info.MasteryLevel;
    for (std::size_t i = 0; i < bot.EquippedDeckItems.size(); ++i)
    {
        // Only the item id and level survive; the equipped flag, count and preset have no place in
        // BotData.
        bot.EquippedDeckItems[i] = {info.DeckItems[i].ItemId, info.DeckItems[i].Level};
    }
    bot.Accuracy = info.Accuracy;
    bot.Difficulty = BotDifficultyType::All;
    bot.ButtonSkipChance = 0.0f;
    return bot;
}

// Mutates an existing record and leaves fields it does not name untouched, so the record's mastery
// level must be set elsewhere if it matters.
void BotRecords::WriteTo(Bot& record, const BotData& bot)
{
    record.SetPlayerRef(Platform::Net::PlayerRef::FromPlayerId(bot.PlayerRef));
    record.SetPlayerName(bot.PlayerName);
    record.SetMmr(bot.Mmr);
    record.SetRanked(bot.Ranked);
    record.SetHeroID(bot.HeroId);
    record.SetHeroLevel(bot.HeroLevel);
    record.SetSkinID(bot.SkinId);
    for (std::size_t i = 0; i < bot.EquippedDeckItems.size(); ++i)
    {
        const auto& [itemId, level] = bot.EquippedDeckItems[i];
        record.Profile.DeckItems.Set(i, DeckItemNetworkStruct{itemId, false, 0, level, 0});
    }
    record.Accuracy = bot.Accuracy;
    record.Difficulty = bot.Difficulty;
    record.ButtonSkipChance = bot.ButtonSkipChance;
}

// Slots keep their order, and empty ones are not skipped: ids 12, 0 and 7 give "12,0,7".
std::string BotRecords::DeckIdsText(const BotData& bot)
{
    std::string text;
    for (std::size_t i = 0; i < bot.EquippedDeckItems.size(); ++i)
    {
        text += (i == 0 ? "" : ",") + std::to_string(bot.EquippedDeckItems[i].first);
    }
    return text;
}

std::string BotRecords::Describe(const BotData& bot)
{
    std::string deck;
    for (const auto& [itemId, level] : bot.EquippedDeckItems)
    {
        // The text is empty only before the first slot, so the separator goes between slots: item
        // 12 at level 3 and item 15 at level 1 give "12:3,15:1".
        deck += (deck.empty() ? "" : ",") + std::to_string(itemId) + ":" + std::to_string(level);
    }
    return "Bot: " + bot.UserId + " | " + std::to_string(bot.PlayerRef) + " | " + bot.PlayerName +
           " | hero " + std::to_string(bot.HeroId) + " | deck " + deck + " | accuracy " +
           std::to_string(bot.Accuracy) + " | difficulty " + std::string(ToString(bot.Difficulty)) +
           " | mmr " + std::to_string(bot.Mmr) + " | hero level " + std::to_string(bot.HeroLevel);
}

} // namespace Vantrel::Engine
