#pragma once

#include "tools/import/ImportedContent.h"
#include "tools/import/Sheet.h"

#include <string>
#include <vector>

namespace Vantrel::Tools::Import
{

// Turns the sheets of the data workbooks into the game-data, animation-data and localisation assets. Each
// sheet is named after the asset table it fills ("Heroes", "HeroesLevelData", ..., "EffectData",
// "LocalizationData"); its rows become records through the table's column map, and the key columns of the
// table (the record's key fields) give the keys of the asset's dictionaries. The tables without a column map
// of their own are read with the sheet layouts below:
// - SystemConsts, EnvConsts: columns key (the record's field name, such as RotationSpeed) and value; one row
//   per field, every field present;
// - GamePlayConsts, GameConfigData: columns key and value;
// - BuffStats: columns id, type (a StatType name or number) and value;
// - SkillsLevelData: columns skill_id, level and params, a JSON object of the level's parameters; the levels
//   of a skill become its JSON array, each element the "level" member followed by the parameters;
// - BasicUserData: exactly one row;
// - MmrTierData: rows in ascending order of ordinal_min; each tier's OrdinalMax is the next tier's
//   OrdinalMin, the last tier's the largest double.
// Any fault (an unknown sheet or column, a missing key column, a cell its column cannot take, a key given
// twice) throws ImportException naming the sheet, row and column, and nothing is returned.
class ContentImporter
{
public:
    struct Options
    {
        // Every table of the three assets must have its sheet.
        bool RequireAllSheets = false;
    };

    // The names of the sheets the import reads, in asset order.
    static std::vector<std::string> SheetNames();

    static ImportedContent Import(const std::vector<Sheet>& sheets, const Options& options);
    static ImportedContent Import(const std::vector<Sheet>& sheets) { return Import(sheets, Options{}); }

    // Converts the assets into a private data store, as the game does at start-up; throws ImportException
    // with the store's message when a table does not convert (a skin id twice, a skill level document that
    // does not read, a task id in two advertisement tiers).
    static void CheckConversion(const ImportedContent& content);
};

} // namespace Vantrel::Tools::Import
