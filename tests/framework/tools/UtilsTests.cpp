/*
 * Exercises the Utils helpers against literal tables, real files in a throwaway folder and a
 * simulated engine. Hash, text, pattern and scene tree helpers are called directly and their
 * results compared. File work comes back as a task, so those tests usually step the engine through
 * Drive and then check both the task and the bytes on disk. The popup guards are observed by
 * replacing the static popup opener with a recorder, and whoever replaces it puts the former one
 * back. The quit helper is observed through a fake reporter whose flags the test flips between
 * engine steps.
 */
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/ILifecycleReporter.h"
#include "framework/tools/UtilsDedicatedServer.h"
#include "framework/tools/UtilsFailure.h"
#include "framework/tools/UtilsFiles.h"
#include "framework/tools/UtilsJson.h"
#include "framework/tools/UtilsKeys.h"
#include "framework/tools/UtilsNrbf.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "framework/tools/UtilsSceneTree.h"
#include "framework/tools/UtilsSprites.h"
#include "framework/tools/UtilsText.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/serial/ClassObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Vantrel::Platform::Color;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::Task;
using Vantrel::Platform::Vector3;
using Vantrel::Tools::AnnouncementPopup;
namespace Utils = Vantrel::Tools::Utils;

namespace
{

// Owns one directory on disk for its own lifetime: the constructor creates it and the destructor
// deletes it with everything inside. Paths handed out stop being valid once the object is gone.
class TempFolder
{
public:
    TempFolder()
    {
        // A random number in the name keeps test processes that run at the same time out of each
        // other's files.
        std::random_device device;
        _path = fs::temp_directory_path() / ("vantrel-utils-" + std::to_string(device()));
        fs::create_directories(_path);
    }
    ~TempFolder()
    {
        // The overload with an error code reports a failed removal instead of throwing, which
        // matters because an exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }
    // Only builds the path and creates nothing, so a name such as "missing/a.json" can point into
    // a folder that does not exist.
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    fs::path _path;
};

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps line endings and zero bytes as they are, so comparisons are byte for byte.
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Steps the engine until the task has completed (a bounded number of frames; pool work finishes quickly).
template <class T> void Drive(Engine& engine, const Task<T>& task)
{
    // An already completed task costs no frame. The limit of 2000 frames stands for 32 seconds of
    // engine time, so a task that never ends fails the test instead of hanging it.
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i)
    {
        engine.Step(0.016f);
        if (!task.IsCompleted())
        {
            // Engine time advances by the step, but pool threads need real time, so the loop
            // yields a millisecond between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A fatal assertion leaves only this function. The calling test carries on with its next
    // statement, even when the task is still running.
    ASSERT_TRUE(task.IsCompleted());
}

// Plain data for the JSON file tests. The two free functions below sit in the same namespace
// because nlohmann finds them by argument-dependent lookup, and reading by value needs the default
// constructor.
struct Record
{
    std::string name;
    int count = 0;
};
void to_json(nlohmann::json& j, const Record& r)
{
    // The library's default object type sorts its keys, so the written text has "count" before
    // "name" whatever the order here.
    j = nlohmann::json{{"name", r.name}, {"count", r.count}};
}
void from_json(const nlohmann::json& j, Record& r)
{
    // Unlike operator[], at() throws when the key is missing, so an incomplete record cannot be
    // read as a default one.
    j.at("name").get_to(r.name);
    j.at("count").get_to(r.count);
}

// Collects what would have been shown while it is alive. Entry i of messages and entry i of
// closers belong to the same popup, and a closer runs only when the test calls it.
class PopupRecorder
{
public:
    PopupRecorder()
    {
        // The installed opener captures this, so the recorder must stay at its address until the
        // destructor has put the previous opener back.
        _previous = AnnouncementPopup::SetOpener(
            [this](const std::string& message, AnnouncementPopup::OnClose onClose)
            {
                messages.push_back(message);
                closers.push_back(std::move(onClose));
                // A completed task lets a guard that waits for the popup go on at once, without an
                // engine step.
                return Task<void>::CompletedTask();
            });
    }
    ~PopupRecorder() { AnnouncementPopup::SetOpener(std::move(_previous)); }

    std::vector<std::string> messages;
    std::vector<AnnouncementPopup::OnClose> closers;

private:
    AnnouncementPopup::Opener _previous;
};

// Each test gets a fresh fixture and therefore an empty folder, which the tests that count
// directory entries rely on. The folder is destroyed before the engine, in reverse order of
// declaration.
class UtilsFileTest : public ::testing::Test
{
protected:
    Engine engine;
    TempFolder folder;
};

} // namespace

// ---- hash texts -------------------------------------------------------------------------------------------

TEST(UtilsHashTest, Sha256OfAbcIsTheDecimalBytesOfItsDigest)
{
    // SHA-256("abc") = ba7816bf 8f01cfea ... : 186, 120, 22, 191, ...
    const std::string hash = Utils::ComputeSHA256Hash("abc");
    // Bytes are joined as unpadded decimals: 0x01 becomes "1" and 0x00 becomes "0". The 32 bytes
    // of this digest therefore take 78 digits instead of 96.
    EXPECT_EQ(hash.size(), 78u);
    // A search that may start only at position 0 is a prefix test. The prefix is 186, 120, 22 and
    // 191 joined together.
    EXPECT_EQ(hash.rfind("18612022191", 0), 0u);
    EXPECT_EQ(hash, "186120221911431207234656564222931743435176397163150231221561801625597242021173");
}

TEST(UtilsHashTest, EveryHashIsThirtyTwoToNinetySixDecimalDigits)
{
    for (const char* input : {"", "a", "abc", "20240101000000000", "\xea\xb0\x80 unicode"})
    {
        const std::string hash = Utils::ComputeSHA256Hash(input);
        // The limits follow from 32 digest bytes with one digit each at the least (0 to 9) and
        // three at the most (100 to 255). The empty input is hashed like every other one.
        EXPECT_GE(hash.size(), 32u) << input;
        EXPECT_LE(hash.size(), 96u) << input;
        EXPECT_EQ(hash.find_first_not_of("0123456789"), std::string::npos) << input;
    }
}

TEST(UtilsHashTest, UniqueKeyOnAFixedClockIsThePrefixOfTheTimesHash)
{
    using namespace std::chrono;
    // The instant is built from sys_days, so it is in UTC, and the expected text below shows those
    // same hours whatever the machine's time zone.
    const sys_days day = year{2024} / March / 5;
    const system_clock::time_point at = day + hours{7} + minutes{8} + seconds{9} + milliseconds{42};
    // The layout is year, month, day, hour, minute, second and three digits of milliseconds, each
    // padded with zeros: 42 ms ends the text as "042".
    EXPECT_EQ(Utils::FormatKeyTime(at), "20240305070809042");
    const std::string full = Utils::ComputeSHA256Hash("20240305070809042");

    struct Case
    {
        int digits;
        std::string expected;
    };
    // Both ends of the accepted range are covered: 0 digits gives an empty key and the full length
    // gives the whole hash. One step outside either end must throw, as checked after the loop.
    const Case cases[] = {
        {0, ""}, {5, full.substr(0, 5)}, {32, full.substr(0, 32)}, {static_cast<int>(full.size()), full}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Utils::GenerateUniqueHashKey(c.digits, at), c.expected) << c.digits;
    }
    EXPECT_THROW(Utils::GenerateUniqueHashKey(-1, at), std::out_of_range);
    EXPECT_THROW(Utils::GenerateUniqueHashKey(static_cast<int>(full.size()) + 1, at), std::out_of_range);
    // Two calls within one millisecond give the same key.
    EXPECT_EQ(Utils::GenerateUniqueHashKey(5, at + microseconds{300}), Utils::GenerateUniqueHashKey(5, at));
}

TEST(UtilsHashTest, UniqueKeyOfFiveIsFiveDigits)
{
    // Without a time argument the key changes from run to run, so only its length and its alphabet
    // can be checked.
    const std::string key = Utils::GenerateUniqueHashKey(5);
    EXPECT_EQ(key.size(), 5u);
    EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos);
}

