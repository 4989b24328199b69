/*
 * Cross-checks the imported assets against each other and against ids and keys fixed in the game
 * code, and returns one line of text per problem instead of stopping at the first. Check builds a
 * Checker, whose Run walks the tables group by group; the passes look ids up at once through Need,
 * but only collect text keys through NeedText. The last pass, TextKeys, resolves the collected
 * keys, so it has to follow the others. CheckSprites is a separate path that compares the sprite
 * names used by the content with the loaded atlases. The Required lists at the end are the fixed
 * names that the Fixed pass demands.
 */
#include "tools/import/ContentReferenceCheck.h"

#include "tools/import/ContentSpriteNames.h"

#include "data/localization/LocalizationKey.h"
#include "data/tables/AccountLevelData.h"
#include "data/tables/AdvertisementData.h"
#include "data/tables/AnimationData.h"
#include "data/tables/BasicUserData.h"
#include "data/tables/BattlePassData.h"
#include "data/tables/BuffData.h"
#include "data/tables/BuffType.h"
#include "data/tables/CellText.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/ClaimableLootBoxTaskData.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/EffectData.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/FactionData.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameModeSelectionData.h"
#include "data/tables/GamePlayConsts.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/HeroParryData.h"
#include "data/tables/InteractionInfoData.h"
#include "data/tables/ItemData.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MmrTierData.h"
#include "data/tables/ModeType.h"
#include "data/tables/OtherTaskData.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProjectileShooterData.h"
#include "data/tables/RankBasedItemsData.h"
#include "data/tables/RarityType.h"
#include "data/tables/RewardData.h"
#include "data/tables/RoomSetOptionData.h"
#include "data/tables/ShopLayoutData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillViewStatData.h"
#include "data/tables/SponsorshipData.h"
#include "data/tables/SponsorshipRewardData.h"
#include "data/tables/StadiumData.h"
#include "data/tables/TileInfoData.h"
#include "data/tables/WelcomeAttendanceData.h"
#include "platform/engine/StringOps.h"
#include "platform/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>

namespace Vantrel::Tools::Import
{

using namespace Engine::Data;

namespace
{

// Whether a stat template holds a tag "[expression]" (or "[expression:...]"), the tag that stands for the
// row's value template.
bool NamesExpressionTag(const std::string& expression)
{
    // Scans one bracket pair at a time. For "[value] + [expression:0.0]" the first pair gives
    // "value", which does not match; the search resumes after its "]", and the second pair gives
    // "expression:0.0", whose part before the colon matches.
    std::size_t from = 0;
    while (true)
    {
        const std::size_t open = expression.find('[', from);
        // When no "[" is left, open is npos and is passed on as close, so the one test below
        // covers both a missing "[" and a "[" that is never closed.
        const std::size_t close = open == std::string::npos ? open : expression.find(']', open + 1);
        if (close == std::string::npos)
        {
            return false;
        }
        const std::string inside = expression.substr(open + 1, close - open - 1);
        // Without a colon, find returns npos and substr keeps the whole text, so "[expression]"
        // and "[expression:...]" are compared the same way. The comparison is exact: a tag such as
        // "[expression2]" does not count.
        if (inside.substr(0, inside.find(':')) == "expression")
        {
            return true;
        }
        // Moving past the closing bracket makes each round start further on, which is what ends
        // the loop.
        from = close + 1;
    }
}

// Parts that are empty after trimming are dropped, so " a , ,b " split at "," gives "a" and "b",
// and a blank text gives an empty list. Callers can therefore loop over an optional list without
// testing for blanks.
std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    for (std::string_view part : CellText::Split(text, separators))
    {
        part = CellText::Trim(part);
        if (!part.empty())
        {
            // Copies the view into a string of its own. Callers pass temporaries such as the
            // result of Config, which are gone by the time the parts are used, so returning views
            // would leave them dangling.
            parts.emplace_back(part);
        }
    }
    return parts;
}

// Holds the state of one check: references to the three assets, two lookups built from the key and
// value tables, the text keys met so far and the problems found. It keeps references only, so the
// content must outlive it, and the three asset pointers must not be null because the constructor
// dereferences them.
class Checker
{
public:
    explicit Checker(const ImportedContent& content)
        : _game(*content.GameData), _animation(*content.AnimationData), _texts(*content.Localization)
    {
        // The configuration and constant tables are walked as lists of rows, so they are indexed
        // once here. If a key came twice, the later row's value would replace the earlier one. For
        // the game-play constants only the key is kept, since nothing here reads their values.
        for (const auto& row : _game.GameConfigData)
        {
            _config[row->Key] = row->Value;
        }
        for (const auto& row : _game.GamePlayConsts)
        {
            _gamePlay.insert(row->Key);
        }
    }

    // Can be used once per Checker, because the result is moved out of _problems. The order of the
    // other passes only affects the order of the lines and which user of a text key gets named,
    // but TextKeys must stay last: a key collected after it would never be looked up.
    std::vector<std::string> Run()
    {
        Heroes();
        SkillsAndItems();
        BuffsAndEffects();
        Rewards();
        Tasks();
        Rooms();
        Editor();
        Fixed();
        TextKeys();
        return std::move(_problems);
    }

private:
    void Problem(const std::string& line) { _problems.push_back(line); }

