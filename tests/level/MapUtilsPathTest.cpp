/*
 * Exercises the MapUtils functions that build paths, check names and load, copy or move files on
 * the local disk. The path and name functions answer at once, while loading, copying and moving
 * return a task that the fixture's Run drives frame by frame, and their exceptions surface there
 * and not at the call. Files are written under the fixture's temporary folder, and the fake
 * services record which levels were handed on, so a test can check the result, the log and that
 * side effect together.
 */
#include "MapUtilsTestSupport.h"

#include "LevelSamples.h"
#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfError.h"

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Testing::MapUtilsTest;
namespace fs = std::filesystem;

TEST_F(MapUtilsTest, LocalPathsAndTheirFolders)
{
    const std::string persist = Platform::Application::PersistentDataPath();
    // With a map name the creator's folder is created as a side effect, so a caller can write the
    // file straight away.
    EXPECT_EQ(MapUtils::MapLocalPath("abc", std::string("My Map")), persist + "/maps/abc/My Map");
    EXPECT_TRUE(fs::is_directory(fs::path(persist) / "maps" / "abc"));

    // Without a map name the last part of the result is the creator's folder itself, and only its
    // parent, maps, is created.
    EXPECT_EQ(MapUtils::MapLocalPath("other", std::nullopt), persist + "/maps/other");
    EXPECT_TRUE(fs::is_directory(fs::path(persist) / "maps"));
    EXPECT_FALSE(fs::exists(fs::path(persist) / "maps" / "other"));

    // An empty name is not the same as no name: it still counts as a part and leaves a trailing
    // slash.
    EXPECT_EQ(MapUtils::MapLocalPath("abc", std::string("")), persist + "/maps/abc/");
}

TEST_F(MapUtilsTest, RemotePathsJoinWithOneSlashAndEncodeSegments)
{
    EXPECT_EQ(MapUtils::MapRemotePath("abc", "My Map"),
              "local://vantrel-test/custom-maps/uploads/abc/My%20Map");
    // The first bucket URL ends in a slash and this one does not; both must join with exactly one.
    // The '#' becomes %23 while the dot stays as it is.
    services->CustomMapBucket = "gs://bucket/path";
    EXPECT_EQ(MapUtils::MapRemotePath("c#1", "a.b"), "gs://bucket/path/uploads/c%231/a.b");
    EXPECT_EQ(MapUtils::UrlCombine({"a//", "//b", "c"}), "a/b/c");
    // An empty first part adds no slash of its own, and the leading slash of the part after it is
    // kept.
    EXPECT_EQ(MapUtils::UrlCombine({"", "/b"}), "/b");
}

