/*
 * Walks the tables of a loaded content set and records each sprite name it finds together with the
 * place it came from. Collect passes the columns one by one to a local list, takes that list out
 * and appends the names from FixedNames. Distinct runs the whole of Collect again, drops the
 * places and reduces the names to a sorted set. Only the fixed list outlives a call. Whether a
 * sprite exists is not examined here, and a new sprite column is covered only once Collect has an
 * Add call for it.
 */
#include "tools/import/ContentSpriteNames.h"

#include "data/tables/AccountLevelData.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/FactionData.h"
#include "data/tables/GameModeSelectionData.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MmrTierData.h"
#include "data/tables/ModeType.h"
#include "data/tables/ProductData.h"
#include "data/tables/RarityType.h"
#include "data/tables/RoomUpgradeData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillViewStatData.h"
#include "data/tables/SponsorshipData.h"
#include "data/tables/StadiumData.h"
#include "data/tables/WelcomeAttendanceData.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <type_traits>

namespace Vantrel::Tools::Import
{

namespace
{

// Collects uses in the order of the Add calls, so the order of the loops in Collect is the order
// of the result. It filters out empty names but keeps duplicates, because the same sprite may be
// named from several places and each place is worth reporting.
class SpriteUseList
{
public:
    // Key may be a number, a string or an enum; the place is written as table, key and column with
    // single spaces between them.
    template <typename Key>
    void Add(const std::string& name, const std::string& table, const Key& key, const char* column)
    {
        // An empty cell means that the row names no sprite, so it must not turn into a use that no
        // atlas could satisfy.
        if (name.empty())
        {
            return;
        }
        std::ostringstream where;
        // A scoped enum has no stream output of its own, so an enum key is written as its number.
        // The test has to be constexpr: otherwise the other branch would be compiled for such keys
        // too and fail.
        if constexpr (std::is_enum_v<Key>)
        {
            where << table << ' ' << static_cast<int>(key) << ' ' << column;
        }
        else
        {
            where << table << ' ' << key << ' ' << column;
        }
        _uses.push_back({name, where.str()});
    }