    // Reports a key that the table lacks. The words of table_name are set into a sentence, as in
    // "hero 5 names skill 12, which does not exist", so they should read well in front of the key.
    // K is deduced from both the table and the key, so the key must have exactly the table's key
    // type; that is why callers build a std::string or convert a number first. Zero gets no
    // special treatment: callers with optional ids test them before the call.
    template <typename K, typename V>
    void Need(const Tools::GenericDictionary<K, V>& table, const K& key, const std::string& table_name,
              const std::string& where)
    {
        if (!table.ContainsKey(key))
        {
            std::ostringstream text;
            // A scoped enum has no stream output of its own, so its number is printed. The branch
            // has to be if constexpr, as the other one would not compile for such a key.
            if constexpr (std::is_enum_v<K>)
            {
                text << static_cast<int>(key);
            }
            else
            {
                text << key;
            }
            Problem(where + " names " + table_name + " " + text.str() + ", which does not exist");
        }
    }

    // Records a text key for TextKeys instead of looking it up. An empty key is reported at once,
    // so a caller whose key is optional must skip the call when it is empty.
    void NeedText(const std::string& key, const std::string& where)
    {
        if (key.empty())
        {
            Problem(where + " has an empty text key");
            return;
        }
        // emplace leaves an existing entry alone, so a key used in many places is checked once and
        // a missing text is reported once, under the first place that named it.
        _textKeys.emplace(key, where);
    }

    // An id of zero or less means that no sound is set, so only positive ids are looked up.
    void NeedSound(int32_t id, const std::string& where)
    {
        if (id > 0)
        {
            Need(_game.Sounds, id, "sound", where);
        }
    }

    // White space around an id is a problem of its own, yet the lookup uses the trimmed id. So "
    // r1" gives one line when reward "r1" exists, and a second line only when the reward is really
    // missing.
    void NeedRewards(const std::vector<std::string>& ids, const std::string& where)
    {
        for (const std::string& id : ids)
        {
            if (id != CellText::Trim(id))
            {
                Problem(where + " lists the reward id \"" + id + "\" with white space around it");
            }
            Need(_game.RewardData, std::string(CellText::Trim(id)), "reward", where);
        }
    }

    // Looks at the optional "buffs" member of one level of a skill document; a level without it
    // passes. Each entry may name buffs through "buff_id" and "owner_buff_id", and both are
    // optional.
    void NeedBuffsOfLevel(const nlohmann::json& level, const std::string& where)
    {
        const auto buffs = level.find("buffs");
        if (buffs == level.end())
        {
            return;
        }
        if (!buffs->is_array())
        {
            Problem(where + ": \"buffs\" is not an array");
            return;
        }
        for (const auto& entry : *buffs)
        {
            for (const char* member : {"buff_id", "owner_buff_id"})
            {
                // The const operator[] of the JSON value requires the member to exist, so contains
                // has to come first. A member that is present must name a real buff: unlike the
                // optional ids of the tables, 0 does not mean "none" here.
                if (entry.contains(member))
                {
                    Need(_game.Buffs, entry[member].get<int32_t>(), "buff", where);
                }
            }
        }
    }

    // Checks the hero tables in both directions: a hero must have its level table, parry row,
    // mastery levels and skins, and each of those tables may only be keyed by a hero that exists.
    // The first loop finds what a hero lacks, the later ones find rows left behind by a hero that
    // was removed or renumbered.
    void Heroes()
    {
        for (const auto& [id, hero] : _game.Heroes)
        {
            const std::string where = "hero " + std::to_string(id);
            Need(_game.Skills, hero->SkillId, "skill", where);
            Need(_game.HeroesLevelData, id, "level table of hero", where);
            Need(_game.HeroesParryData, id, "parry row of hero", where);
            Need(_game.MasteryLevelData, id, "mastery levels of hero", where);
            NeedText(hero->FullNameKey, where);
            NeedText(hero->NicknameKey, where);
            NeedText(hero->DescKey, where);
            // The cell joins a text key and a colour, as in "some_key|red". Only the first part is
            // collected as a text key; the colour is counted but its form is not checked.
            const auto hit = SplitTrimmed(hero->HitActionText, "|");
            if (hit.size() != 2)
            {
                Problem(where + ": hit_action_text is not a text key and a colour joined by |");
            }
            else
            {
                NeedText(hit[0], where);
            }
            std::shared_ptr<const RecordList<CharacterSkinData>> skins;
            // The tests run left to right, so the list is only dereferenced once it is known to be
            // present. A hero without an entry, with a null list or with an empty list gets the
            // same line, and the default skin is not looked for.
            if (!_game.CharacterSkinData.TryGetValue(id, skins) || !skins || skins->empty())
            {
                Problem(where + " has no skin");
            }
            else
            {
                bool hasDefault = false;
                // The default skin must be in this hero's own list. An id that belongs to another
                // hero's skin exists in the table but is still reported.
                for (const auto& skin : *skins)
                {
                    hasDefault = hasDefault || skin->ID == hero->DefaultSkin;
                }
                if (!hasDefault)
                {
                    Problem(where + ": default skin " + std::to_string(hero->DefaultSkin) +
                            " is not its skin");
                }
            }
        }
        for (const auto& [heroId, levels] : _game.HeroesLevelData)
        {
            Need(_game.Heroes, heroId, "hero", "hero level table " + std::to_string(heroId));
            for (const auto& [level, row] : *levels)
            {
                const std::string where =
                    "level " + std::to_string(level) + " of hero " + std::to_string(heroId);
                Need(_game.Buffs, row->GroggyBuffId, "buff", where);
                // The counts are fixed at 4 and 2, and a list that is too long is reported just
                // like one that is too short. The angles themselves are not looked at.
                if (row->WireBoostAngle.size() != 4 || row->WireAccelerationAngle.size() != 2)
                {
                    Problem(where + ": the wire hook wants 4 boost angles and 2 acceleration angles");
                }
            }
        }
        for (const auto& [heroId, parry] : _game.HeroesParryData)
        {
            const std::string where = "parry of hero " + std::to_string(heroId);
            Need(_game.Heroes, heroId, "hero", where);
            Need(_game.Buffs, parry->BuffId, "buff", where);
            // The main buff and effect of a parry are required and are looked up whatever their
            // value, while the additional ones are optional and count as unset at zero or below.
            if (parry->AdditionalBuffId > 0)
            {
                Need(_game.Buffs, parry->AdditionalBuffId, "buff", where);
            }
            Need(_animation.EffectData, parry->EffectId, "effect", where);
            if (parry->AdditionalEffectId > 0)
            {
                Need(_animation.EffectData, parry->AdditionalEffectId, "effect", where);
            }
        }
        // Kept outside the loop over heroes because a skin id must be unique across the heroes and
        // not just within one list. insert reports false in its second member when the id was met
        // before.
        std::set<int32_t> skinIds;
        for (const auto& [heroId, skins] : _game.CharacterSkinData)
        {
            Need(_game.Heroes, heroId, "hero", "skin list " + std::to_string(heroId));
            for (const auto& skin : *skins)
            {
                const std::string where = "skin " + std::to_string(skin->ID);
                if (!skinIds.insert(skin->ID).second)
                {
                    Problem(where + " is given twice");
                }
                NeedText(skin->NameKey, where);
                // The product and the purchase-fail text are optional, so their empty values are
                // skipped here. Without the test on PurchaseFailKey, NeedText would report the
                // blank as an empty text key.
                if (!skin->ProductID.empty())
                {
                    Need(_game.Products, skin->ProductID, "product", where);
                }
                if (!skin->PurchaseFailKey.empty())
                {
                    NeedText(skin->PurchaseFailKey, where);
                }
                // This key comes from code and not from a cell: the lower-case name of the rarity
                // is put behind the prefix, so a rarity named "Rare" would need the text
                // "skin_ui_tier_rare". A new rarity used by a skin therefore needs a new text.
                NeedText("skin_ui_tier_" + Platform::StringOps::Lower(EnumName(skin->RarityType)), where);
            }
        }
        for (const auto& [heroId, levels] : _game.MasteryLevelData)
        {
            Need(_game.Heroes, heroId, "hero", "mastery levels " + std::to_string(heroId));
            for (const auto& [level, row] : *levels)
            {
                NeedRewards(row->RewardIds,
                            "mastery level " + std::to_string(level) + " of hero " + std::to_string(heroId));
            }
        }
    }