// ---- texts ------------------------------------------------------------------------------------------------

TEST(UtilsTextTest, UrlCombineTable)
{
    struct Case
    {
        std::vector<std::string> parts;
        std::string expected;
    };
    const Case cases[] = {
        {{"a/", "/b", "c"}, "a/b/c"},
        {{"a//", "//b"}, "a/b"},
        {{"", "x"}, "x"},
        {{"", "/x"}, "/x"},
        {{"/a", "b"}, "/a/b"},
        {{"a", ""}, "a/"},
        {{}, ""},
        {{"https://host/", "uploads", "42", "map"}, "https://host/uploads/42/map"},
        {{"a", "", "b"}, "a/b"},
    };
    for (const Case& c : cases)
    {
        std::string result;
        // The number of parts is known only at run time, while each call needs its arguments
        // written out. Size 0 has its own case because the chain below would otherwise reach
        // views[3].
        switch (c.parts.size())
        {
        case 0:
            result = Utils::UrlCombine({});
            break;
        default:
        {
            // The views point into the strings of the table row, which outlives them.
            std::vector<std::string_view> views(c.parts.begin(), c.parts.end());
            // The last branch takes whatever is left and passes exactly four parts, so a row with
            // five would need a further branch.
            result = views.size() == 1   ? Utils::UrlCombine(views[0])
                     : views.size() == 2 ? Utils::UrlCombine(views[0], views[1])
                     : views.size() == 3 ? Utils::UrlCombine(views[0], views[1], views[2])
                                         : Utils::UrlCombine(views[0], views[1], views[2], views[3]);
        }
        }
        EXPECT_EQ(result, c.expected);
    }
}

