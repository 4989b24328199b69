/*
 * Exercises the small helpers of the tools library: text parsers, JSON reads, enum flags, scene
 * objects, network ticks, task chains, time texts, stopwatches, toast events, type references and
 * control listeners. Many tests run a local table of inputs and expected results through one loop
 * and stream the input into the failure message. The typed JSON reads take the same parser
 * functions that the parser tables check first. Tests that create scene objects build a local
 * Engine before the first object. Templates that need a network runner or object are given plain
 * structs instead.
 */
#include "framework/tools/AsyncTaskExtensions.h"
#include "framework/tools/ButtonExtensions.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/tools/ComponentExtensions.h"
#include "framework/tools/EnumExtensions.h"
#include "framework/tools/GenericExtensions.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/NetworkExtensions.h"
#include "framework/tools/SceneObjectExtension.h"
#include "framework/tools/StopwatchUtils.h"
#include "framework/tools/StringExtensions.h"
#include "framework/tools/TimeUtils.h"
#include "framework/tools/ToastNotificationEvent.h"
#include "framework/tools/TypeRegistry.h"
#include "framework/tools/VectorExtensions.h"

#include "framework/tools/ArgumentOutOfRangeException.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventSubscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <locale>
#include <string>
#include <vector>

using namespace Vantrel::Tools;
using Vantrel::Engine::LevelPublishStatus;
using Vantrel::Platform::Color;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::Task;
using Vantrel::Platform::Vector3;

namespace
{

// The values above zero are single bits, so names listed together in a text can be combined:
// "OnHit, OnGround" gives 1 | 2 = 3.
enum class Destruction
{
    None = 0,
    OnHit = 1,
    OnGround = 2,
    OnWall = 4,
};
struct DestructionEntry
{
    Destruction Value;
    const char* Name;
};
// C++ cannot list the names of an enum, so the parser is handed this table. A new enumerator needs
// a row here before its name can be parsed.
constexpr DestructionEntry kDestructionEntries[] = {{Destruction::None, "None"},
                                                    {Destruction::OnHit, "OnHit"},
                                                    {Destruction::OnGround, "OnGround"},
                                                    {Destruction::OnWall, "OnWall"}};

// Both is Race | Goal, 1 | 2 = 3, and shares no bit with Crown at 4. The flag tests depend on that
// overlap and that gap.
enum class Modes
{
    None = 0,
    Race = 1,
    Goal = 2,
    Both = 3,
    Crown = 4,
};
// Gets no IsFlagsEnum specialization, so it stands for the enums that ContainsFlag has to refuse.
enum class Plain
{
    A = 0,
    B = 1,
};

} // namespace

// Marks Modes as a bit flag enum. The specialization has to come before the first use of the trait
// for Modes, and outside the unnamed namespace, because a template is specialized in a namespace
// that encloses it.
template <> struct Vantrel::Tools::IsFlagsEnum<Modes> : std::true_type
{
};

// ---- text parsers -----------------------------------------------------------------------------------------