    // Covers the skills with their level documents, then the tables that lean on skills and items.
    // Skills and documents must match one to one: the first loop finds a skill without a document,
    // the second a document without a skill.
    void SkillsAndItems()
    {
        for (const auto& [id, skill] : _game.Skills)
        {
            const std::string where = "skill " + std::to_string(id);
            // The id of the following skill is optional, with zero or less meaning that there is
            // none. Only the direct successor is looked up; chains of skills are not followed.
            if (skill->NextId > 0)
            {
                Need(_game.Skills, skill->NextId, "skill", where);
            }
            for (int32_t effect : skill->EffectIds)
            {
                Need(_animation.EffectData, effect, "effect", where);
            }
            NeedText(skill->FullNameKey, where);
            NeedText(skill->DescKey, where);
            Need(_game.SkillsLevelData, id, "level document of skill", where);
        }
        for (const auto& [id, text] : _game.SkillsLevelData)
        {
            const std::string where = "level document of skill " + std::to_string(id);
            Need(_game.Skills, id, "skill", where);
            // The last argument turns off parse exceptions: text that is not JSON gives a
            // discarded value, for which is_array is false. Broken text, a document that is not an
            // array and an empty array therefore all end in the same line below, and the loop goes
            // on with the next skill.
            const nlohmann::json levels = nlohmann::json::parse(text, nullptr, false);
            if (!levels.is_array() || levels.empty())
            {
                Problem(where + " is not a non-empty array");
                continue;
            }
            for (const auto& level : levels)
            {
                NeedBuffsOfLevel(level, where);
                // The member is optional, but when present its name must convert to a
                // DestructionType. contains comes first because the const operator[] must not be
                // used on a missing member.
                if (level.contains("destruction_type") &&
                    !EnumFromName<DestructionType>(level["destruction_type"].get<std::string>()))
                {
                    Problem(where + ": destruction_type is not A, B, C or D");
                }
                if (level.contains("cancellation_buff_type"))
                {
                    // The cell may hold several names, parted by "|" or ",", and each is judged on
                    // its own, so one wrong name among three gives one line that quotes it. Blank
                    // parts are dropped by SplitTrimmed.
                    for (const auto& name :
                         SplitTrimmed(level["cancellation_buff_type"].get<std::string>(), "|,"))
                    {
                        if (!EnumFromName<BuffType>(name))
                        {
                            Problem(where + ": cancellation_buff_type names no buff type " + name);
                        }
                    }
                }
            }
        }
        for (const auto& [id, item] : _game.Items)
        {
            const std::string where = "item " + std::to_string(id);
            Need(_game.Skills, item->SkillID, "skill", where);
            for (int32_t effect : item->EffectIds)
            {
                Need(_animation.EffectData, effect, "effect", where);
            }
            // A rarity used by an item needs an entry in two tables, its rarity row and its
            // upgrade table. They are checked separately, so a rarity missing from both gives two
            // lines for each item that uses it.
            Need(_game.ItemRarityData, item->RarityType, "item rarity", where);
            Need(_game.ItemUpgradeData, item->RarityType, "upgrade table of rarity", where);
        }
        for (const auto& [players, ranks] : _game.RankBasedItems)
        {
            for (const auto& [rank, row] : *ranks)
            {
                const std::string where =
                    "item drop of rank " + std::to_string(rank) + " among " + std::to_string(players);
                // The two lists belong together position by position, so their lengths must agree:
                // 3 ids with 2 weights are reported. The ids are still checked one by one
                // afterwards, whatever the lengths.
                if (row->ItemIDs.size() != row->ItemPercentages.size())
                {
                    Problem(where + ": item ids and weights differ in number");
                }
                for (int32_t item : row->ItemIDs)
                {
                    Need(_game.Items, item, "item", where);
                }
            }
        }
        // The single user row may be absent, so the pointer is tested before use and its absence
        // is a problem in itself.
        if (_game.BasicUserData)
        {
            for (int32_t item : _game.BasicUserData->StartingDeckItemIds)
            {
                Need(_game.Items, item, "item", "the starting deck");
            }
            for (int32_t item : _game.BasicUserData->EquippedDeckItemIds)
            {
                const auto& start = _game.BasicUserData->StartingDeckItemIds;
                // Equipped items must be a subset of the starting deck. They need no lookup in
                // Items, because an equipped id found in the deck has already been looked up by
                // the loop above.
                if (std::find(start.begin(), start.end(), item) == start.end())
                {
                    Problem("the equipped starting item " + std::to_string(item) +
                            " is not in the starting deck");
                }
            }
        }
        else
        {
            Problem("the basic user data is missing");
        }
        for (const auto& stat : _game.SkillViewStat)
        {
            for (int32_t skill : stat->TargetSkillIds)
            {
                Need(_game.Skills, skill, "skill", "stat line " + stat->Key);
            }
            NeedText(stat->NameKey, "stat line " + stat->Key);
            if (NamesExpressionTag(stat->ValueExpression))
            {
                Problem("stat line " + stat->StatDataKey() +
                        " names [expression] in its value expression, which would refer to itself");
            }
        }
        for (const auto& [id, shooter] : _game.ProjectileShooterData)
        {
            const std::string where = "projectile shooter " + std::to_string(id);
            Need(_animation.EffectData, shooter->EffectID, "effect", where);
            Need(_game.Skills, shooter->SkillID, "skill", where);
        }
    }