    // Moves the list out instead of copying it, so this is meant to be the last call on the
    // object.
    std::vector<ContentSpriteNames::Use> Take() { return std::move(_uses); }

private:
    std::vector<ContentSpriteNames::Use> _uses;
};

} // namespace

std::vector<ContentSpriteNames::Use> ContentSpriteNames::Collect(const ImportedContent& content)
{
    // GameData and the row pointers below are dereferenced without a test, so the content set must
    // be fully loaded before this call.
    const Engine::Data::GameDataAsset& game = *content.GameData;
    SpriteUseList uses;
    for (const auto& [id, hero] : game.Heroes)
    {
        uses.Add(hero->SelectSlot_PortraitPath, "hero", id, "selectslot_portrait_path");
        uses.Add(hero->IngameRacePosition_PortraitPath, "hero", id, "ingameraceposition_portrait_path");
        uses.Add(hero->IngameCountdown_PortraitPath, "hero", id, "ingamecountdown_portrait_path");
        uses.Add(hero->IngameCountdown_PortraitBgPath, "hero", id, "ingamecountdown_portrait_bg_path");
        uses.Add(hero->HitActionEmojiPath, "hero", id, "hit_action_emoji_path");
    }
    for (const auto& [heroId, skins] : game.CharacterSkinData)
    {
        for (const auto& skin : *skins)
        {
            // The place carries the skin's own ID, not the hero id that groups the skins in the
            // outer map.
            uses.Add(skin->PortraitPath, "skin", skin->ID, "portrait_path");
            uses.Add(skin->RunnerBgPath, "skin", skin->ID, "runner_bg_path");
        }
    }
    for (const auto& [id, skill] : game.Skills)
    {
        uses.Add(skill->IconPath, "skill", id, "icon_path");
        uses.Add(skill->IconColorPath, "skill", id, "icon_color_path");
        uses.Add(skill->IconFramePath, "skill", id, "icon_frame_path");
        uses.Add(skill->IconGlowPath, "skill", id, "icon_glow_path");
    }
    for (const auto& [id, item] : game.Items)
    {
        uses.Add(item->IconPath, "item", id, "icon_path");
    }
    for (const auto& [id, mode] : game.GameModeSelectionData)
    {
        uses.Add(mode->bg_path, "game mode entry", id, "bg_path");
        uses.Add(mode->icon_path, "game mode entry", id, "icon_path");
    }
    for (size_t n = 0; n < game.SkillViewStat.size(); ++n)
    {
        // These rows are held in a plain sequence without a key, so the place gives the position
        // counted from 1: element 0 is reported as row 1.
        uses.Add(game.SkillViewStat[n]->IconPath, "skill view stat row", n + 1, "icon_path");
    }
    for (const auto& [id, mission] : game.LifetimeMissionData)
    {
        uses.Add(mission->IconPath, "lifetime mission", id, "icon_path");
    }
    for (const auto& [id, mission] : game.DailyMissionData)
    {
        uses.Add(mission->IconPath, "daily mission", id, "icon_path");
    }
    for (const auto& [id, day] : game.WelcomeAttendanceData)
    {
        uses.Add(day->RewardsIconPath, "welcome attendance day", id, "rewards_icon_path");
    }
    for (const auto& [id, level] : game.AccountLevelData)
    {
        uses.Add(level->RewardsIconPath, "account level", id, "rewards_icon_path");
    }
    for (const auto& [id, stadium] : game.StadiumData)
    {
        uses.Add(stadium->IconPath, "stadium", id, "icon_path");
        uses.Add(stadium->BannerPath, "stadium", id, "banner_path");
    }
    // Both names are built from the hero id and are therefore never empty: hero 7 needs
    // mastery_banner_7 and mastery_bg_7 as soon as it has an entry in this map, even if that entry
    // holds no levels.
    for (const auto& [heroId, levels] : game.MasteryLevelData)
    {
        // The mastery track's banner and background of the runner ("mastery_banner_" and "mastery_bg_" and
        // the hero id).
        uses.Add("mastery_banner_" + std::to_string(heroId), "mastery track of hero", heroId, "banner");
        uses.Add("mastery_bg_" + std::to_string(heroId), "mastery track of hero", heroId, "background");
        for (const auto& [level, row] : *levels)
        {
            // The hero id goes into the table text because a level number alone repeats from hero
            // to hero: level 5 of hero 3 reads "mastery level of hero 3 5 rewards_icon_path".
            uses.Add(row->RewardsIconPath, "mastery level of hero " + std::to_string(heroId), level,
                     "rewards_icon_path");
        }
    }
    for (const auto& [id, detail] : game.ContentData)
    {
        uses.Add(detail->IconPath, "content", id, "icon_path");
    }
    for (const auto& [id, product] : game.Products)
    {
        uses.Add(product->IconPath, "product", id, "icon_path");
    }
    for (const auto& [id, room] : game.RoomUpgradeData)
    {
        uses.Add(room->ThumbnailPath, "room upgrade", id, "thumbnail_path");
    }
    for (const auto& [id, faction] : game.FactionData)
    {
        uses.Add(faction->FactionIconPath, "faction", id, "faction_icon_path");
    }
    for (const auto& [id, sponsorship] : game.SponsorshipData)
    {
        uses.Add(sponsorship->SponsorshipIconPath, "sponsorship", id, "sponsorship_icon_path");
    }
    for (size_t n = 0; n < game.MmrTierData.size(); ++n)
    {
        uses.Add(game.MmrTierData[n]->IconPath, "mmr tier row", n + 1, "icon_path");
        uses.Add(game.MmrTierData[n]->SubTierIconPath, "mmr tier row", n + 1, "sub_tier_icon_path");
    }
    std::vector<Use> all = uses.Take();
    for (const std::string& name : FixedNames())
    {
        // Fixed names have no row or column, so they bypass Add and share one place text.
        all.push_back({name, "the game code"});
    }
    return all;
}

std::vector<std::string> ContentSpriteNames::Distinct(const ImportedContent& content)
{
    std::vector<std::string> names;
    // The temporary vector returned by Collect lives until the loop ends, so its names can be
    // moved out instead of copied.
    for (Use& use : Collect(content))
    {
        names.push_back(std::move(use.Name));
    }
    // std::unique removes only neighbouring equals, so the sort has to come first. The comparison
    // is case-sensitive: names that differ only in case both stay.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::vector<std::string>& ContentSpriteNames::FixedNames()
{
    // The tier badges and backgrounds, the unranked medal, the round winner's rank, the currencies' detail
    // icons and the skill placeholder, then the mode icons ("mode_" and the mode's name in lower case) and
    // the item views' rarity backgrounds ("slot_bg_" and the rarity's name in lower case).
    static const std::vector<std::string> names = []
    {
        const auto lower = [](std::string name)
        {
            // std::tolower is undefined for negative values other than EOF, which a plain char can
            // hold, hence the unsigned char parameter.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return name;
        };
        std::vector<std::string> fixed = {
            "IMG_ui_mmrTier_bg_01_common",
            "IMG_ui_mmrTier_bg_02_rare",
            "IMG_ui_mmrTier_bg_03_epic",
            "IMG_ui_mmrTier_bg_04_legendary",
            "IMG_ui_mmrTier_bg_05_mythic",
            "IMG_ui_medal_00",
            "IMG_ui_rank_gold",
            "IMG_ui_icon_gold_detail",
            "IMG_ui_icon_gem_detail",
            "IMG_ui_icon_currency_Stamp",
            "IMG_ui_icon_skill_alice",
        };
        // The names follow the enum's Entries, so an added mode or rarity requires its sprite
        // without an edit here. A rarity named Epic would give slot_bg_epic.
        for (const auto& entry : Engine::Data::EnumTraits<Engine::Data::ModeType>::Entries)
        {
            fixed.push_back(lower("mode_" + std::string(entry.Name)));
        }
        for (const auto& entry : Engine::Data::EnumTraits<Engine::Data::RarityType>::Entries)
        {
            fixed.push_back(lower("slot_bg_" + std::string(entry.Name)));
        }
        return fixed;
    }();
    return names;
}

} // namespace Vantrel::Tools::Import
