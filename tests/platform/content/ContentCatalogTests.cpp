/*
 * Parses catalogs from JSON text and checks lookup by key, resolution of internal ids, linking of
 * dependencies and refusal of faulty input. Every parse takes a Source, which says where the
 * catalog came from: that place is the base for relative ids and decides whether the catalog
 * counts as remote. Good catalogs are queried through Locate and FindById; bad ones run as a
 * parameterized table in which each row names a fragment of the expected error.
 */
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{
namespace
{

// Relative ids resolve against the catalog's own folder, /game/content/Android, while
// {RuntimePath} stands for the second argument, /game/content.
ContentCatalog::Source LocalSource()
{
    return ContentCatalog::Source::For("/game/content/Android/catalog.json", "/game/content");
}

// Reduces locations to their ids in list order, so a lookup can be compared with plain strings,
// order included.
std::vector<std::string> Ids(const ResourceLocationList& locations)
{
    std::vector<std::string> ids;
    for (const auto& location : locations)
    {
        ids.push_back(location->Id());
    }
    return ids;
}

constexpr const char* kCatalog = R"({
  "locations": [
    { "id": "shared.bundle", "internalId": "$StorageUrl/asset/Android/shared.bundle", "size": 10,
      "hash": "SHA256:BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD" },
    { "address": "data/gamedata.asset", "guid": "guid-gamedata", "labels": ["data", "startup"],
      "type": "GameDataAsset", "internalId": "data/gamedata.asset", "dependencies": ["shared.bundle"] },
    { "address": "data/localization.asset", "labels": ["data"], "internalId": "{RuntimePath}/texts.json" },
    { "address": "ui/TitleUI", "provider": "prefab", "labels": ["ui"], "dependencies": ["shared.bundle"] },
    { "address": "remote/level", "internalId": "https://cdn.example/levels/one.km" }
  ]
})";

TEST(ContentCatalogTest, KeysComeInOrderOfFirstAppearanceAndFindTheirLocations)
{
    auto catalog = ContentCatalog::Parse(kCatalog, LocalSource());
    // Each location adds its id or address, then its guid, then its labels. "data" labels two
    // locations but appears once, at its first place.
    const std::vector<std::string> expected = {
        "shared.bundle", "data/gamedata.asset",     "guid-gamedata", "data",
        "startup",       "data/localization.asset", "ui/TitleUI",    "ui",
        "remote/level"};
    EXPECT_EQ(catalog->Keys(), expected);

    // The list is an output argument; it is cleared between queries so that each check sees the
    // results of its own query.
    ResourceLocationList found;
    ASSERT_TRUE(catalog->Locate(ContentKey("data"), {}, found));
    EXPECT_EQ(Ids(found), (std::vector<std::string>{"data/gamedata.asset", "data/localization.asset"}));

    found.clear();
    ASSERT_TRUE(catalog->Locate(ContentKey("guid-gamedata"), {}, found));
    EXPECT_EQ(Ids(found), std::vector<std::string>{"data/gamedata.asset"});

    found.clear();
    // A typed query keeps untyped locations and drops those of other types.
    EXPECT_TRUE(catalog->Locate(ContentKey("data"), "Texture2D", found));
    // The game data has the type GameDataAsset and drops out; the localization entry states no
    // type and stays.
    EXPECT_EQ(Ids(found), std::vector<std::string>{"data/localization.asset"});

    found.clear();
    // Keys can be numbers as well as strings. A failed lookup returns false and leaves the list
    // empty.
    EXPECT_FALSE(catalog->Locate(ContentKey(42), {}, found));
    EXPECT_FALSE(catalog->Locate(ContentKey("missing"), {}, found));
    EXPECT_TRUE(found.empty());
}