    // Buffs must name existing stats. Effects must name existing follow-up effects, screen effects
    // and sounds, and a second walk over the effects makes sure that the follow-ups do not run in
    // a circle.
    void BuffsAndEffects()
    {
        for (const auto& [id, buff] : _game.Buffs)
        {
            const std::string where = "buff " + std::to_string(id);
            for (int32_t stat : buff->BuffStatIDs)
            {
                Need(_game.BuffStats, stat, "buff stat", where);
            }
            NeedSound(buff->BuffSoundId, where);
        }
        for (const auto& [id, effect] : _animation.EffectData)
        {
            const std::string where = "effect " + std::to_string(id);
            if (effect->EffectPath.empty())
            {
                Problem(where + " has no template address");
            }
            // Follow-up ids of zero or less mean that nothing follows. The same rule holds for the
            // screen effects below, which live in a table of their own, and for the sounds through
            // NeedSound.
            for (int32_t next : {effect->HitEffectId, effect->EndEffectId})
            {
                if (next > 0)
                {
                    Need(_animation.EffectData, next, "effect", where);
                }
            }
            for (int32_t ui : {effect->StartUIEffectId, effect->HitUIEffectId, effect->EndUIEffectId})
            {
                if (ui > 0)
                {
                    Need(_animation.EffectUIData, ui, "screen effect", where);
                }
            }
            for (int32_t sound :
                 {effect->StartSoundId, effect->HitSoundId, effect->EndSoundId, effect->IdleSoundId})
            {
                NeedSound(sound, where);
            }
        }
        // Effect chains must end.
        for (const auto& [chainStart, effect] : _animation.EffectData)
        {
            // A named copy: clang 14 does not let a lambda capture a structured binding.
            const auto id = chainStart;
            // Holds the effects between the start and the current one, not all effects visited.
            // With 5 hitting into 6 and 6 back into 5, the walk enters 5, then 6, then fails to
            // insert 5 again and reports effect 5. Starting from 6 reports that one too, and so
            // does any effect that leads into the circle.
            std::set<int32_t> path;
            // A lambda cannot call itself by an auto name, so it is held in a std::function that
            // it captures by reference.
            std::function<void(int32_t)> walk = [&](int32_t current)
            {
                RecordPtr<EffectData> row;
                // Ids below 1 and ids without a row end the branch quietly; a missing row was
                // already reported by the loop above.
                if (current < 1 || !_animation.EffectData.TryGetValue(current, row) || !row)
                {
                    return;
                }
                // This return does not erase the id, since the entry belongs to the outer call
                // that put it there and that will remove it. Stopping here is also what keeps the
                // recursion finite.
                if (!path.insert(current).second)
                {
                    Problem("effect " + std::to_string(id) + " starts a chain of effects that loops");
                    return;
                }
                walk(row->HitEffectId);
                walk(row->EndEffectId);
                // Taking the effect off the path on the way back allows shared follow-ups: if
                // effect 1 names 2 as both its hit and its end effect, 2 is entered twice, but
                // never while it is still on the path, so no loop is reported.
                path.erase(current);
            };
            walk(id);
        }
        for (const auto& row : _animation.AnimationData)
        {
            for (int32_t effect : row->EffectIDs)
            {
                Need(_animation.EffectData, effect, "effect", "animation " + std::to_string(row->ID));
            }
        }
    }