TEST(UtilsTextTest, RunnerTagToRichTextTable)
{
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    struct Case
    {
        std::string tag;
        Color colour;
        std::string expected;
    };
    // The text is cut at '#': the first piece stays plain, the second is coloured together with
    // its '#', and anything after a second '#' is dropped. Colour parts are clamped to 0..1 and
    // scaled by 255, so 0.5 becomes 127.5 and rounds to 80 hex, 2 becomes FF and -1 becomes 00,
    // with alpha ignored. Each '<' of the tag is wrapped in noparse, so a "</color>" inside it
    // cannot end the colour early.
    const Case cases[] = {
        {"", red, ""},
        {"Runner", red, "Runner"},
        {"Runner#1234", red, "Runner<color=#FF0000>#1234</color>"},
        {"Runner#", red, "Runner<color=#FF0000>#</color>"},
        {"#1234", red, "<color=#FF0000>#1234</color>"},
        {"a#b#c", red, "a<color=#FF0000>#b</color>"},
        {"n#t", Color(0.5f, 2.0f, -1.0f, 0.3f), "n<color=#80FF00>#t</color>"},
        {"<b>x#</color>1", red,
         "<noparse><</noparse>b>x<color=#FF0000>#<noparse><</noparse>/color>1</color>"},
        {"<size=90>", red, "<noparse><</noparse>size=90>"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Utils::RunnerTagToRichText(c.tag, c.colour), c.expected) << c.tag;
    }
}

TEST(UtilsTextTest, AppVersionIsTheBuildsVersion)
{
    Engine engine;
    Vantrel::Platform::Application::SetVersion("1.2.3");
    EXPECT_EQ(Utils::GetAppVersion(), "1.2.3");
}

