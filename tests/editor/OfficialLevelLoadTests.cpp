/*
 * Runs each built level file through the reader and into a fresh editor, then checks the
 * registries against the level's own records. Levels known to be refused are matched with the text
 * their error must contain and take no further part. For the others each tile and object is looked
 * up at its cell, and the totals are compared too, so neither a missing nor an extra entry goes
 * unnoticed.
 */
#include "data/tables/EnumTraits.h"
#include "editor/kinds/AnyLevelSave.h"
#include "editor/kinds/KindTraits.h"
#include "level/LevelFileReader.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::EditorTestBench;

// Every record of every kind's list has an object of its kind at its cell; the count of records.
template <std::size_t I = 0>
void ExpectEveryRecordPlaced(const UserLevelData& level, const EditorRegistries& registries,
                             std::size_t& records, const std::string& name)
{
    if constexpr (I < std::variant_size_v<AnyLevelSave>)
    {
        using Record = std::variant_alternative_t<I, AnyLevelSave>;
        const auto& list = level.*(KindTraits<Record>::List);
        // Goal areas are placed from the list only in time attack. In other modes their records
        // are neither looked up nor counted, which keeps the caller's total right.
        const bool loaded = Record::Kind != InteractionType::GoalArea ||
                            level.ModeType == Vantrel::Engine::Data::ModeType::TimeAttack;
        if (list && loaded)
        {
            for (const auto& record : *list)
            {
                ++records;
                auto found = registries.Interactions.find(Vector2Int(record.Grid->X, record.Grid->Y));
                // A fatal failure returns from this call only. The kinds after it are then not
                // visited and the count stays short for the caller's comparison.
                ASSERT_NE(found, registries.Interactions.end())
                    << name << ": " << KindTraits<Record>::ListName << " at " << record.Grid->X << ", "
                    << record.Grid->Y;
                EXPECT_EQ(found->second.Type, Record::Kind) << name;
            }
        }
        ExpectEveryRecordPlaced<I + 1>(level, registries, records, name);
    }
}

TEST(EditorOfficialLevels, EveryLevelTheToolBuiltLoadsIntoRegistriesHoldingItsRecords)
{
    int levels = 0;
    // The directory is walked in no set order, so nothing below may depend on which level comes
    // first.
    for (const auto& entry : std::filesystem::directory_iterator(VANTREL_BUILT_LEVELS))
    {
        if (entry.path().extension() != ".km")
        {
            continue;
        }
        const std::string name = entry.path().stem().string();
        std::vector<std::string> warnings;
        const auto level = LevelFileReader::Read(entry.path(), warnings);
        ASSERT_TRUE(level.has_value()) << name;
        EditorTestBench bench;
        // The editor does not edit a crown-chaser level, and ember_works and harbour_hop link a rail rider at
        // a cell that holds no object, a link the editor's load refuses, naming it.
        const std::map<std::string, std::string> refused = {{"crown_court", "ModeType"},
                                                            {"ember_works", "RailConnections[0]"},
                                                            {"harbour_hop", "RailConnections[0]"}};
        if (const auto expected = refused.find(name); expected != refused.end())
        {
            try
            {
                bench->LoadLevelFromData(*level);
                ADD_FAILURE() << name << ": loaded";
            }
            catch (const std::logic_error& error)
            {
                EXPECT_NE(std::string(error.what()).find(expected->second), std::string::npos)
                    << error.what();
            }
            // A refused level does not add to the number of loaded levels checked at the end.
            continue;
        }
        ASSERT_NO_THROW(bench->LoadLevelFromData(*level)) << name;
        ++levels;
        const EditorRegistries& registries = bench->Registries();
        std::size_t tiles = 0;
        for (const ChunkSave& chunk : *level->ChunkSaves)
        {
            for (const TileSave& tile : *chunk.TileSaves)
            {
                ++tiles;
                const auto found = registries.Tiles.find({tile.Grid->X, tile.Grid->Y});
                ASSERT_NE(found, registries.Tiles.end()) << name;
                EXPECT_EQ(found->second, (TileObjectInfo{tile.ID, tile.TileType})) << name;
            }
        }
        // Each recorded tile was found above; equal totals add that the registry holds no others
        // and that no two records share a cell.
        EXPECT_EQ(registries.Tiles.size(), tiles) << name;
        EXPECT_EQ(registries.Wires.size(), level->WireSaves->size()) << name;
        EXPECT_EQ(registries.Climbs.size(), level->ClimbSaves->size()) << name;
        std::size_t records = 0;
        ExpectEveryRecordPlaced(*level, registries, records, name);
        // A time attack level without a goal area list gets a default one, an object that has no
        // record and has to be added to the total.
        const bool defaultGoal =
            level->ModeType == Vantrel::Engine::Data::ModeType::TimeAttack && !level->GoalAreaSaves;
        EXPECT_EQ(registries.Interactions.size(), records + (defaultGoal ? 1 : 0)) << name;
        EXPECT_EQ(registries.CheckPoints.size(), level->CheckPointSaves ? level->CheckPointSaves->size() : 0u)
            << name;
    }
    // Without a minimum the test would pass on an empty folder, as the loop would check nothing.
    EXPECT_GE(levels, 4);
}

} // namespace
