/*
 * Turns sheets of text cells into the typed tables of an ImportedContent. A static registry pairs
 * each table name with an importer; SheetNames lists the names, and Import matches the given
 * sheets against them and runs the importers in registry order. An importer has SheetRecords read
 * the rows into records, checks the key cells and the uniqueness its table needs, and files the
 * result in its own member of the content. Bad input leaves as an ImportException, to which Import
 * adds the source of the sheet. CheckConversion is a separate step for a caller to run on the
 * finished content, and it changes nothing in it.
 */
#include "tools/import/ContentImporter.h"

#include "data/localization/LocalizationDataMap.h"
#include "data/tables/AccountLevelDataMap.h"
#include "data/tables/AdvertisementDataMap.h"
#include "data/tables/AnimationDataMap.h"
#include "data/tables/BasicUserDataMap.h"
#include "data/tables/BattlePassDataMap.h"
#include "data/tables/BuffDataMap.h"
#include "data/tables/CellText.h"
#include "data/tables/CharacterSkinDataMap.h"
#include "data/tables/ClaimableLootBoxTaskDataMap.h"
#include "data/tables/ContentDetailDataMap.h"
#include "data/tables/DataStore.h"
#include "data/tables/EffectDataMap.h"
#include "data/tables/EffectUIDataMap.h"
#include "data/tables/EnvConstData.h"
#include "data/tables/FactionDataMap.h"
#include "data/tables/GameModeSelectionDataMap.h"
#include "data/tables/HeroDataMap.h"
#include "data/tables/HeroLevelDataMap.h"
#include "data/tables/HeroParryDataMap.h"
#include "data/tables/InteractionInfoDataMap.h"
#include "data/tables/ItemDataMap.h"
#include "data/tables/ItemRarityDataMap.h"
#include "data/tables/ItemUpgradeDataMap.h"
#include "data/tables/LootBoxTierDataMap.h"
#include "data/tables/MapDataMap.h"
#include "data/tables/MasteryLevelDataMap.h"
#include "data/tables/MissionDataMap.h"
#include "data/tables/MmrTierDataMap.h"
#include "data/tables/OtherTaskDataMap.h"
#include "data/tables/ProductDataMap.h"
#include "data/tables/ProjectileShooterDataMap.h"
#include "data/tables/RankBasedConstDataMap.h"
#include "data/tables/RankBasedItemsDataMap.h"
#include "data/tables/RewardDataMap.h"
#include "data/tables/RoomSetOptionDataMap.h"
#include "data/tables/RoomUpgradeDataMap.h"
#include "data/tables/ShopCategoryOrderDataMap.h"
#include "data/tables/ShopLayoutDataMap.h"
#include "data/tables/SkillDataMap.h"
#include "data/tables/SkillDestructionDataMap.h"
#include "data/tables/SkillViewStatDataMap.h"
#include "data/tables/SoundDataMap.h"
#include "data/tables/SponsorshipDataMap.h"
#include "data/tables/SponsorshipRewardDataMap.h"
#include "data/tables/StadiumDataMap.h"
#include "data/tables/SystemConstData.h"
#include "data/tables/ThemeDataMap.h"
#include "data/tables/TileInfoDataMap.h"
#include "data/tables/WelcomeAttendanceDataMap.h"
#include "tools/import/BuffStatDataMap.h"
#include "tools/import/ConstantRowMap.h"
#include "tools/import/GameConfigDataMap.h"
#include "tools/import/GamePlayConstsMap.h"
#include "tools/import/ImportException.h"
#include "tools/import/SheetRecords.h"
#include "tools/import/SkillLevelRowMap.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <type_traits>