TEST(UtilsTextTest, PatternMatching)
{
    EXPECT_TRUE(Utils::MatchesPattern("level.km", "*.km"));
    // The pattern has to cover the whole name, so text after ".km" rules the name out.
    EXPECT_FALSE(Utils::MatchesPattern("level.kmmeta", "*.km"));
    EXPECT_TRUE(Utils::MatchesPattern("a1.json", "a?.json"));
    // A question mark stands for exactly one character, and "12" is two.
    EXPECT_FALSE(Utils::MatchesPattern("a12.json", "a?.json"));
    EXPECT_TRUE(Utils::MatchesPattern("anything", "*"));
    // Needs a retry: with '*' matching nothing, "ab" fits but 'c' is not 'd', so the star has to
    // grow to "abc" before "abd" matches.
    EXPECT_TRUE(Utils::MatchesPattern("abcabd", "*abd"));
}

// ---- scene tree -------------------------------------------------------------------------------------------

TEST(UtilsTreeTest, RecursiveFindChildIsDepthFirstAndNeverTheParent)
{
    Engine engine;
    GameObject& root = GameObject::Create("Target");
    GameObject& first = GameObject::Create("First", &root.Transform());
    // Sits deeper than the other "Target" but under an earlier sibling. A search by levels would
    // return the direct child instead, so this pair tells the two orders apart.
    GameObject& grandchild = GameObject::Create("Target", &first.Transform());
    GameObject::Create("Target", &root.Transform());
    GameObject& inactive = GameObject::Create("Hidden", &root.Transform());
    // Inactive objects must still be found by name.
    inactive.SetActive(false);

    EXPECT_EQ(Utils::RecursiveFindChild(&root.Transform(), "Target"), &grandchild.Transform());
    EXPECT_EQ(Utils::RecursiveFindChild(&root.Transform(), "Hidden"), &inactive.Transform());
    EXPECT_EQ(Utils::RecursiveFindChild(&root.Transform(), "target"), nullptr);
    // The start object has the wanted name itself but no children, so the result is null.
    EXPECT_EQ(Utils::RecursiveFindChild(&grandchild.Transform(), "Target"), nullptr);
    EXPECT_EQ(Utils::RecursiveFindChild(nullptr, "Target"), nullptr);
}