    // Follows what is given to the player from products to rewards to contents. Each link is
    // checked in its own loop, so a broken link is reported where it is written and not once for
    // each product that leads to it.
    void Rewards()
    {
        for (const auto& [id, reward] : _game.RewardData)
        {
            Need(_game.ContentData, reward->ContentId, "content", "reward " + id);
        }
        for (const auto& [id, content] : _game.ContentData)
        {
            const std::string where = "content " + std::to_string(id);
            NeedText(content->NameKey, where);
            NeedText(content->DescKey, where);
            NeedText(content->ContentTypeNameKey(), where);
            // Loot-box tiers share their key with the content, so a content of this type needs a
            // tier under its own id. The loop below checks the other way, but only that the
            // content exists, not that its type is LootBox.
            if (content->ContentType == ContentType::LootBox)
            {
                Need(_game.LootBoxData, id, "loot-box tier of content", where);
            }
        }
        for (const auto& [id, tier] : _game.LootBoxData)
        {
            Need(_game.ContentData, id, "content", "loot-box tier " + std::to_string(id));
        }
        for (const auto& [id, product] : _game.Products)
        {
            const std::string where = "product " + id;
            NeedRewards(product->RewardIds, where);
            NeedText(product->NameKey, where);
            NeedText(product->DescKey, where);
            if (product->RewardIds.empty())
            {
                // A product with no rewards would pass NeedRewards, because an empty list has
                // nothing to look up, so it needs a test of its own.
                Problem(where + " gives nothing");
            }
        }
        for (const auto& [key, layout] : _game.ShopLayoutData)
        {
            Need(_game.Products, layout->ProductId, "product", "shop layout " + key);
            Need(_game.ShopCategoryOrderData, layout->Category, "shop category", "shop layout " + key);
        }
    }

    // Checks the rewards, texts and stadiums named by missions, attendance, levels,
    // advertisements, the battle pass and other tasks. Most of these reward lists may be empty;
    // the loot-box tasks further down are the exception.
    void Tasks()
    {
        // The tables are walked through pointers because a braced list of the tables themselves
        // would copy them. It works only while they share one type, as the pointer type is deduced
        // from the list; the same holds for the advertisement and task tables below.
        for (const auto* table : {&_game.LifetimeMissionData, &_game.DailyMissionData})
        {
            for (const auto& [id, mission] : *table)
            {
                NeedRewards(mission->RewardIds, "mission " + id);
                NeedText(mission->TitleKey, "mission " + id);
                NeedText(mission->DescKey, "mission " + id);
            }
        }
        for (const auto& [point, day] : _game.WelcomeAttendanceData)
        {
            NeedRewards(day->RewardIds, "attendance day " + std::to_string(point));
        }
        for (const auto& [level, row] : _game.AccountLevelData)
        {
            const std::string where = "account level " + std::to_string(level);
            NeedRewards(row->RewardIds, where);
            Need(_game.StadiumData, row->TargetStadiumId, "stadium", where);
        }
        for (const auto& [id, stadium] : _game.StadiumData)
        {
            NeedText(stadium->NameKey, "stadium " + id);
        }
        // The three tiers are checked separately and their lines carry no tier number. An id that
        // occurs in two tiers is not noticed here.
        for (const auto* tier :
             {&_game.AdvertisementDataTier01, &_game.AdvertisementDataTier02, &_game.AdvertisementDataTier03})
        {
            for (const auto& [id, ad] : *tier)
            {
                NeedRewards(ad->RewardIds, "advertisement task " + id);
            }
        }
        for (const auto& [id, step] : _game.BattlePassData)
        {
            NeedRewards(step->RewardIds, "battle-pass step " + id);
        }
        for (const auto& [id, task] : _game.ClaimableLootBoxTaskData)
        {
            const std::string where = "loot-box task " + id;
            NeedRewards(task->RewardIds, where);
            RecordPtr<RewardData> first;
            RecordPtr<ContentDetailData> content;
            // The order of the tests matters: front needs a non-empty list, and first and content
            // may only be dereferenced after their lookups succeeded. Only the first reward
            // decides; further rewards may be of another type. A first reward that does not exist
            // gives this line as well as the one from NeedRewards.
            if (task->RewardIds.empty() || !_game.RewardData.TryGetValue(task->RewardIds.front(), first) ||
                !_game.ContentData.TryGetValue(first->ContentId, content) ||
                content->ContentType != ContentType::LootBox)
            {
                Problem(where + ": its first reward is not a loot box");
            }
        }
        for (const auto* table : {&_game.EventData, &_game.OtherTaskData})
        {
            for (const auto& [id, task] : *table)
            {
                NeedRewards(task->RewardIds, "task " + id);
            }
        }
        for (const auto& tier : _game.MmrTierData)
        {
            NeedText(tier->NameKey, "rank tier");
            NeedText(tier->MainTierNameKey, "rank tier");
        }
        // With no tiers the loop above has nothing to report, so the empty table is tested
        // separately.
        if (_game.MmrTierData.empty())
        {
            Problem("there is no rank tier");
        }
    }

