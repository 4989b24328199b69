// The common placeholder sprite atlas: drawn by the import for the shipped content set, every sprite name the
// tables and the game code name reads back from the written files as the game reads an atlas, each picture
// its name's panel with its letter inside its own rectangle; the sprite check names a name no atlas holds.

#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"
#include "tools/import/ContentImporter.h"
#include "tools/import/ContentReferenceCheck.h"
#include "tools/import/ContentSpriteNames.h"
#include "tools/import/ImportCommand.h"
#include "tools/import/PlaceholderAtlas.h"
#include "tools/import/PlaceholderGlyphs.h"
#include "tools/import/WorkbookLoader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Vantrel::Platform::Color;
using Vantrel::Platform::SpriteAtlas;
using Vantrel::Platform::Texture2D;
using Vantrel::Tools::Import::ContentImporter;
using Vantrel::Tools::Import::ContentReferenceCheck;
using Vantrel::Tools::Import::ContentSpriteNames;
using Vantrel::Tools::Import::ImportCommand;
using Vantrel::Tools::Import::ImportedContent;
using Vantrel::Tools::Import::PlaceholderAtlas;
using Vantrel::Tools::Import::PlaceholderGlyphs;
using Vantrel::Tools::Import::WorkbookLoader;

// Finds the content folder of the source tree. VANTREL_SOURCE_DIR wins when it is set. Otherwise
// the path of this source file is climbed four times: the first step drops the file name, the next
// three drop import, tools and tests. If the compiler was given a relative path, the result is
// relative too and depends on the working directory.
std::filesystem::path AtlasContentRoot()
{
    if (const char* root = std::getenv("VANTREL_SOURCE_DIR"))
    {
        return std::filesystem::path(root) / "content";
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
           "content";
}

// Loads the real tables and texts and imports them with the option that demands every sheet. A
// fault in the content throws an ImportException, so the tests that use this also fail when the
// content itself is broken.
ImportedContent AtlasContentSet()
{
    const auto sheets = WorkbookLoader::Load({AtlasContentRoot() / "tables", AtlasContentRoot() / "texts"});
    return ContentImporter::Import(sheets, ContentImporter::Options{true});
}

// Reads a whole file without newline translation, which the PNG needs. A file that cannot be
// opened gives an empty string and no error, so it shows up in the caller's next step, such as the
// JSON parse.
std::string ReadAtlasFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Channels run from 0 to 1, so 1.5 / 255 lets each differ by one step of an 8-bit channel, as
// rounding may cause, but not by two. Alpha counts as well, so a transparent white is not the same
// as an opaque one.
bool SameColour(const Color& a, const Color& b)
{
    return std::fabs(a.r - b.r) < 1.5f / 255 && std::fabs(a.g - b.g) < 1.5f / 255 &&
           std::fabs(a.b - b.b) < 1.5f / 255 && std::fabs(a.a - b.a) < 1.5f / 255;
}

class PlaceholderAtlasFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run side by side apart. Because the
        // name could come up again, SetUp removes what an earlier run left behind. The folder is
        // not created here: the command makes its output folders, and a test that needs an input
        // folder makes it itself.
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-atlas-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

TEST_F(PlaceholderAtlasFolder, TheImportWritesAnAtlasHoldingEveryNameTheContentAndTheGameShow)
{
    std::ostringstream out, err;
    // Goes through the command itself and not through the drawing code, so the options, the
    // drawing and the writing are tested together.
    const int code = ImportCommand::Run({"--out", (_folder / "data").string(), "--atlas",
                                         (_folder / "atlases").string(), "--require-all-sheets",
                                         "--check-references", (AtlasContentRoot() / "tables").string(),
                                         (AtlasContentRoot() / "texts").string()},
                                        out, err);
    ASSERT_EQ(code, 0) << err.str();

    // Read back as the game's atlas loader reads it: the description names its texture, which is the PNG.
    nlohmann::json description =
        nlohmann::json::parse(ReadAtlasFile(_folder / "atlases" / "CommonAtlas.json"));
    EXPECT_EQ(description["name"], "CommonAtlas");
    EXPECT_EQ(description["texture"], "CommonAtlasTexture");
    // The texture is handed to FromDescription as an object, so the entry naming it is taken out
    // of the description first.
    description.erase("texture");
    const std::string png = ReadAtlasFile(_folder / "atlases" / "CommonAtlas.png");
    // The 1 by 1 size is only a start. LoadImage replaces it with the picture's own size, which
    // the pixel reads below depend on.
    auto texture = std::make_shared<Texture2D>(1, 1);
    ASSERT_TRUE(texture->LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
    std::string error;
    const auto atlas = SpriteAtlas::FromDescription(description.dump(), texture, error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_EQ(atlas->Name(), "CommonAtlas");

    // The content is imported a second time, apart from the command's run, to get the list of
    // names the written atlas has to satisfy.
    const ImportedContent content = AtlasContentSet();
    const std::vector<ContentSpriteNames::Use> uses = ContentSpriteNames::Collect(content);
    // The loop below would pass without checking anything if no names were collected, so a lower
    // bound comes first.
    ASSERT_GT(uses.size(), 200u); // every runner, skin, skill, item, tier, product... names its pictures
    // Names that must be among the collected uses. The count alone would not show that one of them
    // went missing.
    for (const char* fixed : {"IMG_ui_medal_00", "mode_main", "mode_timeattack", "IMG_ui_rank_gold",
                              "slot_bg_common", "slot_bg_mythic"})
    {
        EXPECT_NE(std::find_if(uses.begin(), uses.end(), [&](const auto& use) { return use.Name == fixed; }),
                  uses.end())
            << fixed;
    }
    // Walks the uses and not the distinct names, so that a failure can tell where the sprite is
    // named. A name used in several places is checked again each time.
    for (const ContentSpriteNames::Use& use : uses)
    {
        const auto sprite = atlas->GetSprite(use.Name);
        ASSERT_NE(sprite, nullptr) << use.Where << ": " << use.Name;
        // Its own panel colour inside its rim, and exactly its letter's pixels in white inside its rectangle.
        const auto rect = sprite->Rect();
        const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
        const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
        // The sample lies four pixels in from the corner, so the rim must be thinner than that and
        // the letter must stay clear of the spot.
        EXPECT_TRUE(SameColour(texture->GetPixel(x0 + 4, y0 + 4), PlaceholderAtlas::PanelColour(use.Name)))
            << use.Name;
        // Counts each white pixel of the rectangle. This works only while neither the panel colour
        // nor the rim comes close to opaque white.
        int white = 0;
        for (int y = y0; y < y0 + h; ++y)
        {
            for (int x = x0; x < x0 + w; ++x)
            {
                white += SameColour(texture->GetPixel(x, y), Color{1, 1, 1, 1}) ? 1 : 0;
            }
        }
        // The expected count comes from the glyph's own bitmap, so a changed letter shape needs no
        // edit here.
        const PlaceholderGlyphs::Glyph& glyph = PlaceholderGlyphs::Of(PlaceholderAtlas::Letter(use.Name));
        int lit = 0;
        for (int row = 0; row < PlaceholderGlyphs::kHeight; ++row)
        {
            for (int column = 0; column < PlaceholderGlyphs::kWidth; ++column)
            {
                lit += PlaceholderGlyphs::Lit(glyph, column, row) ? 1 : 0;
            }
        }
        // Each lit cell of the glyph must show as 36 white pixels, so a glyph with 10 lit cells
        // needs exactly 360. Equality catches both a letter cut off at the edge and white that
        // strays in from a neighbour.
        EXPECT_EQ(white, lit * 36) << use.Name;
    }
}

TEST_F(PlaceholderAtlasFolder, ABrokenReferenceWritesNeitherTheAssetsNorTheAtlas)
{
    const std::filesystem::path sheets = _folder / "sheets";
    std::filesystem::create_directories(sheets);
    // The tables are copied so that one can be broken without touching the source tree. The texts
    // stay as they are and are read from their own folder.
    for (const auto& entry : std::filesystem::directory_iterator(AtlasContentRoot() / "tables"))
    {
        std::filesystem::copy_file(entry.path(), sheets / entry.path().filename());
    }
    // The first runner's full name key points at no text.
    std::string heroes = ReadAtlasFile(sheets / "Heroes.csv");
    const auto key = heroes.find("hero_vuva_name");
    // Replacing at npos would throw out_of_range. This check says instead that the content no
    // longer holds the key.
    ASSERT_NE(key, std::string::npos);
    // Both keys are 14 characters long, so only the key changes and the rest of the row stays in
    // place. Only the first occurrence is replaced.
    heroes.replace(key, 14, "hero_none_name");
    // The unnamed stream closes at the end of the statement, so the command reads the finished
    // file.
    std::ofstream(sheets / "Heroes.csv", std::ios::binary | std::ios::trunc) << heroes;

    std::ostringstream out, err;
    const int code =
        ImportCommand::Run({"--out", (_folder / "data").string(), "--atlas", (_folder / "atlases").string(),
                            "--check-references", sheets.string(), (AtlasContentRoot() / "texts").string()},
                           out, err);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("hero_none_name"), std::string::npos) << err.str();
    // The sheets are all readable here and only the reference is broken, so the check has to run
    // before the first file of either kind is written.
    EXPECT_FALSE(std::filesystem::exists(_folder / "atlases" / "CommonAtlas.json"));
    EXPECT_FALSE(std::filesystem::exists(_folder / "atlases" / "CommonAtlas.png"));
    EXPECT_FALSE(std::filesystem::exists(_folder / "data" / "gamedata.asset"));
}

struct MissingSpriteCase
{
    // The sprite name left out of the atlas. It has to be one the content or the game code uses,
    // or the test stops before drawing.
    const char* removed;
    // The complete problem line, compared as a whole.
    const char* expected;
};

class SpriteReferenceCheck : public ::testing::TestWithParam<MissingSpriteCase>
{
};

TEST_P(SpriteReferenceCheck, NamesTheUseOfASpriteNoAtlasHolds)
{
    const ImportedContent content = AtlasContentSet();
    std::vector<std::string> names = ContentSpriteNames::Distinct(content);
    const auto removed = std::find(names.begin(), names.end(), GetParam().removed);
    // Erasing the end iterator would be undefined, so the test must stop here if the name is not
    // found.
    ASSERT_NE(removed, names.end());
    // Takes out a single entry, which is enough because Distinct is to give each name once.
    names.erase(removed);
    // Draws the atlas in memory from the remaining names, so no files are involved.
    const PlaceholderAtlas::Picture picture = PlaceholderAtlas::Draw(names);
    nlohmann::ordered_json description = picture.Description;
    description.erase("texture");
    std::string error;
    std::shared_ptr<const SpriteAtlas> atlas =
        SpriteAtlas::FromDescription(description.dump(), std::make_shared<Texture2D>(picture.Texture), error);
    ASSERT_NE(atlas, nullptr) << error;
    const std::vector<std::string> problems = ContentReferenceCheck::CheckSprites(content, {atlas});
    ASSERT_FALSE(problems.empty());
    // Looks for an element equal to the full line, so the place of use is checked along with the
    // name.
    EXPECT_NE(std::find(problems.begin(), problems.end(), GetParam().expected), problems.end())
        << problems.front();
    // Each reported problem must be about the removed name, which shows that the other names were
    // found. The quotes belong to the search text: without them a longer name that contains this
    // one would match too.
    for (const std::string& problem : problems)
    {
        EXPECT_NE(problem.find(std::string("\"") + GetParam().removed + "\""), std::string::npos) << problem;
    }
    // A second atlas that holds the name answers for it.
    const PlaceholderAtlas::Picture extra = PlaceholderAtlas::Draw({GetParam().removed});
    // Taken as a copy so that the texture entry can be erased; the texture is passed separately,
    // as for the first atlas.
    nlohmann::ordered_json extraDescription = extra.Description;
    extraDescription.erase("texture");
    std::shared_ptr<const SpriteAtlas> second = SpriteAtlas::FromDescription(
        extraDescription.dump(), std::make_shared<Texture2D>(extra.Texture), error);
    // The first atlas still lacks the name. The empty result shows that a sprite needs to be in
    // only one of the atlases given.
    EXPECT_TRUE(ContentReferenceCheck::CheckSprites(content, {atlas, second}).empty());
}

// The first case is a name from a table row, so its message gives the skin and the column. The
// other two are named by the game code and have no row to point to.
INSTANTIATE_TEST_SUITE_P(
    PlaceholderAtlas, SpriteReferenceCheck,
    ::testing::Values(
        MissingSpriteCase{
            "IMG_portrait_101",
            "skin 101 portrait_path names the sprite \"IMG_portrait_101\", which no sprite atlas holds"},
        MissingSpriteCase{"IMG_ui_medal_00",
                          "the game code names the sprite \"IMG_ui_medal_00\", which no sprite atlas holds"},
        MissingSpriteCase{
            "mode_crownchaser",
            "the game code names the sprite \"mode_crownchaser\", which no sprite atlas holds"}));

struct LetterCase
{
    const char* name;
    char letter;
};

class PlaceholderLetter : public ::testing::TestWithParam<LetterCase>
{
};

TEST_P(PlaceholderLetter, IsTheFirstLetterOrDigitAfterTheCommonPrefixes)
{
    EXPECT_EQ(PlaceholderAtlas::Letter(GetParam().name), GetParam().letter);
}

// IMG_, ui_ and icon_ are skipped in upper or lower case: "IMG_ui_icon_gold_detail" leaves
// "gold_detail" and gives 'G', and "img_UI_icon_xp" gives 'X'. When nothing is left, as for
// "IMG_ui_" or an empty name, the letter is '?'. The cases are named by index because GoogleTest
// does not take an empty string as a test name.
INSTANTIATE_TEST_SUITE_P(PlaceholderAtlas, PlaceholderLetter,
                         ::testing::Values(LetterCase{"IMG_portrait_101", 'P'},
                                           LetterCase{"IMG_ui_icon_gold_detail", 'G'},
                                           LetterCase{"img_UI_icon_xp", 'X'}, LetterCase{"mode_main", 'M'},
                                           LetterCase{"IMG_9_lives", '9'}, LetterCase{"IMG_", '?'},
                                           LetterCase{"", '?'}, LetterCase{"IMG_ui_", '?'}),
                         [](const ::testing::TestParamInfo<LetterCase>& info)
                         { return "Case" + std::to_string(info.index); });

} // namespace