TEST(UtilsTreeTest, RecursiveSetScaleChildLeavesTheParent)
{
    Engine engine;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.Transform());
    GameObject& leaf = GameObject::Create("Leaf", &child.Transform());
    // Each descendant receives the same local scale as an assignment; nothing is divided or
    // multiplied on the way down.
    Utils::RecursiveSetScaleChild(root.Transform(), Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(root.Transform().LocalScale(), Vector3::One());
    EXPECT_EQ(child.Transform().LocalScale(), Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(leaf.Transform().LocalScale(), Vector3(2.0f, 3.0f, 4.0f));
}

// ---- files ------------------------------------------------------------------------------------------------

TEST_F(UtilsFileTest, SerializeAndDeserializeJsonFiles)
{
    Utils::Serialize(folder / "a.json", Record{"first", 1});
    Utils::Serialize(folder / "b.json", Record{"second", 2});
    // Would fail to parse as JSON, so reading the folder succeeds only if the pattern keeps this
    // file out.
    WriteFile(folder / "c.txt", "not json");
    EXPECT_EQ(ReadFile(folder / "a.json"), R"({"count":1,"name":"first"})");

    // Replacing a longer file leaves exactly the new text and no temporary file beside it.
    Utils::Serialize(folder / "a.json", Record{"x", 3});
    EXPECT_EQ(ReadFile(folder / "a.json"), R"({"count":3,"name":"x"})");

    std::vector<Record> records = Utils::Deserialize<Record>(folder.Path().string(), "*.json");
    ASSERT_EQ(records.size(), 2u);
    // Directory iteration has no fixed order, so the records are checked by their sum: 3 from the
    // rewritten file plus 2 makes 5.
    int total = 0;
    for (const Record& r : records)
    {
        total += r.count;
    }
    EXPECT_EQ(total, 5);
    // With a single argument the string is the JSON text itself, not a path.
    EXPECT_EQ(Utils::Deserialize<Record>(R"({"name":"n","count":7})").count, 7);

    int fileCount = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
    {
        ++fileCount;
    }
    // Two JSON files and the text file. A temporary file left behind by a write would make it
    // four.
    EXPECT_EQ(fileCount, 3);
}

TEST_F(UtilsFileTest, SerializeIntoAMissingFolderThrowsAndWritesNothing)
{
    // This call has no task to carry the failure, so the exception comes straight out of it.
    EXPECT_THROW(Utils::Serialize(folder / "missing/a.json", Record{"x", 1}), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
}

TEST_F(UtilsFileTest, WriteToFileReplacesALongerFileWithExactlyTheNewBytes)
{
    using namespace Vantrel::Platform::Serial;
    const std::string path = folder / "level.km";
    // Longer than anything written later, so a leftover tail would show in the comparisons.
    WriteFile(path, std::string(4096, 'x'));

    NrbfDocument document;
    document.AddLibrary(2, "Game, Version=1.0.0.0");
    Task<void> task = Utils::WriteToFile(document, path);
    // The document has no root object: the encoding fails, the task fails after the file is closed, and the
    // old content is kept rather than left half written.
    Drive(engine, task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::invalid_argument);
    EXPECT_EQ(ReadFile(path), std::string(4096, 'x'));

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 3, 4};
    Task<void> write = Utils::WriteBytesToFile(bytes, path);
    Drive(engine, write);
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    // The length is given because the content starts with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(ReadFile(path), std::string("\0\1\2\3\4", 5));
    int fileCount = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
    {
        ++fileCount;
    }
    EXPECT_EQ(fileCount, 1);
}

TEST_F(UtilsFileTest, WriteToFileInAMissingFolderFailsAtOnce)
{
    Vantrel::Platform::Serial::NrbfDocument document;
    Task<void> task = Utils::WriteToFile(document, folder / "missing/x.km");
    // Checked without a single engine step: the failure is already in the returned task, and the
    // call itself does not throw.
    EXPECT_TRUE(task.IsFaulted());
    // This document has no root either, yet the error is the one from the file system, so the
    // missing folder is noticed before any encoding.
    EXPECT_THROW(task.GetResult(), fs::filesystem_error);
}

TEST_F(UtilsFileTest, CopyFileCopiesAReadOnlySourceAndReplacesTheDestination)
{
    const std::string src = folder / "src.bin";
    const std::string dst = folder / "dst.bin";
    WriteFile(src, "short");
    WriteFile(dst, "a much longer destination text");
    // With read permission alone, the copy succeeds only if the source is opened without asking
    // for write access.
    fs::permissions(src, fs::perms::owner_read, fs::perm_options::replace);

    Task<void> task = Utils::CopyFile(src, dst);
    Drive(engine, task);
    // The description is built only when the check fails, because the streamed part belongs to the
    // failure branch of the macro.
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << Utils::DescribeFailure(task.Exception());
    EXPECT_EQ(ReadFile(dst), "short");
    EXPECT_EQ(ReadFile(src), "short");
    // Some platforms refuse to delete a read-only file, and TempFolder ignores a failed removal,
    // so the folder would stay behind.
    fs::permissions(src, fs::perms::owner_all, fs::perm_options::replace);
}

TEST_F(UtilsFileTest, CopyFileFromAMissingSourceFailsAndKeepsTheDestination)
{
    const std::string dst = folder / "dst.bin";
    WriteFile(dst, "keep me");
    // The source must turn out to be missing before the destination is emptied, or the old content
    // would be lost.
    Task<void> task = Utils::CopyFile(folder / "missing.bin", dst);
    Drive(engine, task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), fs::filesystem_error);
    EXPECT_EQ(ReadFile(dst), "keep me");
}

