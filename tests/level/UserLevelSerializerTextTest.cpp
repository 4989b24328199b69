#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfReader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

UserLevelData LevelNamed(std::string name, std::string creatorId, std::optional<std::string> creatorTag)
{
    UserLevelData level;
    level.Name.emplace(std::move(name));
    level.CreatorId.emplace(std::move(creatorId));
    level.CreatorTag.swap(creatorTag);
    return level;
}

std::vector<std::string> TextsOfStream(const std::vector<std::uint8_t>& bytes)
{
    const Platform::Serial::NrbfDocument document = Platform::Serial::NrbfReader().Read(bytes);
    std::vector<std::string> texts;
    for (const auto& object : document.Objects())
    {
        if (const auto* text = object.AsString())
        {
            texts.push_back(text->Text);
        }
    }
    return texts;
}

// The platform keeps one empty text object, so a level whose texts are empty writes a single text record
// and refers to it again; texts with content are records of their own even when they are equal.
TEST(UserLevelSerializerText, EmptyTextsShareOneRecordAndOtherTextsDoNot)
{
    const UserLevelData level = LevelNamed("", "Vantrel", std::string());
    UserLevelMetaData meta = level.GetMetaData();
    meta.Name = "Vantrel";

    const auto levelBytes = UserLevelSerializer::Serialize(level);
    EXPECT_EQ(TextsOfStream(levelBytes), (std::vector<std::string>{"", "Vantrel"}));
    const auto read = UserLevelSerializer::DeserializeLevel(levelBytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, level) << "both empty texts read back from the one record";

    const auto metaBytes = UserLevelSerializer::Serialize(meta);
    EXPECT_EQ(TextsOfStream(metaBytes), (std::vector<std::string>{"Vantrel", "Vantrel", ""}));
    const auto readMeta = UserLevelSerializer::DeserializeMetaData(metaBytes);
    ASSERT_TRUE(readMeta.has_value());
    EXPECT_EQ(*readMeta, meta);

    // The document a tool shows holds the same objects as the stream.
    const auto document = UserLevelSerializer::ToDocument(level);
    const auto strings = std::count_if(document.Objects().begin(), document.Objects().end(),
                                       [](const auto& object) { return object.AsString() != nullptr; });
    EXPECT_EQ(strings, 2);
}

TEST(UserLevelSerializerText, ALevelWithoutEmptyTextsIsWrittenAsBefore)
{
    const UserLevelData level = LevelNamed("a", "b", std::nullopt);
    EXPECT_EQ(TextsOfStream(UserLevelSerializer::Serialize(level)), (std::vector<std::string>{"a", "b"}));
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
