// A folder served by address: its files of the one extension, directly in it, each at the prefix and its
// name, as file locations; anything else stays unlisted, and a folder that is not one is refused by name.

#include "ContentTestSupport.h"

#include "platform/content/ContentFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Vantrel::Platform::Content
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::ContentTest;
using Testing::WriteWholeFile;

class ContentFolderTest : public ContentTest
{
};

TEST_F(ContentFolderTest, ServesEachFileOfTheExtensionAtThePrefixAndItsNameAndNothingElse)
{
    const auto materials = folder.Path() / "materials";
    WriteWholeFile(materials / "panel.json", R"({"shader": "Standard"})");
    WriteWholeFile(materials / "body.json", R"({"shader": "Standard"})");
    WriteWholeFile(materials / "notes.txt", "not served");
    WriteWholeFile(materials / "nested" / "deep.json", "{}");
    ContentSystem& content = Start();

    EXPECT_THAT(ContentFolder::Serve(content, materials, "material/"),
                ElementsAre("material/body", "material/panel"));

    ResourceLocationList found;
    ASSERT_TRUE(content.Locate(ContentKey("material/body"), {}, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.front()->IsFile());
    EXPECT_EQ(std::filesystem::path(content.TransformInternalId(*found.front())),
              std::filesystem::absolute(materials / "body.json"));
    for (const char* unlisted : {"material/notes", "material/deep", "material/nested/deep", "body"})
    {
        ResourceLocationList none;
        EXPECT_FALSE(content.Locate(ContentKey(unlisted), {}, none)) << unlisted;
    }
}

TEST_F(ContentFolderTest, AMissingFolderOrAFileInItsPlaceIsRefusedByName)
{
    WriteWholeFile(folder.Path() / "file.json", "{}");
    ContentSystem& content = Start();
    for (const auto& path : {folder.Path() / "missing", folder.Path() / "file.json"})
    {
        try
        {
            ContentFolder::Serve(content, path, "material/");
            ADD_FAILURE() << path << " was served";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_THAT(error.what(), HasSubstr(path.generic_string() + "\" is not a folder"));
        }
    }
}

} // namespace
} // namespace Vantrel::Platform::Content