TEST(ContentCatalogTest, InternalIdsAreResolvedAndDependenciesLinked)
{
    auto catalog = ContentCatalog::Parse(kCatalog, LocalSource());
    auto gamedata = catalog->FindById("data/gamedata.asset");
    ASSERT_NE(gamedata, nullptr);
    EXPECT_EQ(gamedata->InternalId(), "/game/content/Android/data/gamedata.asset");
    EXPECT_EQ(gamedata->ResourceType(), "GameDataAsset");
    ASSERT_EQ(gamedata->Dependencies().size(), 1u);
    // Compares pointers: a dependency is the catalog's own location object, not a copy of it.
    EXPECT_EQ(gamedata->Dependencies()[0], catalog->FindById("shared.bundle"));

    auto bundle = catalog->FindById("shared.bundle");
    EXPECT_EQ(bundle->InternalId(), "$StorageUrl/asset/Android/shared.bundle")
        << "placeholders wait for the transform";
    EXPECT_EQ(bundle->Size(), 10);
    // The catalog writes the digest in capitals; parsing lowers both the prefix and the digits, so
    // later comparisons need not care about case.
    EXPECT_EQ(bundle->Hash(), "sha256:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    EXPECT_EQ(catalog->FindById("data/localization.asset")->InternalId(), "/game/content/texts.json");
    auto prefab = catalog->FindById("ui/TitleUI");
    EXPECT_TRUE(prefab->IsPrefab());
    // The prefab entry gives no internal id, so its address serves as one.
    EXPECT_EQ(prefab->InternalId(), "ui/TitleUI");
    // A full URL is kept as it stands, even in a local catalog.
    EXPECT_EQ(catalog->FindById("remote/level")->InternalId(), "https://cdn.example/levels/one.km");
}

TEST(ContentCatalogTest, RelativeIdsOfADownloadedCatalogFollowItsUrl)
{
    // The file name and the query ?v=3 are dropped before the relative id is appended, so the
    // bundle lands beside the catalog.
    auto source =
        ContentCatalog::Source::For("http://127.0.0.1:8080/asset/android/catalog_asset.json?v=3", "/rt");
    EXPECT_TRUE(source.IsRemote);
    auto catalog =
        ContentCatalog::Parse(R"({"locations":[{"address":"a","internalId":"bundles/a.bin"}]})", source);
    auto a = catalog->FindById("a");
    EXPECT_EQ(a->InternalId(), "http://127.0.0.1:8080/asset/android/bundles/a.bin");
    EXPECT_TRUE(a->RemoteOnly());
}

// One faulty catalog, whether it is parsed as a downloaded one, and a piece of the message it must
// cause.
struct BadCatalog
{
    const char* name;
    const char* json;
    bool remote;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadCatalog; failures then print the case name rather than raw bytes.
void PrintTo(const BadCatalog& value, std::ostream* out)
{
    *out << value.name;
}

class ContentCatalogFaultTest : public ::testing::TestWithParam<BadCatalog>
{
};

TEST_P(ContentCatalogFaultTest, IsRefusedWithItsReason)
{
    const BadCatalog& bad = GetParam();
    const auto source =
        bad.remote ? ContentCatalog::Source::For("https://cdn.example/catalog.json", "/rt") : LocalSource();
    // Catching ContentException alone means that a parser error escaping in another type fails the
    // test.
    try
    {
        ContentCatalog::Parse(bad.json, source);
        FAIL() << "accepted";
    }
    catch (const ContentException& error)
    {
        // Matching a fragment leaves the rest of the wording free to change.
        EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
}

// The last three rows set the remote flag, because they are about what a downloaded catalog may
// name. The names double as test name suffixes, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentCatalogFaultTest,
    ::testing::Values(
        BadCatalog{"NotJson", "{", false, "not valid JSON"},
        BadCatalog{"NoList", R"({"entries":[]})", false, "no \"locations\""},
        BadCatalog{"FileWithoutId", R"({"locations":[{"address":"a"}]})", false, "needs an internal id"},
        BadCatalog{"UnknownProvider", R"({"locations":[{"address":"a","provider":"zip","internalId":"x"}]})",
                   false, "unknown provider"},
        BadCatalog{"DuplicateId",
                   R"({"locations":[{"address":"a","internalId":"x"},{"address":"a","internalId":"y"}]})",
                   false, "used twice"},
        BadCatalog{"MissingDependency",
                   R"({"locations":[{"address":"a","internalId":"x","dependencies":["b"]}]})", false,
                   "not in the catalog"},
        BadCatalog{"Cycle",
                   R"({"locations":[{"id":"a","internalId":"x","dependencies":["b"]},
                                    {"id":"b","internalId":"y","dependencies":["a"]}]})",
                   false, "cycle"},
        BadCatalog{"DotDot", R"({"locations":[{"address":"a","internalId":"../../etc/passwd"}]})", false,
                   "'..'"},
        BadCatalog{"BadHash", R"({"locations":[{"address":"a","internalId":"x","hash":"sha256:1234"}]})",
                   false, "not a known digest"},
        BadCatalog{"NegativeSize", R"({"locations":[{"address":"a","internalId":"x","size":-5}]})", false,
                   "whole number"},
        BadCatalog{"RemoteNamesAbsolutePath", R"({"locations":[{"address":"a","internalId":"/etc/passwd"}]})",
                   true, "may not name the local file"},
        BadCatalog{"RemoteNamesFileUrl",
                   R"({"locations":[{"address":"a","internalId":"file:///etc/passwd"}]})", true,
                   "may not name the local file"},
        BadCatalog{"RemoteNamesRuntimePath",
                   R"({"locations":[{"address":"a","internalId":"{RuntimePath}/secret"}]})", true,
                   "may not name the local file"}),
    [](const ::testing::TestParamInfo<BadCatalog>& info) { return std::string(info.param.name); });

// A long chain of dependencies is walked without recursion, and a cycle at its far end is still found.
TEST(ContentCatalogTest, LongDependencyChainsAreWalkedWithoutRecursion)
{
    // Builds entries n0, n1 and so on, each depending on the next.
    const auto chain = [](int length, bool closeTheLoop)
    {
        std::string json = R"({"locations":[)";
        for (int i = 0; i < length; ++i)
        {
            // The last entry either has no dependency (-1) or points back to the middle. With 1000
            // entries n999 depends on n500, so n500 to n999 form the cycle and n0 to n499 merely
            // lead into it.
            const int next = i + 1 < length ? i + 1 : (closeTheLoop ? length / 2 : -1);
            json += (i == 0 ? "" : ",") + std::string(R"({"id":"n)") + std::to_string(i) +
                    R"(","internalId":"f)" + std::to_string(i) + "\"";
            if (next >= 0)
            {
                json += R"(,"dependencies":["n)" + std::to_string(next) + "\"]";
            }
            json += "}";
        }
        return json + "]}";
    };
    // A walk that recursed once per link would need 100,000 nested calls here and could exhaust
    // the stack.
    const auto catalog = ContentCatalog::Parse(chain(100'000, false), LocalSource());
    EXPECT_EQ(catalog->Locations().size(), 100'000u);
    try
    {
        ContentCatalog::Parse(chain(1'000, true), LocalSource());
        FAIL() << "a cycle was accepted";
    }
    catch (const ContentException& error)
    {
        EXPECT_NE(std::string(error.what()).find("form a cycle"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Vantrel::Platform::Content