    // Checks the hero groups, the sponsorships with their reward tiers, and the run of room
    // levels.
    void Rooms()
    {
        for (const auto& [id, set] : _game.RoomSetOptionData)
        {
            for (int32_t hero : set->HeroIds)
            {
                Need(_game.Heroes, hero, "hero", "runner set " + std::to_string(id));
            }
            NeedText(set->SetOptionNameKey, "runner set " + std::to_string(id));
        }
        for (const auto& [id, faction] : _game.FactionData)
        {
            for (int32_t hero : faction->HeroIds)
            {
                Need(_game.Heroes, hero, "hero", "faction " + std::to_string(id));
            }
            NeedText(faction->FactionNameKey, "faction " + std::to_string(id));
        }
        for (const auto& [id, sponsorship] : _game.SponsorshipData)
        {
            for (int32_t tier : sponsorship->SponsorshipRewardIds)
            {
                Need(_game.SponsorshipRewardData, tier, "sponsorship reward tier",
                     "sponsorship " + std::to_string(id));
            }
            NeedText(sponsorship->SponsorshipNameKey, "sponsorship " + std::to_string(id));
        }
        for (const auto& [id, tier] : _game.SponsorshipRewardData)
        {
            for (int32_t reward : tier->RewardIds)
            {
                // Reward ids are numbers in this table but texts in RewardData, so 12 is looked up
                // as "12". A reward whose id is written "012" would not be found.
                Need(_game.RewardData, std::to_string(reward), "reward",
                     "sponsorship reward tier " + std::to_string(id));
            }
        }
        // Room levels must run from 1 without gaps. With rows 1, 2 and 4 the count is 3, so levels
        // 1 to 3 are looked up and 3 is reported. Once 1 to Count are all present there is no room
        // for a row outside that range, so rows such as 0 need no test of their own. An empty
        // table passes.
        for (int32_t level = 1; level <= _game.RoomUpgradeData.Count(); ++level)
        {
            Need(_game.RoomUpgradeData, level, "room level", "the room levels");
        }
    }

    // Only collects text keys, for level objects, tiles and game mode entries. The keys of the
    // first two tables are enum values, so their names are used to say where a key came from.
    void Editor()
    {
        for (const auto& [type, info] : _game.InteractionInfoData)
        {
            NeedText(info->NameKey, "level object " + std::string(EnumName(type)));
            NeedText(info->DescKey, "level object " + std::string(EnumName(type)));
        }
        for (const auto& [type, info] : _game.TileInfoData)
        {
            NeedText(info->NameKey, "tile " + std::string(EnumName(type)));
        }
        for (const auto& [id, mode] : _game.GameModeSelectionData)
        {
            const std::string where = "game mode entry " + std::to_string(id);
            NeedText(mode->title_key, where);
            NeedText(mode->player_count_key, where);
            NeedText(mode->video_desc_key, where);
        }
    }

    // A missing key reads as an empty text, just like a key with an empty value. Lists read this
    // way come out empty; an id read this way goes on to Need, which reports it unless the table
    // holds such a key. Missing required keys are named separately in Fixed.
    std::string Config(const std::string& key) const
    {
        const auto it = _config.find(key);
        return it == _config.end() ? std::string() : it->second;
    }

    // Checks what no table row names: ids, constants, configuration values and texts that the game
    // code expects to find. When code starts to rely on a new one, it belongs here or in one of
    // the Required lists, as nothing else would notice its absence.
    void Fixed()
    {
        for (int sound : ContentReferenceCheck::RequiredSoundIds())
        {
            Need(_game.Sounds, sound, "sound", "the game code");
        }
        for (const std::string& key : ContentReferenceCheck::RequiredGamePlayConsts())
        {
            if (!_gamePlay.contains(key))
            {
                Problem("the game-play constant \"" + key + "\" is missing");
            }
        }
        for (const std::string& key : ContentReferenceCheck::RequiredGameConfigKeys())
        {
            if (!_config.contains(key))
            {
                Problem("the configuration value \"" + key + "\" is missing");
            }
        }
        Need(_game.Buffs, 1001, "buff", "the box obstacles");
        Need(_game.Skills, 1001, "skill", "the box obstacles");
        Need(_game.Items, 20001, "item", "the tutorial's dummy runner");
        Need(_game.ProjectileShooterData, 1, "projectile shooter", "the editor's default placement");
        Need(_game.GameModeSelectionData, 1, "game mode entry", "the mode choice's first slot");
        int32_t theme = 0;
        if (!CellText::TryParse(Config("level_editor_theme_id"), theme))
        {
            Problem("the configuration value \"level_editor_theme_id\" is not an integer");
        }
        Need(_game.ThemeData, theme, "theme", "level_editor_theme_id");
        Need(_game.Products, Config("battle_pass_skip_product_id"), "product", "battle_pass_skip_product_id");
        Need(_game.RewardData, Config("daily_mission_allclear_reward_id"), "reward",
             "daily_mission_allclear_reward_id");
        // The number of milestones decides how many reward keys must exist: "10,20,30" asks for
        // weekly_mission_reward_ids_01 to weekly_mission_reward_ids_03. These names depend on the
        // data, so they are not in the fixed list of required keys; an absent one shows up as a
        // reward that does not exist.
        const auto milestones = SplitTrimmed(Config("weekly_mission_milestones"), ",");
        for (size_t n = 1; n <= milestones.size(); ++n)
        {
            const std::string key = "weekly_mission_reward_ids_0" + std::to_string(n);
            Need(_game.RewardData, Config(key), "reward", key);
        }
        for (const std::string& region : SplitTrimmed(Config("open_regions"), ","))
        {
            // A region needs its text under the name as written and in lower case: "EU" asks for
            // both "region_EU" and "region_eu". For a name already in lower case the two are equal
            // and the second call changes nothing.
            NeedText("region_" + region, "open_regions");
            NeedText("region_" + Platform::StringOps::Lower(region), "open_regions");
        }
        for (const std::string& closed : SplitTrimmed(Config("outgame_closed_contents"), ","))
        {
            // The comparison is exact, including upper and lower case, so "shop" is reported while
            // "Shop" passes. A new content that can be closed has to be added here, or its name
            // will be reported.
            static const std::set<std::string> contents = {
                "Shop",   "MyRoom",    "Attendance", "Mission",    "Advertisement",
                "Social", "Challenge", "MapEditor",  "BattlePass", "HostGame"};
            if (!contents.contains(closed))
            {
                Problem("outgame_closed_contents names no content " + closed);
            }
        }
        int32_t tips = 0;
        CellText::TryParse(Config("match_tip_amount"), tips);
        // Tips are numbered from 1 with three digits, so an amount of 3 asks for
        // match_making_random_tips_001 to match_making_random_tips_003. Tip 001 is asked for even
        // when the amount is below 1.
        for (int32_t k = 1; k <= std::max(tips, 1); ++k)
        {
            // The prefix has 25 characters and an int32_t of 1 or more has at most 10 digits, so
            // 64 bytes hold any key with its end mark. A longer prefix has to keep within that
            // room, as snprintf cuts off what does not fit.
            char key[64];
            std::snprintf(key, sizeof key, "match_making_random_tips_%03d", k);
            NeedText(key, "match_tip_amount");
        }
        // Walks the enum entries and not a table, so adding a mode or a LocalizationKey value at
        // once demands its text. The key is the enum name in lower case, with the prefix "mode_"
        // for the modes and without one for LocalizationKey.
        for (const auto& entry : EnumTraits<ModeType>::Entries)
        {
            NeedText("mode_" + Platform::StringOps::Lower(entry.Name), "the mode icons");
        }
        for (const auto& entry : EnumTraits<LocalizationKey>::Entries)
        {
            NeedText(Platform::StringOps::Lower(entry.Name), "LocalizationKey");
        }
        for (const std::string& key : ContentReferenceCheck::RequiredTextKeys())
        {
            NeedText(key, "the game code");
        }
    }