TEST_F(UtilsFileTest, SpritesFromImageBytes)
{
    // No bytes at all is the one input here that gives no sprite.
    EXPECT_EQ(Utils::GetSprite({}), nullptr);
    Vantrel::Platform::Texture2D source(3, 2);
    source.SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
    const std::vector<std::uint8_t> png = source.EncodeToPNG();
    auto sprite = Utils::GetSprite(png);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Texture()->Width(), 3);
    EXPECT_EQ(sprite->Texture()->Height(), 2);
    EXPECT_EQ(sprite->Texture()->Format(), Vantrel::Platform::TextureFormat::RGBA32);
    // A freshly built 3 by 2 texture goes through PNG and back. Size, format, the absent mip
    // levels, the pivot in the corner and 100 pixels per unit are what callers can count on.
    EXPECT_FALSE(sprite->Texture()->MipChain());
    EXPECT_EQ(sprite->Pivot(), Vantrel::Platform::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100.0f);

    // Bytes that are no picture still give a sprite, and no failure.
    EXPECT_NE(Utils::GetSprite({1, 2, 3}), nullptr);

    const std::string path = folder / "thumb.png";
    WriteFile(path, std::string(png.begin(), png.end()));
    auto task = Utils::GetSpriteAsync(path);
    Drive(engine, task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult()->Texture()->Width(), 3);
    // A missing file fails the task, unlike empty bytes, which give a null sprite.
    auto missing = Utils::GetSpriteAsync(folder / "missing.png");
    Drive(engine, missing);
    EXPECT_THROW(missing.GetResult(), fs::filesystem_error);
}

// ---- button guards ----------------------------------------------------------------------------------------

TEST(UtilsPopupTest, PopupOnErrorCatchesAndShowsTheCallersMessage)
{
    Engine engine;
    PopupRecorder popups;
    int runs = 0;
    // Wrapping does not run the action. It runs when the returned listener is called, so the
    // counter is still 0 here.
    auto ok = Utils::PopupOnError([&] { ++runs; }, "unused");
    auto failing = Utils::PopupOnError([&]() -> void { throw std::runtime_error("inner text"); },
                                       "Failed to load rankings");
    ok();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(popups.messages.empty());
    EXPECT_NO_THROW(failing());
    ASSERT_EQ(popups.messages.size(), 1u);
    // The popup carries the text given to the guard, not that of the exception.
    EXPECT_EQ(popups.messages[0], "Failed to load rankings");
    // No close callback was passed, so the popup gets an empty one.
    EXPECT_FALSE(popups.closers[0]);
}

TEST(UtilsPopupTest, PopupOnErrorAsyncTable)
{
    Engine engine;
    PopupRecorder popups;
    int closed = 0;
    auto onClose = [&] { ++closed; };

    // Succeeds: true, nothing shown.
    Task<bool> ok = Utils::PopupOnErrorAsync([]() -> Task<void> { co_return; }, "m1", onClose);
    ASSERT_TRUE(ok.IsCompleted());
    EXPECT_TRUE(ok.GetResult());
    EXPECT_TRUE(popups.messages.empty());

    // A cancelled task: false, popup with the callback.
    Vantrel::Platform::TaskCompletionSource<void> source;
    Task<bool> cancelled =
        Utils::PopupOnErrorAsync([&source]() -> Task<void> { return source.GetTask(); }, "m2", onClose);
    // The guard waits for as long as the action's task is open and shows nothing yet.
    EXPECT_FALSE(cancelled.IsCompleted());
    source.TrySetCanceled();
    // Cancelling the source resumes the guard within that same call, so no engine step is needed.
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.GetResult());
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0], "m2");
    ASSERT_TRUE(popups.closers[0]);
    // The guard hands the callback over without running it. Closing the popup by hand brings the
    // counter from 0 to 1.
    popups.closers[0]();
    EXPECT_EQ(closed, 1);

    // Throws before returning a task, and an empty action: both caught.
    Task<bool> throws =
        Utils::PopupOnErrorAsync([]() -> Task<void> { throw std::logic_error("x"); }, "m3", {});
    EXPECT_FALSE(throws.GetResult());
    Task<bool> empty = Utils::PopupOnErrorAsync({}, "m4", {});
    EXPECT_FALSE(empty.GetResult());
    EXPECT_EQ(popups.messages, (std::vector<std::string>{"m2", "m3", "m4"}));

    // The listener form of a task action runs it without waiting.
    Vantrel::Platform::TaskCompletionSource<void> later;
    // The lambda returns a task, which selects the listener form for tasks. It captures the source
    // by reference, so the source must outlive the listener.
    auto listener = Utils::PopupOnError([&later]() { return later.GetTask(); }, "m5");
    listener();
    // Still the three popups from before, because the task has not ended.
    EXPECT_EQ(popups.messages.size(), 3u);
    // The listener has returned long ago, yet the late failure is still caught and shown during
    // this call.
    later.TrySetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_EQ(popups.messages.back(), "m5");
}