TEST(StringExtensionsTest, BoolParserTable)
{
    struct Case
    {
        std::string text;
        bool ok;
        bool value;
    };
    // Case and outer blanks are ignored, but the rest must be exactly one of the two words: "1"
    // and "yes" are refused, and so is "True x" for its trailing text.
    const Case cases[] = {{"True", true, true}, {"false", true, false},  {"  TRUE ", true, true},
                          {"tRuE", true, true}, {"1", false, false},     {"yes", false, false},
                          {"", false, false},   {"True x", false, false}};
    for (const Case& c : cases)
    {
        // Starts at true, the opposite of what the failing rows expect, so a parser that returned
        // false without writing its output would be noticed.
        bool value = true;
        EXPECT_EQ(StringExtensions::TryParseBool(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StringExtensionsTest, IntParserTable)
{
    struct Case
    {
        std::string text;
        bool ok;
        int value;
    };
    // Only a sign, digits and outer white space are accepted; a decimal point or a group comma is
    // an error. 2147483648 is one above the largest int and fails instead of wrapping. The
    // smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int, and negating it would give a wider type.
    const Case cases[] = {{"42", true, 42},         {" -7 ", true, -7},
                          {"+3", true, 3},          {"1.5", false, 0},
                          {"1,000", false, 0},      {"", false, 0},
                          {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1},
                          {"12a", false, 0},        {"--1", false, 0},
                          {"\t9\n", true, 9}};
    for (const Case& c : cases)
    {
        // No row expects 99, so each comparison below proves that the parser wrote the output,
        // with 0 on failure.
        int value = 99;
        EXPECT_EQ(StringExtensions::TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StringExtensionsTest, FloatParserTableIsInvariantWhateverTheProcessLocale)
{
    // A German-style locale would read "1,5" as one and a half; data texts must not.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Case
    {
        std::string text;
        bool ok;
        float value;
    };
    // Unlike the int parser, this one takes commas as group separators, so "1,000.5" is 1000.5. A
    // comma after the decimal point, as in "1.5,0", is refused, and so are a C++ suffix and
    // hexadecimal text.
    const Case cases[] = {{"1.5", true, 1.5f},        {" -0.25 ", true, -0.25f}, {"1e3", true, 1000.0f},
                          {"1,000.5", true, 1000.5f}, {"+2", true, 2.0f},        {".5", true, 0.5f},
                          {"1.5,0", false, 0.0f},     {"abc", false, 0.0f},      {"", false, 0.0f},
                          {"1.5f", false, 0.0f},      {"0x10", false, 0.0f}};
    for (const Case& c : cases)
    {
        float value = 99.0f;
        EXPECT_EQ(StringExtensions::TryParseFloat(c.text, value), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
    if (previous != nullptr)
    {
        std::setlocale(LC_NUMERIC, previous);
    }
}

TEST(StringExtensionsTest, EnumParserTable)
{
    struct Case
    {
        std::string text;
        bool ok;
        int value;
    };
    // A text is either names from the table, separated by commas, or a number. Numbers need no
    // matching enumerator, so "-1" is accepted as -1. Names are case-sensitive, and one unknown
    // name fails the whole list: "OnHit, Nothing" gives 0 and not 1.
    const Case cases[] = {
        {"OnHit", true, 1}, {" OnWall ", true, 4}, {"OnHit, OnGround", true, 3}, {"2", true, 2},
        {"-1", true, -1},   {"onhit", false, 0},   {"OnHit, Nothing", false, 0}, {"", false, 0}};
    for (const Case& c : cases)
    {
        // OnWall is 4 while failing rows expect 0, so a failure has to reset the output.
        Destruction value = Destruction::OnWall;
        EXPECT_EQ(StringExtensions::TryParseEnum(c.text, value, kDestructionEntries), c.ok) << c.text;
        EXPECT_EQ(static_cast<int>(value), c.value) << c.text;
    }
    // EnumParser binds the table into a callable that needs only the text and the output, which is
    // the form GetValue takes.
    auto parser = StringExtensions::EnumParser<Destruction>(kDestructionEntries);
    EXPECT_EQ(StringExtensions::GetValue<Destruction>("OnGround", parser), Destruction::OnGround);
}

TEST(StringExtensionsTest, GetStringToValueAndGetValue)
{
    int value = 5;
    // With an empty parser the call returns false and still resets the output, so value goes from
    // 5 to 0.
    EXPECT_FALSE(StringExtensions::GetStringToValue<int>("12", value, {}));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(StringExtensions::GetStringToValue<int>("12", value, &StringExtensions::TryParseInt));
    EXPECT_EQ(value, 12);
    // GetValue has no success flag: a text that does not parse gives the default 0, which a caller
    // cannot tell from a parsed "0". An empty parser is a caller error here and throws, unlike in
    // GetStringToValue.
    EXPECT_EQ(StringExtensions::GetValue<int>("x", &StringExtensions::TryParseInt), 0);
    EXPECT_THROW(StringExtensions::GetValue<int>("1", {}), NullReferenceException);
}

TEST(StringExtensionsTest, Vector3Table)
{
    struct Case
    {
        std::string text;
        bool ok;
        Vector3 value;
    };
    // The text is split at commas after optional parentheses and blanks are taken off, and it must
    // give exactly three parts. With the wrong number of parts nothing is kept and the result is
    // all zeros. With three parts each is parsed by itself, so "1,a,3" fails but still yields (1,
    // 0, 3).
    const Case cases[] = {
        {"1,2,3", true, {1, 2, 3}},
        {"(1, 2, 3)", true, {1, 2, 3}},
        {"  ( 1.5 ,-2,  3e1 ) ", true, {1.5f, -2, 30}},
        {"1,2", false, {0, 0, 0}},
        {"1,a,3", false, {1, 0, 3}},
        {"1,2,3,4", false, {0, 0, 0}},
        {"", false, {0, 0, 0}},
        {"(,,)", false, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        // Nines appear in no expected vector, so a component left unwritten would show.
        Vector3 value(9, 9, 9);
        EXPECT_EQ(StringExtensions::TryParseVector3(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // ToVector3 drops the success flag but returns the same vector, including the partly
        // filled one of a failed parse.
        EXPECT_EQ(StringExtensions::ToVector3(c.text), c.value) << c.text;
    }
}

TEST(StringExtensionsTest, NullOrEmptyAndWhiteSpace)
{
    const char* none = nullptr;
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
    // A single blank counts as content here, while the white space test below treats blanks, tabs
    // and line ends as nothing.
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(none));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(" \t\n"));
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(" x "));
}

// ---- JSON members -----------------------------------------------------------------------------------------

TEST(JsonValueExtensionTest, MemberTextTable)
{
    const nlohmann::json doc = nlohmann::json::parse(
        R"({"s":"text","i":3,"f":1.5,"whole":2.0,"b":true,"n":null,"o":{"a":1},"a":[1,2],"neg":-4})");
    struct Case
    {
        std::string key;
        std::string text;
    };
    // Scalars come back as text: a whole float keeps its ".0", and a boolean is written "True"
    // with a capital, which the bool parser accepts because it ignores case. Null, objects, arrays
    // and missing keys all give an empty text, so a caller cannot tell them apart.
    const Case cases[] = {{"s", "text"}, {"i", "3"}, {"f", "1.5"}, {"whole", "2.0"}, {"b", "True"},
                          {"n", ""},     {"o", ""},  {"a", ""},    {"missing", ""},  {"neg", "-4"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(JsonValueExtension::Get(doc, c.key), c.text) << c.key;
    }
    // Here nullptr becomes a JSON null value. Neither it nor an array has members to look up by
    // key, and both give an empty text without throwing.
    EXPECT_EQ(JsonValueExtension::Get(nullptr, "s"), "");
    EXPECT_EQ(JsonValueExtension::Get(nlohmann::json::array({1}), "s"), "");
}

TEST(JsonValueExtensionTest, TypedReadsTable)
{
    const nlohmann::json doc = nlohmann::json::parse(R"({"i":3,"f":1.5,"t":"7","b":false,"n":null})");
    // The parsers are stored under the exact TryParse type first, so the calls below pass a ready
    // callable instead of a bare function address.
    const StringExtensions::TryParse<int> parseInt = &StringExtensions::TryParseInt;
    const StringExtensions::TryParse<float> parseFloat = &StringExtensions::TryParseFloat;
    const StringExtensions::TryParse<bool> parseBool = &StringExtensions::TryParseBool;
    EXPECT_EQ(JsonValueExtension::Get<int>(doc, "i", parseInt), 3);
    EXPECT_EQ(JsonValueExtension::Get<int>(doc, "f", parseInt), 0); // "1.5" is not an integer
    // The value goes through its text form, so the string "7" and the number 3 are read by the
    // same parser.
    EXPECT_EQ(JsonValueExtension::Get<int>(doc, "t", parseInt), 7);
    EXPECT_FLOAT_EQ(JsonValueExtension::Get<float>(doc, "f", parseFloat), 1.5f);
    EXPECT_FALSE(JsonValueExtension::Get<bool>(doc, "b", parseBool));
    // A null member has an empty text, which the int parser refuses, so the default 0 comes back.
    // The missing key below ends the same way.
    EXPECT_EQ(JsonValueExtension::Get<int>(doc, "n", parseInt), 0);
    EXPECT_EQ(JsonValueExtension::Get<int>(doc, "missing", parseInt), 0);
    EXPECT_EQ(JsonValueExtension::Get<int>(doc, "i", {}), 0); // an empty parser is caught
    EXPECT_EQ(JsonValueExtension::Get<int>(nullptr, "i", parseInt), 0);
}

// ---- enums ------------------------------------------------------------------------------------------------

TEST(EnumExtensionsTest, FlagTests)
{
    // The results follow (value & flag) == flag: 3 & 1 = 1 holds, while 1 & 3 = 1 is not 3, so a
    // combined flag needs all its bits present. None has no bits and is therefore contained in
    // Race.
    EXPECT_TRUE(EnumExtensions::ContainsFlag(Modes::Both, Modes::Race));
    EXPECT_TRUE(EnumExtensions::ContainsFlag(Modes::Both, Modes::Both));
    EXPECT_FALSE(EnumExtensions::ContainsFlag(Modes::Race, Modes::Both));
    EXPECT_TRUE(EnumExtensions::ContainsFlag(Modes::Race, Modes::None));
    EXPECT_FALSE(EnumExtensions::ContainsFlag(Modes::Both, Modes::Crown));
    try
    {
        (void)EnumExtensions::ContainsFlag(Plain::A, Plain::B);
        // Reached only if nothing was thrown; without it the test would pass silently when the
        // check on the enum type is lost.
        FAIL() << "expected an argument error";
    }
    catch (const ArgumentException& e)
    {
        EXPECT_EQ(e.Message(), "Type parameter T must be a bit flag enum.");
    }
    EXPECT_TRUE(EnumExtensions::IsEqual(Modes::Both, static_cast<Modes>(3)));
    EXPECT_FALSE(EnumExtensions::IsEqual(Plain::A, Plain::B));
    // Clears the bits of the flag: 3 without 1 leaves 2. Excluding a flag that is not set changes
    // nothing, as the next line shows.
    EXPECT_EQ(EnumExtensions::ExcludeFlag(Modes::Both, Modes::Race), Modes::Goal);
    EXPECT_EQ(EnumExtensions::ExcludeFlag(Modes::Goal, Modes::Race), Modes::Goal);
}

TEST(EnumExtensionsTest, PublishStatusTextsAndColours)
{
    struct Case
    {
        LevelPublishStatus status;
        const char* key;
        const char* colour;
    };
    // A status added to the enum needs a text key and a colour of its own, since the helpers throw
    // for a value they do not know.
    const Case cases[] = {{LevelPublishStatus::Created, "PUBLISH_STATUS_CREATED", "295AE5"},
                          {LevelPublishStatus::Submitted, "PUBLISH_STATUS_SUBMITTED", "FCB203"},
                          {LevelPublishStatus::Approved, "PUBLISH_STATUS_APPROVED", "B8E101"},
                          {LevelPublishStatus::Rejected, "PUBLISH_STATUS_REJECTED", "F7025F"},
                          {LevelPublishStatus::Published, "PUBLISH_STATUS_PUBLISHED", "54ECE3"},
                          {LevelPublishStatus::Featured, "PUBLISH_STATUS_FEATURED", "ECD654"}};
    auto lookup = [](std::string_view key) { return "text:" + std::string(key); };
    for (const Case& c : cases)
    {
        EXPECT_EQ(EnumExtensions::PublishStatusKey(c.status), c.key);
        EXPECT_EQ(EnumExtensions::Localized(c.status, lookup), std::string("text:") + c.key);
        const Color colour = EnumExtensions::StatusColor(c.status);
        EXPECT_EQ(Color::ToHtmlStringRGB(colour), c.colour);
        // The six hex digits carry no alpha, so opacity is checked separately.
        EXPECT_FLOAT_EQ(colour.a, 1.0f);
    }
    // A value that matches none of the statuses above. The cast itself is legal, so the helpers
    // have to check at run time.
    const auto unknown = static_cast<LevelPublishStatus>(6);
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list could not be deduced without one common type.
    for (auto call : {+[](LevelPublishStatus s) { (void)EnumExtensions::PublishStatusKey(s); },
                      +[](LevelPublishStatus s) { (void)EnumExtensions::StatusColor(s); }})
    {
        try
        {
            call(unknown);
            FAIL() << "expected an out-of-range error";
        }
        catch (const ArgumentOutOfRangeException& e)
        {
            EXPECT_EQ(e.Message(), "Unknown LevelPublishStatus");
            EXPECT_EQ(e.ParamName(), "status");
            EXPECT_EQ(e.ActualValue(), "6");
        }
    }
    EXPECT_THROW(EnumExtensions::ParseHtmlColor("#12"), ArgumentException);
}

// ---- collections, vectors, scene objects ------------------------------------------------------------------

TEST(SceneExtensionsTest, NullOrEmptyAndXY)
{
    using Vantrel::Core::Extensions::GenericExtensions;
    using Vantrel::Core::Extensions::VectorExtensions;
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    EXPECT_TRUE(GenericExtensions::NullOrEmpty(none));
    EXPECT_TRUE(GenericExtensions::NullOrEmpty(&empty));
    EXPECT_FALSE(GenericExtensions::NullOrEmpty(&one));
    // XY keeps the type Vector3 and sets z to 0, so (1, 2, 3) becomes (1, 2, 0).
    EXPECT_EQ(VectorExtensions::XY(Vector3(1, 2, 3)), Vector3(1, 2, 0));
}

namespace
{
// Counts the enable and disable callbacks, which shows whether a SetActive call really changed the
// state or was skipped.
class CountingBehaviour : public Vantrel::Platform::Behaviour
{
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};
} // namespace

TEST(SceneExtensionsTest, SetActiveOnlyOnAChangeAndNeverOnADestroyedComponent)
{
    Engine engine;
    GameObject& object = GameObject::Create("Object");
    auto& counter = object.AddComponent<CountingBehaviour>();
    // Adding the component to an active object has already enabled it once. The later counts build
    // on this 1, so the test stops here if it is wrong.
    ASSERT_EQ(counter.enables, 1);
    ComponentExtensions::SetActive(&counter, true);
    // The object was already active, so no second enable callback may arrive.
    EXPECT_EQ(counter.enables, 1);
    ComponentExtensions::SetActive(&counter, false);
    EXPECT_EQ(counter.disables, 1);
    EXPECT_FALSE(object.ActiveSelf());
    ComponentExtensions::SetActive(nullptr, true);

    // Taken while the component is still alive. After the Step below the plain reference must not
    // be used any more, and only the Ref can still be asked about the component.
    Vantrel::Platform::Ref<CountingBehaviour> ref(counter);
    Vantrel::Platform::Object::Destroy(counter);
    ComponentExtensions::SetActive(&counter, true); // destruction requested: nothing
    EXPECT_FALSE(object.ActiveSelf());
    // Runs one frame, after which the component whose destruction was requested is gone.
    engine.Step(0.016f);
    ComponentExtensions::SetActive(ref, true); // gone: nothing
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(SceneExtensionsTest, GetComponentOrAddSkipsDestroyedComponents)
{
    Engine engine;
    GameObject& object = GameObject::Create("Object");
    auto& first = SceneObjectExtension::GetComponentOrAdd<CountingBehaviour>(object);
    // Both names find the component that is already there and return the same instance instead of
    // adding a second one.
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<CountingBehaviour>(object), &first);
    Vantrel::Platform::Object::Destroy(first);
    // No Step has run since Destroy, yet the first component no longer counts as present, so a new
    // one is added. The two addresses can be compared because the first has not yet been cleared
    // away by a frame.
    auto& second = SceneObjectExtension::GetComponentOrAdd<CountingBehaviour>(object);
    EXPECT_NE(&second, &first);
}

// ---- network tick arithmetic ------------------------------------------------------------------------------

namespace
{
// The network helpers are templates, so any type with the members they call will do. This one
// supplies only the length of a tick.
struct FakeRunner
{
    float delta;
    float DeltaTime() const { return delta; }
};
// Records every forwarded amount, so a test can check both whether the call arrived and with how
// many seconds.
struct FakeClientRunner
{
    bool client;
    std::vector<float> forwarded;
    bool IsClient() const { return client; }
    void FastForward(float seconds) { forwarded.push_back(seconds); }
};
struct FakeNetObject
{
    bool valid;
    bool IsValid() const { return valid; }
};
// Stands for a component that points to its network object; a null pointer means it has none.
struct FakeNetworked
{
    const FakeNetObject* object;
    const FakeNetObject* NetObject() const { return object; }
};
} // namespace

TEST(NetworkExtensionsTest, AfterSecondsTable)
{
    struct Case
    {
        int tick;
        float delta;
        float seconds;
        int expected;
    };
    // Seconds are divided by the tick length and rounded up, so a wait is never shorter than
    // asked: 0.01 s at 64 ticks a second is 0.64 of a tick and gives 101. A negative time of -0.64
    // of a tick rounds up to 0, and a tick length of 0 returns the start tick instead of dividing
    // by it.
    const Case cases[] = {
        {100, 1.0f / 64.0f, 1.0f, 164},  {100, 1.0f / 64.0f, 0.01f, 101}, {100, 1.0f / 64.0f, 0.0f, 100},
        {0, 1.0f / 60.0f, 0.5f, 30}, // 1/60 in single precision is a little above 1/60
        {10, 1.0f / 60.0f, 1.0f, 70},    {0, 1.0f / 60.0f, 0.51f, 31},    {5, 0.0f, 1.0f, 5},
        {100, 1.0f / 64.0f, -0.01f, 100}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(NetworkExtensions::AfterSeconds(c.tick, FakeRunner{c.delta}, c.seconds), c.expected)
            << c.tick << " + " << c.seconds << "s at " << c.delta;
    }
}

TEST(NetworkExtensionsTest, FastForwardOnlyMovesClients)
{
    FakeClientRunner client{true, {}};
    FakeClientRunner host{false, {}};
    NetworkExtensions::FastForward(&client);
    NetworkExtensions::FastForward(&host);
    NetworkExtensions::FastForward(static_cast<FakeClientRunner*>(nullptr));
    // The call names no amount, so the 1.0 seconds recorded here come from FastForward itself. The
    // host got nothing, and the null runner was ignored.
    EXPECT_EQ(client.forwarded, std::vector<float>{1.0f});
    EXPECT_TRUE(host.forwarded.empty());
}

TEST(NetworkExtensionsTest, ValidityTests)
{
    const FakeNetObject valid{true};
    const FakeNetObject invalid{false};
    EXPECT_TRUE(NetworkExtensions::IsValid(&valid));
    EXPECT_FALSE(NetworkExtensions::IsValid(&invalid));
    EXPECT_FALSE(NetworkExtensions::IsValid(static_cast<const FakeNetObject*>(nullptr)));
    EXPECT_TRUE(NetworkExtensions::IsValidNetworked(FakeNetworked{&valid}));
    EXPECT_FALSE(NetworkExtensions::IsValidNetworked(FakeNetworked{nullptr}));
}

// ---- tasks ------------------------------------------------------------------------------------------------

TEST(AsyncTaskExtensionsTest, ChainRunsTheSecondStepAfterTheFirstOnly)
{
    using Vantrel::Core::Extensions::AsyncTaskExtensions;
    Engine engine;
    Vantrel::Platform::TaskCompletionSource<int> first;
    int started = 0;
    // The second step is passed as a function and not as a task, so it cannot begin before the
    // first task has ended. It takes no argument, so the result of the first step is not handed to
    // it.
    Task<int> chain = AsyncTaskExtensions::Chain<int>(first.GetTask(),
                                                      [&]
                                                      {
                                                          ++started;
                                                          return Task<int>::FromResult(started * 10);
                                                      });
    // The first task is still pending, so the second step must not have run.
    EXPECT_EQ(started, 0);
    first.TrySetResult(1);
    // The chain completes within TrySetResult itself; no engine frame is needed in between.
    ASSERT_TRUE(chain.IsCompleted());
    // The 10 is the result of the second step, 1 * 10, and not the 1 of the first.
    EXPECT_EQ(chain.GetResult(), 10);

    Vantrel::Platform::TaskCompletionSource<int> failing;
    Task<int> broken = AsyncTaskExtensions::Chain<int>(failing.GetTask(),
                                                       [&]
                                                       {
                                                           ++started;
                                                           return Task<int>::FromResult(0);
                                                       });
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("first failed")));
    ASSERT_TRUE(broken.IsFaulted());
    // GetResult rethrows the original exception with its own type, so callers can catch it as if
    // they had awaited the first step directly.
    EXPECT_THROW(broken.GetResult(), std::runtime_error);
    // Still 1 from the first chain: the failed first step kept the second from being called.
    EXPECT_EQ(started, 1);

    // The first task is already complete here, so the second step runs at once and its own failure
    // becomes the failure of the chain.
    Task<int> secondFails = AsyncTaskExtensions::Chain<int>(
        Task<int>::FromResult(1),
        [] { return Task<int>::FromException(std::make_exception_ptr(std::logic_error("second"))); });
    EXPECT_THROW(secondFails.GetResult(), std::logic_error);
}

// ---- time texts -------------------------------------------------------------------------------------------

TEST(TimeUtilsTest, ClockTextsTable)
{
    struct Case
    {
        int seconds;
        const char* mmss;
        const char* hhmmss;
    };
    // The short form has no hours and lets the minutes grow: 3725 s is 62 * 60 + 5, so "62:05",
    // against "01:02:05" in the long form. Two digits are a minimum width, so 100 hours are
    // printed in full.
    const Case cases[] = {{0, "00:00", "00:00:00"},
                          {5, "00:05", "00:00:05"},
                          {65, "01:05", "00:01:05"},
                          {3725, "62:05", "01:02:05"},
                          {360000, "6000:00", "100:00:00"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(TimeUtils::TimeToStringMMSS(c.seconds), c.mmss) << c.seconds;
        EXPECT_EQ(TimeUtils::TimeToStringHHMMSS(c.seconds), c.hhmmss) << c.seconds;
    }
}

TEST(TimeUtilsTest, SpanTextsTable)
{
    using namespace std::chrono;
    using Span = TimeUtils::TimeSpan;
    struct Case
    {
        Span span;
        const char* dhm;
        const char* hideZero;
        const char* dh;
        const char* words;
    };
    // A positive span is written with blanks between the parts, even when it is under a minute,
    // while zero and negative spans give the fixed text "0D0H0M". Leftover seconds are dropped, so
    // 59 of them do not round the minutes up. The form that hides zeros leaves out empty days and
    // hours but keeps the minutes, and the day and hour form ends in a blank.
    const Case cases[] = {
        {Span(seconds(30)), "0D 0H 0M", "0M", "0D 0H ", "0Days 0Hours 0Minutes"},
        {Span::zero(), "0D0H0M", "0D0H0M", "0D0H", "0Days 0Hours 0Minutes"},
        {Span(-seconds(90)), "0D0H0M", "0D0H0M", "0D0H", "0Days 0Hours 0Minutes"},
        {Span(days(1) + minutes(5)), "1D 0H 5M", "1D 5M", "1D 0H ", "1Days 0Hours 5Minutes"},
        {Span(days(2) + hours(3) + minutes(4) + seconds(59)), "2D 3H 4M", "2D 3H 4M", "2D 3H ",
         "2Days 3Hours 4Minutes"},
        {Span(hours(23) + minutes(59)), "0D 23H 59M", "23H 59M", "0D 23H ", "0Days 23Hours 59Minutes"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TimeUtils::TimeToStringDHM(c.span), c.dhm);
        EXPECT_EQ(TimeUtils::TimeToStringDHMHideZero(c.span), c.hideZero);
        EXPECT_EQ(TimeUtils::TimeToStringDH(c.span), c.dh);
        EXPECT_EQ(TimeUtils::TimeToStringDaysHoursMinutes(c.span), c.words);
    }
}

TEST(TimeUtilsTest, ElapsedAndRemainingOnAFixedClock)
{
    using namespace std::chrono;
    // Both times are passed in, so the results do not depend on the system clock.
    const auto start = sys_days(year{2024} / 1 / 1);
    const auto now = start + hours(2);
    EXPECT_EQ(TimeUtils::GetElapsedTime(start, now), TimeUtils::TimeSpan(hours(2)));
    // The remaining time is start plus duration minus now: 3 h - 2 h = 1 h. With a duration of one
    // hour the result is -1 h, so an expired span is returned as negative and not cut off at zero.
    EXPECT_EQ(TimeUtils::GetRemainTime(start, 3 * 3600, now), TimeUtils::TimeSpan(hours(1)));
    EXPECT_LT(TimeUtils::GetRemainTime(start, 3600, now), TimeUtils::TimeSpan::zero());
}

// ---- stopwatches ------------------------------------------------------------------------------------------

TEST(StopwatchUtilsTest, StartTwiceKeepsOneRunningStopwatchAndStopRemovesIt)
{
    // An unknown name gives null, so callers have to test the result before reading it.
    EXPECT_EQ(StopwatchUtils::StopStopwatch("never started"), nullptr);
    StopwatchUtils::StartStopwatch("load");
    StopwatchUtils::StartStopwatch("load");
    EXPECT_TRUE(StopwatchUtils::Contains("load"));
    // Stopping takes the entry out of the store and returns it, so the time can still be read. One
    // stop is enough after two starts, because the second start with the same name added no
    // further entry.
    auto stopwatch = StopwatchUtils::StopStopwatch("load");
    ASSERT_NE(stopwatch, nullptr);
    EXPECT_FALSE(stopwatch->IsRunning());
    // A stopwatch stopped this soon may well show 0 milliseconds, so only a negative time would be
    // wrong.
    EXPECT_GE(stopwatch->ElapsedMilliseconds(), 0);
    EXPECT_FALSE(StopwatchUtils::Contains("load"));
    EXPECT_EQ(StopwatchUtils::StopStopwatch("load"), nullptr);
}

// ---- toast event ------------------------------------------------------------------------------------------

TEST(ToastNotificationEventTest, TriggerFillsTheSharedRecordAndSendsIt)
{
    // Holds copies, since the record that is sent is shared and gets filled again by the next
    // Trigger.
    std::vector<ToastNotificationEvent> received;
    auto subscription = Vantrel::Platform::EventSubscription<ToastNotificationEvent>::To(
        [&](const ToastNotificationEvent& e) { received.push_back(e); });
    ToastNotificationEvent::Trigger(ToastNotificationEventType::ChampionGacha, "id1", "hello", 3);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].eventType, ToastNotificationEventType::ChampionGacha);
    EXPECT_EQ(received[0].id, "id1");
    EXPECT_EQ(received[0].message, "hello");
    EXPECT_EQ(received[0].count, 3);
    // The shared record keeps its last values after sending, so it must not be taken as a sign
    // that a new event is waiting.
    EXPECT_EQ(ToastNotificationEvent::e().message, "hello");
}

// ---- class type references --------------------------------------------------------------------------------

namespace Vantrel::UI
{
// Declared in a named namespace because the test looks the class up by its full name. The virtual
// destructor makes it polymorphic, without which typeid on a base reference would give the static
// type.
class ShopScreenForTest
{
public:
    virtual ~ShopScreenForTest() = default;
};
class DerivedShopScreenForTest : public ShopScreenForTest
{
};
} // namespace Vantrel::UI

TEST(ClassTypeReferenceTest, ResolutionThroughTheTypeRegistry)
{
    Engine engine;
    std::vector<std::string> warnings;
    Vantrel::Platform::Debug::SetSink(
        [&](Vantrel::Platform::LogType type, std::string_view m)
        {
            // Other kinds of log message are left out, so they cannot disturb the count of
            // warnings checked below.
            if (type == Vantrel::Platform::LogType::Warning)
                warnings.emplace_back(m);
        });

    const ClassTypeReference shop = ClassTypeReference::Of<Vantrel::UI::ShopScreenForTest>();
    ASSERT_NE(shop.Type(), nullptr);
    // The stored form is the full type name, a comma and "Vantrel". The table below shows that a
    // name without that ending resolves as well.
    EXPECT_EQ(shop.ClassRef(), "Vantrel::UI::ShopScreenForTest, Vantrel");
    EXPECT_EQ(std::string(shop), shop.ClassRef());

    struct Case
    {
        std::string text;
        bool resolves;
    };
    const Case cases[] = {{"Vantrel::UI::ShopScreenForTest, Vantrel", true},
                          {"Vantrel::UI::ShopScreenForTest", true},
                          {"Vantrel::UI::NoSuchScreen, Vantrel", false},
                          {"", false}};
    for (const Case& c : cases)
    {
        ClassTypeReference fromText(c.text);
        EXPECT_EQ(fromText.Type() != nullptr, c.resolves) << c.text;
        ClassTypeReference stored;
        stored.SetStoredClassRef(c.text);
        EXPECT_EQ(stored.Type() != nullptr, c.resolves) << c.text;
        // The text is kept as it was given even when it names no known class, so loading a
        // reference does not lose an unresolved name.
        EXPECT_EQ(stored.ClassRef(), c.text);
        if (c.resolves)
        {
            EXPECT_EQ(*stored.Type(), *shop.Type());
        }
    }
    // The unknown name went through both the constructor and SetStoredClassRef but left a single
    // warning, and the empty text left none because it simply means no class.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "'Vantrel::UI::NoSuchScreen, Vantrel' was referenced but class type was not found.");

    // The dynamic type of an object resolves as a class, and derived classes are their own types.
    Vantrel::UI::DerivedShopScreenForTest derived;
    const Vantrel::UI::ShopScreenForTest& base = derived;
    // typeid looks through the base reference at the object itself, so the reference names the
    // derived class.
    const ClassTypeReference runtime(SystemType::FromRuntime(typeid(base)));
    EXPECT_EQ(runtime.ClassRef(), "Vantrel::UI::DerivedShopScreenForTest, Vantrel");
    EXPECT_NE(*runtime.Type(), *shop.Type());
    EXPECT_TRUE(TypeRegistry::Contains("Vantrel::UI::DerivedShopScreenForTest"));

    // Stored as its text and resolved again on load.
    const nlohmann::json json = shop;
    // The JSON form is a plain string and not an object, so saved data depends on the class
    // keeping its name and namespace.
    EXPECT_EQ(json.get<std::string>(), shop.ClassRef());
    const auto loaded = json.get<ClassTypeReference>();
    EXPECT_EQ(*loaded.Type(), *shop.Type());
}

TEST(ClassTypeReferenceTest, OnlyClassTypesAreAccepted)
{
    ClassTypeReference reference = ClassTypeReference::Of<Vantrel::UI::ShopScreenForTest>();
    try
    {
        // int is a known type but not a class, so the call throws before it changes the reference,
        // and the earlier class is still there afterwards.
        reference.SetType(SystemType::Of<int>());
        FAIL() << "expected an argument error";
    }
    catch (const ArgumentException& e)
    {
        EXPECT_EQ(e.Message(), "'int' is not a class type.");
        EXPECT_EQ(e.ParamName(), "value");
    }
    EXPECT_NE(reference.Type(), nullptr); // unchanged
    // An empty optional clears the reference, and the type and its text are reset together.
    reference.SetType(std::nullopt);
    EXPECT_EQ(reference.Type(), nullptr);
    EXPECT_EQ(reference.ClassRef(), "");
}

// ---- control listeners ------------------------------------------------------------------------------------

TEST(ButtonExtensionsTest, CodeListenersComeAndGoWhileBuildTimeListenersStay)
{
    Engine engine;
    auto& button = GameObject::Create("Button").AddComponent<Vantrel::Platform::Button>();
    auto& toggleA = GameObject::Create("ToggleA").AddComponent<Vantrel::Platform::Toggle>();
    auto& toggleB = GameObject::Create("ToggleB").AddComponent<Vantrel::Platform::Toggle>();
    auto& slider = GameObject::Create("Slider").AddComponent<Vantrel::Platform::Slider>();
    int built = 0;
    int clicks = 0;
    std::vector<bool> toggled;
    std::vector<float> slid;
    // Stands for a listener set up at build time. RemoveAllListeners must leave it in place, which
    // the count of 2 at the end of the test shows.
    button.OnClick().AddPersistentListener([&] { ++built; });

    ButtonExtensions::AddListener(&button, [&] { ++clicks; });
    // An empty function is ignored when it is added. If it were stored, the Invoke below would
    // call it and throw.
    ButtonExtensions::AddListener(&button, std::function<void()>());
    // The null entry in the middle is skipped, and the toggle after it still gets its listener.
    const std::vector<Vantrel::Platform::Toggle*> toggles{&toggleA, nullptr, &toggleB};
    ButtonExtensions::AddListener(&toggles, [&](bool on) { toggled.push_back(on); });
    ButtonExtensions::AddListener(&slider, [&](float v) { slid.push_back(v); });
    // Null controls and arrays do nothing.
    ButtonExtensions::AddListener(static_cast<Vantrel::Platform::Button*>(nullptr), [&] { ++clicks; });
    ButtonExtensions::AddListener(static_cast<const std::vector<Vantrel::Platform::Toggle*>*>(nullptr),
                                  [](bool) {});
    ButtonExtensions::RemoveAllListeners(static_cast<Vantrel::Platform::Slider*>(nullptr));

    button.OnClick().Invoke();
    toggleA.OnValueChanged().Invoke(true);
    toggleB.OnValueChanged().Invoke(false);
    slider.OnValueChanged().Invoke(0.5f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(clicks, 1);
    // One callable serves both toggles, so the values arrive in the order of the calls: true from
    // the first, false from the second.
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
    EXPECT_EQ(slid, std::vector<float>{0.5f});

    ButtonExtensions::RemoveAllListeners(&button);
    ButtonExtensions::RemoveAllListeners(&toggles);
    ButtonExtensions::RemoveAllListeners(&slider);
    button.OnClick().Invoke();
    toggleA.OnValueChanged().Invoke(true);
    slider.OnValueChanged().Invoke(1.0f);
    // The build-time listener ran again, while the click, toggle and slide records stay at their
    // earlier sizes because the listeners added from code are gone.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toggled.size(), 2u);
    EXPECT_EQ(slid.size(), 1u);

    // A destroyed control is left alone.
    Vantrel::Platform::Object::Destroy(button);
    ButtonExtensions::AddListener(&button, [&] { ++clicks; });
    EXPECT_EQ(button.OnClick().GetPersistentEventCount(), 1);
}