TEST_F(MapUtilsTest, UnsafeCreatorIdsAndNamesAreRefused)
{
    const std::string persist = Platform::Application::PersistentDataPath();
    // The value with an embedded NUL is built with an explicit length of 3, since a plain literal
    // would end at the NUL and test only "a".
    for (const std::string& bad :
         std::vector<std::string>{"..", ".", "a/b", "../../etc", "a\\b", std::string("a\0b", 3), "tab\there",
                                  std::string(65, 'x'), "del\x7F"})
    {
        EXPECT_THROW(MapUtils::MapLocalPath(bad, std::string("Map")), std::invalid_argument) << bad;
        EXPECT_THROW(MapUtils::MapLocalPath("abc", bad), std::invalid_argument) << bad;
        EXPECT_THROW(MapUtils::MapRemotePath(bad, "Map"), std::invalid_argument) << bad;
        EXPECT_THROW(MapUtils::MapRemotePath("abc", bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(MapUtils::MapLocalPath("", std::string("Map")), std::invalid_argument);
    // From persist/maps, "../../etc" would resolve to a folder beside persist, so this shows the
    // ID was refused before any folder was created.
    EXPECT_FALSE(fs::exists(fs::path(persist).parent_path() / "etc"));
    // Dots are refused only when they make up the whole part, as "." or ".." do; inside a longer
    // name they pass.
    EXPECT_TRUE(MapUtils::IsSafePathComponent("a..b"));
    EXPECT_TRUE(MapUtils::IsSafePathComponent("Vantrel"));
}

TEST_F(MapUtilsTest, SanitizeAndValidNames)
{
    struct Case
    {
        std::string Name;
        std::string Sanitized;
    };
    // In the first case two leading spaces shrink to one and the '!' goes. A leading dot is
    // dropped but an inner one stays, underscores and hyphens vanish, and a name made only of
    // bytes above 0x7F ends up empty, so callers have to expect an empty result.
    for (const Case& c : std::vector<Case>{{"  My Map!", " My Map"},
                                           {".hidden", "hidden"},
                                           {"my_map-2", "mymap2"},
                                           {"\xED\x95\x9C\xEA\xB8\x80", ""},
                                           {"a.b c", "a.b c"},
                                           {"__x", "x"}})
    {
        EXPECT_EQ(MapUtils::SanitizeMapName(c.Name), c.Sanitized) << c.Name;
    }
    // This is the sanitised result of the first case above: sanitising alone does not make a name
    // valid, and both checks are needed.
    EXPECT_FALSE(MapUtils::IsValidName(" My Map"));
    EXPECT_TRUE(MapUtils::IsValidName("My Map"));
    // The next lines pin the length limits: 3 and 20 characters pass, 2 and 21 fail.
    EXPECT_FALSE(MapUtils::IsValidName("ab"));
    EXPECT_TRUE(MapUtils::IsValidName("abc"));
    EXPECT_TRUE(MapUtils::IsValidName(std::string(20, 'a')));
    EXPECT_FALSE(MapUtils::IsValidName(std::string(21, 'a')));
    EXPECT_TRUE(MapUtils::IsValidName("a.b c"));
    // Four spaces are within the length limits, so the refusal comes from the content.
    EXPECT_FALSE(MapUtils::IsValidName("    "));
    EXPECT_FALSE(MapUtils::IsValidName(""));
}

TEST_F(MapUtilsTest, LoadLocalMapFileReadsALevelAndSetsTheMode)
{
    const std::string path = MapUtils::MapLocalPath("abc", std::string("Level")) + ".km";
    const auto bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    WriteFile(path, std::string(bytes.begin(), bytes.end()));
    auto task = MapUtils::LoadLocalMapFile(path);
    const std::shared_ptr<UserLevelData>& level = Run(task);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(*level, Testing::FullLevel());
    ASSERT_EQ(services->LevelModes.size(), 1u);
    // Compares pointers, not contents: the object handed to SetLevelMode is the very one the task
    // returns.
    EXPECT_EQ(services->LevelModes[0], level);
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Level loaded: Every Thing | creator-1 | Tag#7"));
}

TEST_F(MapUtilsTest, LoadLocalMapFileGivesNothingForOtherFiles)
{
    const std::string base = MapUtils::MapLocalPath("abc", std::string("Level"));
    // Well-formed serialised data of another type: it can be read but is not a level, so the
    // result is null with an error logged, and nothing is thrown.
    const auto meta = UserLevelSerializer::Serialize(Testing::FullLevel().GetMetaData());
    WriteFile(base + ".kmmeta", std::string(meta.begin(), meta.end()));
    auto metaTask = MapUtils::LoadLocalMapFile(base + ".kmmeta");
    EXPECT_EQ(Run(metaTask), nullptr);
    EXPECT_TRUE(Logged(Core::eLogType::Error, "Failed to deserialize level data"));

    auto missingTask = MapUtils::LoadLocalMapFile(base + ".missing");
    EXPECT_EQ(Run(missingTask), nullptr);
    EXPECT_TRUE(Logged(Core::eLogType::Error, "WWW (file://" + base + ".missing) has error: "));
    EXPECT_TRUE(services->LevelModes.empty());

    // Cutting the data after 40 bytes makes it unreadable, and that case throws instead of giving
    // null, so callers must handle both outcomes.
    WriteFile(base + ".km", std::string(meta.begin(), meta.begin() + 40));
    auto damagedTask = MapUtils::LoadLocalMapFile(base + ".km");
    EXPECT_THROW(Run(damagedTask), Platform::Serial::NrbfError);
    EXPECT_TRUE(services->LevelModes.empty());
}

TEST_F(MapUtilsTest, CopyAndMoveReplaceTheDestination)
{
    const fs::path a = Root() / "a.bin";
    const fs::path b = Root() / "sub" / "b.bin";
    WriteFile(a, "first");
    // The old content is longer than "first", so a copy that failed to truncate would leave its
    // tail behind and be caught. The empty extension leaves both paths unchanged.
    WriteFile(b, "old and longer content");
    auto copy = MapUtils::CopyMap(a.string(), b.string(), "");
    EXPECT_EQ(Run(copy), b.string());
    EXPECT_EQ(ReadFile(b), "first");
    EXPECT_TRUE(fs::exists(a));

    WriteFile(Root() / "m.km", "moved");
    // The extension is added to both paths, so m.km becomes n.km, and the returned path includes
    // it.
    auto move = MapUtils::MovMap((Root() / "m").string(), (Root() / "n").string(), "km");
    EXPECT_EQ(Run(move), (Root() / "n.km").string());
    EXPECT_EQ(ReadFile(Root() / "n.km"), "moved");
    EXPECT_FALSE(fs::exists(Root() / "m.km"));
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Move map from "));

    auto missing = MapUtils::CopyMap((Root() / "none").string(), b.string(), "km");
    EXPECT_THROW(Run(missing), fs::filesystem_error);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