TEST(UtilsPopupTest, WithoutAnOpenerNothingIsShownAndNothingFails)
{
    Engine engine;
    // Kept by hand because no recorder is used here, and put back at the end for later tests.
    AnnouncementPopup::Opener previous = AnnouncementPopup::SetOpener({});
    Task<void> open = AnnouncementPopup::Open("x");
    // Opening without an opener yields a finished task, so code that waits for the popup does not
    // hang.
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    auto failing = Utils::PopupOnError([]() -> void { throw std::runtime_error("x"); }, "m");
    EXPECT_NO_THROW(failing());
    AnnouncementPopup::SetOpener(std::move(previous));
}

// ---- dedicated server quit --------------------------------------------------------------------------------

namespace
{
// Takes the place of the component that reports to the orchestrator. It clears nothing by itself:
// the test lowers pending and raises or lowers reporting to act out the stages of a report. The
// quit helper is given no reference to it; attaching it to a GameObject is enough.
class FakeOrchestratorClient : public Vantrel::Platform::Behaviour, public Vantrel::Core::ILifecycleReporter
{
public:
    void UpdateLifecycle(Vantrel::Core::DedicatedServerLifecycle lifecycle) override
    {
        last = lifecycle;
        pending = true;
    }
    bool ShouldReportUpdatedLifecycle() const override { return pending; }
    bool IsReporting() const override { return reporting; }

    // Starts at a value the tests never send, so a changed value proves that the update arrived.
    Vantrel::Core::DedicatedServerLifecycle last = Vantrel::Core::DedicatedServerLifecycle::LifecycleUnknown;
    bool pending = false;
    bool reporting = false;
};
} // namespace

TEST(UtilsQuitTest, QuitAfterReportingWaitsForTheReportThenQuits)
{
    Engine engine;
    std::vector<std::string> lines;
    Vantrel::Platform::Debug::SetSink([&](Vantrel::Platform::LogType, std::string_view m)
                                      { lines.emplace_back(m); });
    auto& client = GameObject::Create("Orchestrator").AddComponent<FakeOrchestratorClient>();

    Task<void> quit = Utils::QuitAfterReporting(Vantrel::Core::DedicatedServerLifecycle::Terminated);
    // The state is handed over and the first line logged before the call returns, without waiting
    // for a frame.
    EXPECT_EQ(client.last, Vantrel::Core::DedicatedServerLifecycle::Terminated);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "QuitAfterReporting begin: Terminated");

    engine.Step(0.016f);
    client.pending = false;
    // Nothing is pending any more, but the report is under way. The wait has to look at both
    // flags, or the process would quit in the middle of the write.
    client.reporting = true; // in flight
    engine.Step(0.016f);
    engine.Step(0.016f);
    EXPECT_FALSE(quit.IsCompleted());
    EXPECT_FALSE(Vantrel::Platform::Application::IsQuitRequested());

    client.reporting = false; // the write ended (successfully or not)
    // The flags are looked at again in each frame, so a single step after the report ends
    // completes the task.
    engine.Step(0.016f);
    ASSERT_TRUE(quit.IsCompleted());
    EXPECT_EQ(lines.back(), "QuitAfterReporting end");
    EXPECT_TRUE(Vantrel::Platform::Application::IsQuitRequested());
    EXPECT_EQ(Vantrel::Platform::Application::ExitCode(), 0);
}