namespace Vantrel::Tools::Import
{

using namespace Engine::Data;

namespace
{

// Gives the cell as text for error messages. A cell the row does not have reads as an empty
// string, so building a message needs no check of its own.
std::string CellOf(const SheetRow& row, std::string_view column)
{
    const auto cell = row.Cell(column);
    return cell ? std::string(*cell) : std::string();
}

// Remembers the row of every key of one table, so that a key given twice is reported with both rows.
template <typename K> class KeyRows
{
public:
    // Call it before the record is stored, so that a repeat is reported with its rows and never
    // reaches the table. The key is compared in its converted form, while the message quotes the
    // raw text of the given column; for a pair key that is only the part standing in that column.
    void Add(const K& key, const SheetRow& row, std::string_view column)
    {
        // emplace leaves an existing entry untouched, so the map keeps the first row of a key.
        // With key 12 in rows 5 and 9, the call for row 9 inserts nothing, finds 5 in the entry,
        // and the error is placed at row 9 and names row 5 as the first.
        const auto [it, inserted] = _rows.emplace(key, row.RowIndex());
        if (!inserted)
        {
            // The exception ends the import of the sheet at the first repeat; later repeats show
            // up only after this one is corrected and the import runs again.
            throw ImportException::At(row.SheetName(), row.RowIndex(), column,
                                      "duplicate key \"" + CellOf(row, column) + "\" (first given in row " +
                                          std::to_string(it->second) + ")");
        }
    }

private:
    // Key to the row number that first gave it. K needs an operator<, which std::pair supplies for
    // the two-part keys. An instance serves one import of one sheet, so equal keys in different
    // sheets do not meet.
    std::map<K, int32_t> _rows;
};

// A map table: key columns[0] gives the key.
template <typename K, typename T, typename KeyOf>
void ImportMap(const Sheet& sheet, const BaseDataMap<T>& map, const std::vector<std::string>& required,
               KeyOf keyOf, RecordMap<K, T>& table)
{
    // The full column list goes to SheetRecords, but the loop below demands a filled cell only in
    // the first column. A column added to the list of a map table is therefore not checked for
    // empty cells here.
    const SheetRecords<T> records(sheet, map, required);
    KeyRows<K> keys;
    records.ForEach(
        [&](T&& record, const SheetRow& row)
        {
            // Demanded before the key is used, so that an empty key cell is reported as such and
            // not filed under whatever value the record holds for it.
            SheetRecords<T>::RequireCell(row, required.front());
            // The key must be taken as a copy while the record is whole: the record is moved into
            // its shared pointer two steps further on, and a string key read after that could be
            // empty.
            const K key = keyOf(record);
            keys.Add(key, row, required.front());
            table.Add(key, std::make_shared<const T>(std::move(record)));
        });
}

// A nested map table: columns[0] gives the outer key, columns[1] the inner one.
template <typename K1, typename K2, typename T, typename OuterOf, typename InnerOf>
void ImportNested(const Sheet& sheet, const BaseDataMap<T>& map, const std::vector<std::string>& required,
                  OuterOf outerOf, InnerOf innerOf, NestedRecordMap<K1, K2, T>& table)
{
    // Inner maps are first built in a local list and handed to the table after the last row,
    // because the table holds them as const and they could not grow once filed. An exception on
    // the way leaves the table without any of the groups.
    const SheetRecords<T> records(sheet, map, required);
    // Keeps the outer keys in the order of their first appearance, which the sorted groupIndex
    // would lose. Outer keys 7, 3, 7 give the groups 7 and 3, in that order.
    std::vector<std::pair<K1, std::shared_ptr<RecordMap<K2, T>>>> groups;
    std::map<K1, size_t> groupIndex;
    // Only the pair has to be unique: (2, 1) and (3, 1) stand side by side, while a second (2, 1)
    // is refused.
    KeyRows<std::pair<K1, K2>> keys;
    records.ForEach(
        [&](T&& record, const SheetRow& row)
        {
            SheetRecords<T>::RequireCell(row, required[0]);
            SheetRecords<T>::RequireCell(row, required[1]);
            const K1 outer = outerOf(record);
            const K2 inner = innerOf(record);
            keys.Add({outer, inner}, row, required[1]);
            // The current size is the position the new group will take, so index and list stay in
            // step only if the emplace_back below follows each successful insertion. For outer
            // keys 7, 3, 7 the positions are 0, 1 and 0 again. A position is kept and not a
            // pointer, since a growing vector moves its elements.
            auto [it, inserted] = groupIndex.emplace(outer, groups.size());
            if (inserted)
            {
                groups.emplace_back(outer, std::make_shared<RecordMap<K2, T>>());
            }
            groups[it->second].second->Add(inner, std::make_shared<const T>(std::move(record)));
        });
    for (auto& [outer, inner] : groups)
    {
        // From here on the inner map is shared as const; the moved-from pointer in groups is empty
        // and is not used again.
        table.Add(outer, std::shared_ptr<const RecordMap<K2, T>>(std::move(inner)));
    }
}

// A map of lists: columns[0] gives the key; the rows of one key keep their sheet order.
template <typename K, typename T, typename KeyOf>
void ImportListMap(const Sheet& sheet, const BaseDataMap<T>& map, const std::vector<std::string>& required,
                   KeyOf keyOf, RecordListMap<K, T>& table)
{
    // No KeyRows here, since rows that repeat a key are what fills a list. Only the first column's
    // cell is demanded; the other required columns go to SheetRecords alone.
    const SheetRecords<T> records(sheet, map, required);
    std::vector<std::pair<K, std::shared_ptr<RecordList<T>>>> groups;
    std::map<K, size_t> groupIndex;
    records.ForEach(
        [&](T&& record, const SheetRow& row)
        {
            SheetRecords<T>::RequireCell(row, required.front());
            const K key = keyOf(record);
            // Same scheme as in ImportNested: the number stored for a key is the place of its list
            // in groups. For keys 1, 2, 1 the third row finds place 0 and is appended behind the
            // first.
            auto [it, inserted] = groupIndex.emplace(key, groups.size());
            if (inserted)
            {
                groups.emplace_back(key, std::make_shared<RecordList<T>>());
            }
            groups[it->second].second->push_back(std::make_shared<const T>(std::move(record)));
        });
    for (auto& [key, list] : groups)
    {
        // Lists are filed in the order their keys first appear in the sheet, and can no longer be
        // appended to through the table.
        table.Add(key, std::shared_ptr<const RecordList<T>>(std::move(list)));
    }
}

// A list table; with a key function the key must still be unique (the store keys these lists).
template <typename T, typename KeyOf>
void ImportList(const Sheet& sheet, const BaseDataMap<T>& map, const std::vector<std::string>& required,
                KeyOf keyOf, RecordList<T>& table)
{
    // The records keep their sheet order in the table. A failing row leaves the rows before it
    // already in the list, so the content must be dropped after an exception, as Import does by
    // not returning it.
    const SheetRecords<T> records(sheet, map, required);
    using K = std::decay_t<decltype(keyOf(std::declval<const T&>()))>;
    KeyRows<K> keys;
    records.ForEach(
        [&](T&& record, const SheetRow& row)
        {
            // Stricter than the map importers: here each required column must have a filled cell
            // in each row, not just the key column.
            for (const std::string& column : required)
            {
                SheetRecords<T>::RequireCell(row, column);
            }
            // The key function has to read the record before the next statement moves it away. The
            // first required column must be the one that yields the key, because the duplicate
            // message quotes that cell.
            keys.Add(keyOf(record), row, required.front());
            table.push_back(std::make_shared<const T>(std::move(record)));
        });
}

// For a sheet that describes one record in one row with a column per field. No column is named as
// required, and no single cell is demanded here.
template <typename T>
void ImportSingle(const Sheet& sheet, const BaseDataMap<T>& map, std::shared_ptr<const T>& table)
{
    // The empty list means there is no key column, so neither RequireCell nor KeyRows has a part
    // in this import.
    const SheetRecords<T> records(sheet, map, {});
    // Checked before reading, because the assignment below would let a later row replace an
    // earlier one without notice, and an empty sheet would leave the table unset.
    if (sheet.Rows.size() != 1)
    {
        throw ImportException::OfSheet(sheet.Name, "the sheet must hold exactly one row, it holds " +
                                                       std::to_string(sheet.Rows.size()));
    }
    records.ForEach([&](T&& record, const SheetRow&)
                    { table = std::make_shared<const T>(std::move(record)); });
}

// A single record written one field per row (columns key and value).
template <typename T> void ImportConstants(const Sheet& sheet, std::shared_ptr<const T>& table)
{
    // T must offer VisitFields, which calls the visitor with the name and a reference for each
    // field. That one list drives the assignment, the count and the search for missing names, so a
    // field added there is at once demanded of the sheet.
    static const ConstantRowMap map;
    const SheetRecords<ConstantRow> records(sheet, map, {"key", "value"});
    // Filled as a local, mutable record and published only at the end; an exception leaves the
    // table as it was.
    auto record = std::make_shared<T>();
    KeyRows<std::string> keys;
    records.ForEach(
        [&](ConstantRow&& constant, const SheetRow& row)
        {
            SheetRecords<ConstantRow>::RequireCell(row, "key");
            SheetRecords<ConstantRow>::RequireCell(row, "value");
            // Trimmed, so white space around a name neither hides a duplicate nor keeps the name
            // from matching. Names are otherwise compared exactly, including case.
            const std::string key(CellText::Trim(constant.Key));
            keys.Add(key, row, "key");
            bool known = false;
            // The fields differ in type, so the record cannot be indexed by name. The visitor runs
            // over the fields and skips those with another name; in the matching call the generic
            // parameter carries the field's own type.
            T::VisitFields(*record,
                           [&](std::string_view name, auto& field)
                           {
                               if (name != key)
                               {
                                   return;
                               }
                               known = true;
                               // Parsed into a fresh value of the field's type, so the target is
                               // assigned only after the text was accepted. The type of the field
                               // thus decides which text is valid.
                               std::remove_reference_t<decltype(field)> value{};
                               if (!CellText::TryParse(constant.Value, value))
                               {
                                   throw ImportException::At(sheet.Name, row.RowIndex(), "value",
                                                             "\"" + constant.Value +
                                                                 "\" is not a valid number");
                               }
                               field = value;
                           });
            // An unknown name is an error and not skipped, so a misspelled key is reported at its
            // own row and not merely as a missing field at the end.
            if (!known)
            {
                throw ImportException::At(sheet.Name, row.RowIndex(), "key",
                                          "\"" + key + "\" is no field of the record");
            }
        });
    // Every field must be given: count the accepted keys against the record's fields.
    int32_t fields = 0;
    T::VisitFields(*record, [&](std::string_view, auto&) { ++fields; });
    // Comparing the two counts is enough, since the loop has refused unknown and repeated keys.
    // With 5 fields and 4 accepted rows exactly one field has no row; more rows than fields cannot
    // get this far.
    if (static_cast<int32_t>(sheet.Rows.size()) != fields)
    {
        // Reached only on the failing path, so a pass over all rows for each field is acceptable.
        // It gathers all missing names, which lets them be added in one go.
        std::string missing;
        T::VisitFields(*record,
                       [&](std::string_view name, auto&)
                       {
                           bool present = false;
                           for (const SheetDataRow& data : sheet.Rows)
                           {
                               const SheetRow row(sheet.Name, data.Number, sheet.Headers, data.Cells);
                               const auto cell = row.Cell("key");
                               // Trimmed as in the loop above; otherwise a key with white space
                               // around it would have been accepted there and be called missing
                               // here.
                               present = present || (cell && CellText::Trim(*cell) == name);
                           }
                           if (!present)
                           {
                               missing += missing.empty() ? "" : ", ";
                               missing.append(name);
                           }
                       });
        throw ImportException::OfSheet(sheet.Name, "no row for the field(s) " + missing);
    }
    table = std::move(record);
}

// Folds the rows of one skill into a JSON array and stores it as text, one object per level in
// sheet order. Two rows for skill 12, level 1 with {"damage":5} and level 2 without parameters,
// become [{"level":1,"damage":5},{"level":2}]. Levels may come in any order and with gaps; only a
// repeated pair of skill and level is refused.
void ImportSkillLevels(const Sheet& sheet, Tools::GenericDictionary<int32_t, std::string>& table)
{
    static const SkillLevelRowMap map;
    const SheetRecords<SkillLevelRow> records(sheet, map, {"skill_id", "level"});
    // The ordered JSON type keeps members in the order they are inserted, so the text follows the
    // sheet and the same sheet gives the same text. The default nlohmann type would sort the
    // names.
    std::vector<std::pair<int32_t, nlohmann::ordered_json>> skills;
    std::map<int32_t, size_t> skillIndex;
    KeyRows<std::pair<int32_t, int32_t>> keys;
    records.ForEach(
        [&](SkillLevelRow&& level, const SheetRow& row)
        {
            SheetRecords<SkillLevelRow>::RequireCell(row, "skill_id");
            SheetRecords<SkillLevelRow>::RequireCell(row, "level");
            keys.Add({level.SkillId, level.Level}, row, "level");
            // An empty or blank parameter cell is allowed and counts as an empty object, which
            // leaves an element holding the level alone.
            nlohmann::ordered_json params = nlohmann::ordered_json::object();
            if (!CellText::Trim(level.Params).empty())
            {
                try
                {
                    params = nlohmann::ordered_json::parse(level.Params);
                }
                catch (const nlohmann::json::parse_error& error)
                {
                    // parse_error derives from json::exception, so its handler must stand first;
                    // behind the general one it would never run and the byte position would be
                    // lost.
                    throw ImportException::At(sheet.Name, row.RowIndex(), "params",
                                              "not valid JSON (at byte " + std::to_string(error.byte) + ")");
                }
                catch (const nlohmann::json::exception&)
                {
                    throw ImportException::At(sheet.Name, row.RowIndex(), "params", "not valid JSON");
                }
                // Parsing accepts any JSON value, so a cell holding 5 or [1,2] gets past the
                // parser and is stopped here. The merge below relies on named members.
                if (!params.is_object())
                {
                    throw ImportException::At(sheet.Name, row.RowIndex(), "params",
                                              "the parameters must be one JSON object");
                }
                // The parameters are merged into an element that already has a level member; a
                // second one would overwrite the number from the level column.
                if (params.contains("level"))
                {
                    throw ImportException::At(sheet.Name, row.RowIndex(), "params",
                                              "the level belongs in the level column, not in the parameters");
                }
            }
            nlohmann::ordered_json element = nlohmann::ordered_json::object();
            // Set before the parameters so that level is the first member of each element; the
            // parameters follow in the order they were written.
            element["level"] = level.Level;
            for (auto& [name, value] : params.items())
            {
                element[name] = value;
            }
            // The skill's array is found by position, as the groups are in ImportNested, so rows
            // of one skill need not be adjacent in the sheet.
            auto [it, inserted] = skillIndex.emplace(level.SkillId, skills.size());
            if (inserted)
            {
                skills.emplace_back(level.SkillId, nlohmann::ordered_json::array());
            }
            skills[it->second].second.push_back(std::move(element));
        });
    for (const auto& [skill, levels] : skills)
    {
        table.Add(skill, levels.dump());
    }
}

// A sheet row gives only the lower bound of a tier. The upper bound is taken from the tier after
// it, so the rows are collected first and published once all of them are known.
void ImportMmrTiers(const Sheet& sheet, RecordList<MmrTierData>& table)
{
    static const MmrTierDataMap map;
    const SheetRecords<MmrTierData> records(sheet, map, {"ordinal_min"});
    std::vector<MmrTierData> tiers;
    records.ForEach(
        [&](MmrTierData&& tier, const SheetRow& row)
        {
            SheetRecords<MmrTierData>::RequireCell(row, "ordinal_min");
            // The negated comparison also refuses equal bounds, and a NaN on either side, which a
            // plain test for less or equal would let through. Strictly rising bounds mean that no
            // derived range is empty or reversed.
            if (!tiers.empty() && !(tier.OrdinalMin > tiers.back().OrdinalMin))
            {
                throw ImportException::At(
                    sheet.Name, row.RowIndex(), "ordinal_min",
                    "the tiers must rise: this tier does not start above the one before");
            }
            tiers.push_back(std::move(tier));
        });
    for (size_t i = 0; i < tiers.size(); ++i)
    {
        // Lower bounds 0, 10 and 25 give upper bounds 10, 25 and the largest double, so a tier
        // ends where the next begins and the last is open above. Any value already in OrdinalMax
        // is overwritten. The next tier is still whole at this point, because a tier is moved out
        // only after its own bound is set.
        tiers[i].OrdinalMax =
            i + 1 < tiers.size() ? tiers[i + 1].OrdinalMin : std::numeric_limits<double>::max();
        table.push_back(std::make_shared<const MmrTierData>(std::move(tiers[i])));
    }
}

// Files the texts under their key. Only the key cell is demanded row by row; the language columns
// are passed to SheetRecords as required but get no further check in this function.
void ImportTexts(const Sheet& sheet, RecordMap<std::string, LocalizationData>& table)
{
    static const LocalizationDataMap map;
    const SheetRecords<LocalizationData> records(sheet, map, {"key", "en_us", "ko_kr"});
    KeyRows<std::string> keys;
    records.ForEach(
        [&](LocalizationData&& text, const SheetRow& row)
        {
            SheetRecords<LocalizationData>::RequireCell(row, "key");
            // Unlike the names of constants, a text key is refused and not trimmed, so the key in
            // the table is exactly what the cell holds.
            if (CellText::Trim(text.Key) != text.Key)
            {
                throw ImportException::At(sheet.Name, row.RowIndex(), "key", "white space around the key");
            }
            keys.Add(text.Key, row, "key");
            // A copy is needed: passing text.Key itself would hand Add a reference into a record
            // that is moved from in the same call.
            std::string key = text.Key;
            table.Add(key, std::make_shared<const LocalizationData>(std::move(text)));
        });
}

using TableImport = std::function<void(const Sheet&, ImportedContent&)>;

// One line of the registry: a sheet name and the function that imports such a sheet.
struct TableEntry
{
    // Matched exactly against Sheet::Name, case included. It must be unique in the registry, or
    // the same sheet would be imported twice.
    std::string Name;
    // Writes only to the member of the content that belongs to this table, so the entries do not
    // depend on each other's results.
    TableImport Import;
};

// Builds one column map per type at its first use and keeps it until the program ends, so the
// reference stays valid and repeated imports do not build the map again.
template <typename TMap> const TMap& MapOf()
{
    static const TMap map;
    return map;
}

// The registry, built once at the first call. Its order decides the order of SheetNames, of the
// imports and of the names in the message about missing sheets. A new table needs an entry here;
// without one, Import refuses its sheet as unknown.
const std::vector<TableEntry>& Tables()
{
    static const std::vector<TableEntry> tables = []
    {
        std::vector<TableEntry> t;
        const auto add = [&](std::string name, TableImport import) {
            t.push_back({std::move(name), import});
        };
        // Several tables share one record type and column layout and differ only in the member
        // they fill. The outer lambda takes a pointer to that member and returns the importer for
        // it. The pointer is captured by value because the returned importer outlives the call.
        const auto missions = [](auto member)
        {
            return [member](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<MissionDataMap>(), {"task_id"}, [](const MissionData& r) { return r.TaskId; },
                    (*c.GameData).*member);
            };
        };
        const auto ads = [](auto member)
        {
            return [member](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<AdvertisementDataMap>(), {"task_id"},
                    [](const AdvertisementData& r) { return r.TaskId; }, (*c.GameData).*member);
            };
        };
        const auto otherTasks = [](auto member)
        {
            return [member](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<OtherTaskDataMap>(), {"task_id"},
                    [](const OtherTaskData& r) { return r.TaskId; }, (*c.GameData).*member);
            };
        };

