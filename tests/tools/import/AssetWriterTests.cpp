// The three assets of an import land as one: a rename failing part-way leaves the three old assets, and a
// target that is not a regular file stops the write.

#include "tools/import/AssetWriter.h"
#include "tools/import/ContentImporter.h"
#include "tools/import/CsvReader.h"
#include "tools/import/ImportException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace
{

namespace fs = std::filesystem;
using Vantrel::Tools::Import::AssetWriter;
using Vantrel::Tools::Import::ContentImporter;
using Vantrel::Tools::Import::CsvReader;
using Vantrel::Tools::Import::ImportedContent;
using Vantrel::Tools::Import::ImportException;

// Writes small imports into a fresh temporary folder and compares the folder's whole contents,
// byte for byte, before and after a write that is made to fail. Content builds the three assets
// from two CSV sheets in which only the restart text varies, and Assets takes the snapshot. The
// failures come from a renamer handed to the writer or from a folder standing where an asset
// belongs. This array must keep the order in which the writer renames, because the first test
// finds the expected file name by the index of the failed call.
const char* const kAssets[] = {"gamedata.asset", "animationdata.asset", "localization.asset"};

class AssetWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = fs::temp_directory_path() / ("vantrel-assets-" + std::to_string(std::random_device()()));
        fs::create_directories(_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }
    static ImportedContent Content(const std::string& text)
    {
        return ContentImporter::Import(
            {CsvReader::Parse("id,type,key\n1,Sound,sound/jump\n", "Sounds"),
             CsvReader::Parse("key,en_us,ko_kr\nui_restart," + text + ",x\n", "LocalizationData")});
    }
    std::map<std::string, std::string> Assets() const
    {
        std::map<std::string, std::string> assets;
        for (const auto& entry : fs::directory_iterator(_folder))
        {
            if (!entry.is_regular_file())
            {
                // A folder gets a marker in place of bytes, so anything left in the folder shows
                // up in a comparison.
                assets[entry.path().filename().string()] = "(not a file)";
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            assets[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return assets;
    }

    fs::path _folder;
};

TEST_F(AssetWriterTest, ARenameFailingPartWayKeepsTheThreeOldAssets)
{
    AssetWriter::Write(Content("Restart"), _folder);
    const auto old = Assets();
    ASSERT_EQ(old.size(), 3u);

    for (int failAt = 0; failAt < 3; ++failAt)
    {
        SCOPED_TRACE("rename " + std::to_string(failAt) + " fails");
        // The count sits behind a shared pointer so that copies of the lambda count together. With
        // failAt 1, call 0 really renames, call 1 reports an I/O error, and later calls go through
        // again, which lets the writer put back what it had moved.
        auto calls = std::make_shared<int>(0);
        auto renamer = [calls, failAt](const fs::path& from, const fs::path& to, std::error_code& error)
        {
            if ((*calls)++ == failAt)
            {
                error = std::make_error_code(std::errc::io_error);
                return;
            }
            fs::rename(from, to, error);
        };
        try
        {
            AssetWriter::Write(Content("Play again"), _folder, renamer);
            ADD_FAILURE() << "the write succeeded";
        }
        catch (const ImportException& e)
        {
            EXPECT_NE(std::string(e.what()).find(kAssets[failAt]), std::string::npos) << e.what();
        }
        // Comparing whole maps checks names as well as bytes, so a stray temporary file fails this
        // too.
        EXPECT_EQ(Assets(), old);
    }

    AssetWriter::Write(Content("Play again"), _folder);
    const auto fresh = Assets();
    ASSERT_EQ(fresh.size(), 3u);
    // Only the restart text differs between the two imports, so this asset shows that the new set
    // landed.
    EXPECT_NE(fresh.at("localization.asset"), old.at("localization.asset"));
}

TEST_F(AssetWriterTest, AnAssetNameTakenByAFolderStopsTheWrite)
{
    AssetWriter::Write(Content("Restart"), _folder);
    const auto old = Assets();
    fs::remove(_folder / "animationdata.asset");
    // The inner folder makes the obstacle non-empty, so a plain remove cannot clear it, and its
    // survival is checked at the end.
    fs::create_directories(_folder / "animationdata.asset" / "inside");
    EXPECT_THROW(AssetWriter::Write(Content("Play again"), _folder), ImportException);
    EXPECT_EQ(Assets().at("gamedata.asset"), old.at("gamedata.asset"));
    EXPECT_EQ(Assets().at("localization.asset"), old.at("localization.asset"));
    EXPECT_TRUE(fs::is_directory(_folder / "animationdata.asset" / "inside"));
}

} // namespace