TEST(UtilsQuitTest, AFailedReportQuitsWithAFailureStatusAndEveryOtherWithZero)
{
    using Vantrel::Core::DedicatedServerLifecycle;
    // Failed alone maps to exit status 1; Terminated and Ready both give 0.
    for (const auto& [lifecycle, status] :
         {std::pair{DedicatedServerLifecycle::Failed, 1}, std::pair{DedicatedServerLifecycle::Terminated, 0},
          std::pair{DedicatedServerLifecycle::Ready, 0}})
    {
        SCOPED_TRACE(Vantrel::Core::LifecycleName(lifecycle));
        Engine engine;
        auto& client = GameObject::Create("Orchestrator").AddComponent<FakeOrchestratorClient>();
        Task<void> quit = Utils::QuitAfterReporting(lifecycle);
        // Must come after the call, which raises the flag through UpdateLifecycle. Cleared
        // earlier, it would be set again.
        client.pending = false;
        engine.Step(0.016f);
        ASSERT_TRUE(quit.IsCompleted());
        EXPECT_TRUE(Vantrel::Platform::Application::IsQuitRequested());
        EXPECT_EQ(Vantrel::Platform::Application::ExitCode(), status);
    }
}

TEST(UtilsQuitTest, AReportThatNeverGetsThroughIsGivenUpAfterTheBoundKeepingTheStatusOfItsState)
{
    using Vantrel::Core::DedicatedServerLifecycle;
    for (const auto& [lifecycle, status] :
         {std::pair{DedicatedServerLifecycle::Failed, 1}, std::pair{DedicatedServerLifecycle::Terminated, 0}})
    {
        SCOPED_TRACE(Vantrel::Core::LifecycleName(lifecycle));
        Engine engine;
        std::vector<std::string> lines;
        // The new sink refers to this round's local lines, so the former one is kept and put back
        // before the round ends.
        auto previousSink = Vantrel::Platform::Debug::SetSink(
            [&](Vantrel::Platform::LogType, std::string_view m) { lines.emplace_back(m); });
        // No orchestrator takes the report: it stays pending for ever.
        GameObject::Create("Orchestrator").AddComponent<FakeOrchestratorClient>();
        Task<void> quit = Utils::QuitAfterReporting(lifecycle, 0.3f);
        int frames = 0;
        // Stops after 16 seconds of engine time, so a bound that never takes effect fails the test
        // instead of looping for ever.
        while (!quit.IsCompleted() && frames < 1000)
        {
            engine.Step(0.016f);
            ++frames;
        }
        ASSERT_TRUE(quit.IsCompleted());
        // 18 steps of 0.016 s make 0.288 s and 19 make 0.304 s, so the limit leaves one frame of
        // tolerance below the bound.
        EXPECT_GE(frames, 18) << "not before the bound's 0.3 s";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& line)
                                { return line.find("quitting without it") != std::string::npos; }));
        EXPECT_EQ(lines.back(), "QuitAfterReporting end");
        EXPECT_TRUE(Vantrel::Platform::Application::IsQuitRequested());
        // Giving up does not change the status: Failed still ends with 1 and Terminated with 0.
        EXPECT_EQ(Vantrel::Platform::Application::ExitCode(), status);
        Vantrel::Platform::Debug::SetSink(previousSink);
    }
}