        add("SystemConsts",
            [](const Sheet& s, ImportedContent& c) { ImportConstants(s, c.GameData->SystemConsts); });
        add("EnvConsts",
            [](const Sheet& s, ImportedContent& c) { ImportConstants(s, c.GameData->EnvConsts); });
        // Typical entry: the first column named must be the one the key function reads, since
        // empty and duplicate keys are reported under that column name.
        add("RankBasedConsts",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<RankBasedConstDataMap>(), {"rank"},
                    [](const RankBasedConstData& r) { return r.Rank; }, c.GameData->RankBasedConsts);
            });
        add("Heroes",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<HeroDataMap>(), {"id"}, [](const HeroData& r) { return r.ID; },
                    c.GameData->Heroes);
            });
        add("HeroesLevelData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportNested(
                    s, MapOf<HeroLevelDataMap>(), {"id", "level"},
                    [](const HeroLevelData& r) { return r.ID; },
                    [](const HeroLevelData& r) { return r.Level; }, c.GameData->HeroesLevelData);
            });
        add("HeroesParryData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<HeroParryDataMap>(), {"id"}, [](const HeroParryData& r) { return r.HeroId; },
                    c.GameData->HeroesParryData);
            });
        add("Skills",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<SkillDataMap>(), {"id"}, [](const SkillData& r) { return r.ID; },
                    c.GameData->Skills);
            });
        add("SkillsLevelData",
            [](const Sheet& s, ImportedContent& c) { ImportSkillLevels(s, c.GameData->SkillsLevelData); });
        add("SkillDestructionData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<SkillDestructionDataMap>(), {"own_type"},
                    [](const SkillDestructionData& r) { return r.OwnType; },
                    c.GameData->SkillDestructionData);
            });
        add("Items",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ItemDataMap>(), {"id"}, [](const ItemData& r) { return r.ID; },
                    c.GameData->Items);
            });
        // Ranks repeat from one number of players to the next, so the player count is the outer
        // key and only the pair of both must be unique.
        add("RankBasedItems",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportNested(
                    s, MapOf<RankBasedItemsDataMap>(), {"number_of_player", "rank"},
                    [](const RankBasedItemsData& r) { return r.NumberOfPlayer; },
                    [](const RankBasedItemsData& r) { return r.Rank; }, c.GameData->RankBasedItems);
            });
        add("Buffs",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<BuffDataMap>(), {"id"}, [](const BuffData& r) { return r.ID; },
                    c.GameData->Buffs);
            });
        // The key is the id alone, so a second row for an id is refused even if its type differs.
        add("BuffStats",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<BuffStatDataMap>(), {"id", "type", "value"},
                    [](const BuffStatData& r) { return r.ID; }, c.GameData->BuffStats);
            });
        add("Sounds",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<SoundDataMap>(), {"id"}, [](const SoundData& r) { return r.ID; },
                    c.GameData->Sounds);
            });
        add("ThemeData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ThemeDataMap>(), {"id"}, [](const ThemeData& r) { return r.ID; },
                    c.GameData->ThemeData);
            });
        add("ProjectileShooterData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ProjectileShooterDataMap>(), {"id"},
                    [](const ProjectileShooterData& r) { return r.ID; }, c.GameData->ProjectileShooterData);
            });
        // Both cells must be filled in each row, because ImportList demands all the columns listed
        // here.
        add("GamePlayConsts",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportList(
                    s, MapOf<GamePlayConstsMap>(), {"key", "value"},
                    [](const GamePlayConsts& r) { return r.Key; }, c.GameData->GamePlayConsts);
            });
        // Groups the maps by mode; the enum is cast because the table is keyed by int32_t. The ids
        // of the maps are not compared with each other.
        add("Maps",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportListMap(
                    s, MapOf<MapDataMap>(), {"mode", "id"},
                    [](const MapData& r) { return static_cast<int32_t>(r.ModeType); }, c.GameData->Maps);
            });
        add("GameModeSelectionData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<GameModeSelectionDataMap>(), {"id"},
                    [](const GameModeSelectionData& r) { return r.ID; }, c.GameData->GameModeSelectionData);
            });
        // One list per hero, in sheet order, with hero_id as the grouping key; the skin's own id
        // plays no part in the grouping.
        add("CharacterSkinData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportListMap(
                    s, MapOf<CharacterSkinDataMap>(), {"hero_id", "id"},
                    [](const CharacterSkinData& r) { return r.HeroId; }, c.GameData->CharacterSkinData);
            });
        add("BasicUserData", [](const Sheet& s, ImportedContent& c)
            { ImportSingle(s, MapOf<BasicUserDataMap>(), c.GameData->BasicUserData); });
        add("ItemRarityData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ItemRarityDataMap>(), {"rarity_type"},
                    [](const ItemRarityData& r) { return r.RarityType; }, c.GameData->ItemRarityData);
            });
        add("ItemUpgradeData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportNested(
                    s, MapOf<ItemUpgradeDataMap>(), {"rarity_type", "level"},
                    [](const ItemUpgradeData& r) { return r.RarityType; },
                    [](const ItemUpgradeData& r) { return r.Level; }, c.GameData->ItemUpgradeData);
            });
        // Written out because neither helper fits: the target is a plain list like those of
        // ImportList, but a key may occur in more than one row, so no KeyRows is used. The rows
        // keep their sheet order.
        add("SkillViewStat",
            [](const Sheet& s, ImportedContent& c)
            {
                const SheetRecords<SkillViewStatData> records(s, MapOf<SkillViewStatDataMap>(), {"key"});
                records.ForEach(
                    [&](SkillViewStatData&& r, const SheetRow& row)
                    {
                        SheetRecords<SkillViewStatData>::RequireCell(row, "key");
                        c.GameData->SkillViewStat.push_back(
                            std::make_shared<const SkillViewStatData>(std::move(r)));
                    });
            });
        add("LifetimeMissionData", missions(&GameDataAsset::LifetimeMissionData));
        add("DailyMissionData", missions(&GameDataAsset::DailyMissionData));
        add("WelcomeAttendanceData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<WelcomeAttendanceDataMap>(), {"point"},
                    [](const WelcomeAttendanceData& r) { return r.Point; },
                    c.GameData->WelcomeAttendanceData);
            });
        add("AccountLevelData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<AccountLevelDataMap>(), {"account_level"},
                    [](const AccountLevelData& r) { return r.AccountLevel; }, c.GameData->AccountLevelData);
            });
        add("StadiumData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<StadiumDataMap>(), {"id"}, [](const StadiumData& r) { return r.Id; },
                    c.GameData->StadiumData);
            });
        add("MasteryLevelData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportNested(
                    s, MapOf<MasteryLevelDataMap>(), {"hero_id", "mastery_level"},
                    [](const MasteryLevelData& r) { return r.HeroId; },
                    [](const MasteryLevelData& r) { return r.MasteryLevel; }, c.GameData->MasteryLevelData);
            });
        add("RewardData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<RewardDataMap>(), {"reward_id"}, [](const RewardData& r) { return r.ID; },
                    c.GameData->RewardData);
            });
        add("ContentData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ContentDetailDataMap>(), {"content_id"},
                    [](const ContentDetailData& r) { return r.ID; }, c.GameData->ContentData);
            });
        // Only key is listed, so an entry with an empty value cell is not refused by ImportList,
        // unlike one in GamePlayConsts.
        add("GameConfigData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportList(
                    s, MapOf<GameConfigDataMap>(), {"key"}, [](const GameConfigData& r) { return r.Key; },
                    c.GameData->GameConfigData);
            });
        add("Products",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ProductDataMap>(), {"product_id"},
                    [](const ProductData& r) { return r.ProductId; }, c.GameData->Products);
            });
        add("InteractionInfoData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<InteractionInfoDataMap>(), {"interaction_type"},
                    [](const InteractionInfoData& r) { return r.Type; }, c.GameData->InteractionInfoData);
            });
        add("TileInfoData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<TileInfoDataMap>(), {"tile_type"}, [](const TileInfoData& r) { return r.Type; },
                    c.GameData->TileInfoData);
            });
        add("RoomUpgradeData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<RoomUpgradeDataMap>(), {"level"},
                    [](const RoomUpgradeData& r) { return r.Level; }, c.GameData->RoomUpgradeData);
            });
        add("FactionData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<FactionDataMap>(), {"id"}, [](const FactionData& r) { return r.ID; },
                    c.GameData->FactionData);
            });
        add("RoomSetOptionData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<RoomSetOptionDataMap>(), {"id"}, [](const RoomSetOptionData& r) { return r.ID; },
                    c.GameData->RoomSetOptionData);
            });
        add("SponsorshipData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<SponsorshipDataMap>(), {"id"}, [](const SponsorshipData& r) { return r.ID; },
                    c.GameData->SponsorshipData);
            });
        add("SponsorshipRewardData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<SponsorshipRewardDataMap>(), {"id"},
                    [](const SponsorshipRewardData& r) { return r.ID; }, c.GameData->SponsorshipRewardData);
            });
        // The three tiers are separate sheets, each with its own duplicate check, so a task_id may
        // appear once in each of them.
        add("AdvertisementDataTier01", ads(&GameDataAsset::AdvertisementDataTier01));
        add("AdvertisementDataTier02", ads(&GameDataAsset::AdvertisementDataTier02));
        add("AdvertisementDataTier03", ads(&GameDataAsset::AdvertisementDataTier03));
        add("BattlePassData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<BattlePassDataMap>(), {"task_id"},
                    [](const BattlePassData& r) { return r.TaskId; }, c.GameData->BattlePassData);
            });
        add("ShopLayoutData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ShopLayoutDataMap>(), {"product_id", "category"},
                    [](const ShopLayoutData& r) { return r.ProductId; }, c.GameData->ShopLayoutData);
            });
        add("ShopCategoryOrderData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ShopCategoryOrderDataMap>(), {"category"},
                    [](const ShopCategoryOrderData& r) { return r.Category; },
                    c.GameData->ShopCategoryOrderData);
            });
        add("LootBoxData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<LootBoxTierDataMap>(), {"content_id"},
                    [](const LootBoxTierData& r) { return r.ContentId; }, c.GameData->LootBoxData);
            });
        add("ClaimableLootBoxTaskData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<ClaimableLootBoxTaskDataMap>(), {"task_id"},
                    [](const ClaimableLootBoxTaskData& r) { return r.TaskId; },
                    c.GameData->ClaimableLootBoxTaskData);
            });
        // Not a keyed table: the order of the rows carries the meaning, and the importer insists
        // on rising lower bounds.
        add("MmrTierData",
            [](const Sheet& s, ImportedContent& c) { ImportMmrTiers(s, c.GameData->MmrTierData); });
        add("EventData", otherTasks(&GameDataAsset::EventData));
        add("OtherTaskData", otherTasks(&GameDataAsset::OtherTaskData));

        // The entries from here on fill AnimationData and, for the last one, Localization instead
        // of GameData. CheckConversion treats these parts differently, so the target matters when
        // an entry is added.
        add("EffectData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<EffectDataMap>(), {"id"}, [](const EffectData& r) { return r.ID; },
                    c.AnimationData->EffectData);
            });
        add("EffectUIData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportMap(
                    s, MapOf<EffectUIDataMap>(), {"id"}, [](const EffectUIData& r) { return r.ID; },
                    c.AnimationData->EffectUIData);
            });
        add("AnimationData",
            [](const Sheet& s, ImportedContent& c)
            {
                ImportList(
                    s, MapOf<AnimationDataMap>(), {"id"}, [](const AnimationData& r) { return r.ID; },
                    c.AnimationData->AnimationData);
            });

        add("LocalizationData",
            [](const Sheet& s, ImportedContent& c) { ImportTexts(s, c.Localization->LocalizationData); });
        return t;
    }();
    return tables;
}

} // namespace