    // Resolves the keys collected by the other passes, in key order because the map is sorted.
    // Both languages must be filled in. Texts that no pass asked for are not looked at, so an
    // unused text may lack a language without a line here.
    void TextKeys()
    {
        for (const auto& [key, where] : _textKeys)
        {
            RecordPtr<LocalizationData> text;
            if (!_texts.LocalizationData.TryGetValue(key, text) || !text)
            {
                Problem(where + " names the text key \"" + key + "\", which has no text");
            }
            else if (text->EN_US.empty() || text->KO_KR.empty())
            {
                Problem("the text \"" + key + "\" lacks one of its languages");
            }
        }
    }

    const GameDataAsset& _game;
    const AnimationDataAsset& _animation;
    const LocalizationDataAsset& _texts;
    // Filled by the constructor and only read afterwards; Fixed tests it for required keys and
    // reads single values through Config.
    std::map<std::string, std::string> _config;
    std::set<std::string> _gamePlay;
    // Maps a text key to the first place that named it. NeedText fills it and TextKeys reads it at
    // the end of Run.
    std::map<std::string, std::string> _textKeys;
    std::vector<std::string> _problems;
};

} // namespace

// The Checker lives only for this call, so holding references to the content is enough. An empty
// result means that no problem was found.
std::vector<std::string> ContentReferenceCheck::Check(const ImportedContent& content)
{
    return Checker(content).Run();
}

// Adds one line for each collected use whose sprite name is in none of the atlases. It is
// independent of Check, so the atlases are only needed by callers that want the sprites checked.
std::vector<std::string>
ContentReferenceCheck::CheckSprites(const ImportedContent& content,
                                    const std::vector<std::shared_ptr<const Platform::SpriteAtlas>>& atlases)
{
    std::vector<std::string> problems;
    for (const ContentSpriteNames::Use& use : ContentSpriteNames::Collect(content))
    {
        // A name held by any one atlas is enough. Null atlases are skipped, and with an empty list
        // any_of is false, so each use is then reported as missing.
        const bool held = std::any_of(atlases.begin(), atlases.end(),
                                      [&](const auto& atlas) { return atlas && atlas->Contains(use.Name); });
        if (!held)
        {
            problems.push_back(use.Where + " names the sprite \"" + use.Name +
                               "\", which no sprite atlas holds");
        }
    }
    return problems;
}

// The four Required functions each keep their list in a local static, which is built on the first
// call and lives until the program ends, so the returned reference stays valid. Fixed looks these
// ids up directly, without the rule that treats zero as "no sound".
const std::vector<int>& ContentReferenceCheck::RequiredSoundIds()
{
    static const std::vector<int> ids = {
        1,  3,  4,     9,     10,    11,    12,    13,    48,    49,    50,    65,    66,    67,    68,
        69, 74, 10001, 10002, 10003, 20006, 20007, 20008, 20009, 20010, 20011, 20012, 20013, 20014, 20015};
    return ids;
}