// Returns the names in registry order; they are the names Import accepts, whether or not a sheet
// for them is required.
std::vector<std::string> ContentImporter::SheetNames()
{
    std::vector<std::string> names;
    for (const TableEntry& table : Tables())
    {
        names.push_back(table.Name);
    }
    return names;
}

// First checks the names of all sheets, then imports. A repeated or unknown name is thus reported
// before any cell is read, and an exception at any point means that no partly filled content
// reaches the caller.
ImportedContent ContentImporter::Import(const std::vector<Sheet>& sheets, const Options& options)
{
    // Holds pointers into the caller's vector, which stays unchanged for the length of the call.
    // The lookup by name makes the result independent of the order in which the sheets are passed.
    std::map<std::string, const Sheet*> byName;
    for (const Sheet& sheet : sheets)
    {
        const auto [it, inserted] = byName.emplace(sheet.Name, &sheet);
        if (!inserted)
        {
            // A table may not be split over two sheets of the same name. Both sources are named,
            // since the two may come from different workbooks.
            throw ImportException::OfSheet(sheet.Name, "the sheet is given twice (" + it->second->Source +
                                                           " and " + sheet.Source + ")");
        }
        bool known = false;
        for (const TableEntry& table : Tables())
        {
            known = known || table.Name == sheet.Name;
        }
        // Applies even when RequireAllSheets is off: that option allows sheets to be absent, not
        // to have unknown names.
        if (!known)
        {
            throw ImportException::OfSheet(sheet.Name, "no data table has this name (" + sheet.Source + ")");
        }
    }

    // The importers write through the GameData, AnimationData and Localization of this object
    // without creating them, so its default construction has to provide all three.
    ImportedContent content;
    std::string missing;
    for (const TableEntry& table : Tables())
    {
        const auto it = byName.find(table.Name);
        if (it == byName.end())
        {
            // Noted but not yet an error, so the final message can list all the missing names. The
            // table itself stays as the construction of content left it.
            missing += missing.empty() ? "" : ", ";
            missing += table.Name;
            continue;
        }
        try
        {
            table.Import(*it->second, content);
        }
        catch (const ImportException& failure)
        {
            // The importers know the sheet, row and column but not where the sheet came from; the
            // source is added here, the one place that knows both.
            throw ImportException::InFile(failure, it->second->Source);
        }
    }
    // Checked after the imports, so a fault inside a present sheet is reported before absent ones.
    // With the option off, a run with a single sheet succeeds and fills just that table.
    if (options.RequireAllSheets && !missing.empty())
    {
        throw ImportException("The workbooks have no sheet for the table(s) " + missing);
    }
    return content;
}

// A trial run: converts the tables into a local store that is dropped at the end, to learn whether
// they convert at all. It finds faults the checks on single sheets do not look for. The
// localization texts take no part in it.
void ContentImporter::CheckConversion(const ImportedContent& content)
{
    DataStore store;
    try
    {
        store.ConvertToData(*content.GameData);
        store.ConvertToData(*content.AnimationData);
    }
    catch (const std::exception& error)
    {
        // Any standard exception from the conversion is turned into the importer's own type with
        // its text kept. Sheet and row are no longer known at this stage, so the message speaks of
        // the tables as a whole.
        throw ImportException(std::string("The imported tables do not convert: ") + error.what());
    }
}

} // namespace Vantrel::Tools::Import