// Only the presence of these keys is checked, not whether their values can be read as numbers. The
// match is exact, so a key renamed in the sheet must be renamed here as well.
const std::vector<std::string>& ContentReferenceCheck::RequiredGamePlayConsts()
{
    static const std::vector<std::string> keys = {"timeattack_timeout",
                                                  "crownchaser_round_time",
                                                  "crownchaser_crown_bonus_score",
                                                  "crownchaser_crown_collision_time",
                                                  "crownchaser_crown_score",
                                                  "wire_shoot_angle",
                                                  "wire_length",
                                                  "wire_maximum_angle",
                                                  "timingboost_goingdown_action_y",
                                                  "game_result_cut_scene_delay",
                                                  "joystick_slide_y",
                                                  "minimum_zoom_distance",
                                                  "maximum_zoom_distance",
                                                  "minimum_player_distance",
                                                  "maximum_player_distance",
                                                  "shrinking_zoom_in_speed",
                                                  "shrinking_zoom_out_speed",
                                                  "minimum_player_screen_y",
                                                  "maximum_player_screen_y",
                                                  "personalcam_minimum_zoom_distance",
                                                  "personalcam_screen_y",
                                                  "player_screen_y_lerp_speed",
                                                  "camera_framing_screen_y_speed",
                                                  "dead_zone_decrease_speed",
                                                  "dead_zone_start_time",
                                                  "dead_zone_minimum_width",
                                                  "dead_zone_minimum_height",
                                                  "dead_zone_margin_width",
                                                  "dead_zone_margin_height",
                                                  "dead_zone_width_offset",
                                                  "dead_zone_height_offset",
                                                  "dead_zone_last_phase_start_time",
                                                  "dead_zone_last_phase_speed",
                                                  "dead_zone_damage_hp_percent"};
    return keys;
}

// Listed keys must be present, though their values may be empty as far as the list is concerned.
// Fixed reads some of them again and checks those values further, such as level_editor_theme_id,
// open_regions and battle_pass_skip_product_id. The spelling must match the data letter for
// letter.
const std::vector<std::string>& ContentReferenceCheck::RequiredGameConfigKeys()
{
    static const std::vector<std::string> keys = {"open_regions",
                                                  "outgame_closed_contents",
                                                  "runner_switching_reset_count",
                                                  "runner_switching_battle_pass_reset_count",
                                                  "result_renner_ui_show_delay_time",
                                                  "match_tip_amount",
                                                  "daily_puzzle_task_id",
                                                  "gallery_rotation_modifier",
                                                  "runner_toggle_anim_key",
                                                  "box_ticket_refill_count",
                                                  "daily_mission_change_cost",
                                                  "daily_mission_task_id_prefix",
                                                  "pass_mission_task_id_prefix",
                                                  "expected_daily_mission_reward_points",
                                                  "expected_pass_mission_reward_points",
                                                  "battle_pass_mission_reroll_limit",
                                                  "weekly_mission_task_id_01",
                                                  "weekly_mission_milestones",
                                                  "battle_pass_refill_stock_limit",
                                                  "battle_pass_refill_stock_recovery",
                                                  "battle_pass_skip_product_id",
                                                  "daily_mission_allclear_task_id",
                                                  "daily_mission_allclear_reward_id",
                                                  "level_editor_block_limit",
                                                  "level_editor_interaction_limit",
                                                  "level_editor_decoration_limit",
                                                  "level_editor_map_width_limit",
                                                  "level_editor_map_height_limit",
                                                  "level_editor_theme_id",
                                                  "interaction_group_id_min",
                                                  "interaction_group_id_max",
                                                  "bot_trigger_cooldown_min",
                                                  "bot_trigger_cooldown_max",
                                                  "bot_trigger_cooldown_modifier",
                                                  "bot_trigger_delay_min",
                                                  "bot_trigger_delay_max",
                                                  "bot_trigger_delay_modifier",
                                                  "bot_trigger_delay_randomizer_min",
                                                  "bot_trigger_delay_randomizer_max",
                                                  "bot_trigger_delay_randomizer_modifier",
                                                  "tutorial_trigger_number_min",
                                                  "tutorial_trigger_number_max",
                                                  "tutorial_trigger_number_modifier",
                                                  "laser_max_length",
                                                  "laser_max_start_time",
                                                  "laser_launch_delay",
                                                  "laser_launch_time",
                                                  "laser_after_launch_delay"};
    return keys;
}

// Text keys that are asked for whether or not a table row names them. They pass through NeedText,
// so both languages are required, and a key already collected from a table is reported under that
// earlier place and not under "the game code".
const std::vector<std::string>& ContentReferenceCheck::RequiredTextKeys()
{
    static const std::vector<std::string> keys = {"error_network_connection",
                                                  "social_ui_error_player_count",
                                                  "failed_to_upload_agreement",
                                                  "ui_mmr_unranked",
                                                  "mode_desc_battle_run",
                                                  "mode_desc_puzzle",
                                                  "mode_desc_floor_is_lava",
                                                  "custom_level_limit_block_key",
                                                  "custom_level_limit_interaction_key",
                                                  "custom_level_limit_decoration_key",
                                                  "level_editor_save_message",
                                                  "custom_level_daily_key",
                                                  "group_invite_message_key",
                                                  "group_request_message_key",
                                                  "group_remove_message_key",
                                                  "group_party_time_key",
                                                  "cosmetic_msg_purchase_fail_key",
                                                  "ask_buying_runner",
                                                  "buy_runner",
                                                  "runner_ui_locked",
                                                  "runner_ui_upgrade_max_level",
                                                  "runner_ui_upgrade_not_enough",
                                                  "shop_battlepass_required",
                                                  "shop_todayoffer_already_received",
                                                  "shopui_buy_limit_count",
                                                  "shopui_buy_limit_count_exceeded",
                                                  "ui_purchase_not_available",
                                                  "lobby_box_ticket",
                                                  "lootbox_reward_type_resource_name"};
    return keys;
}

} // namespace Vantrel::Tools::Import
