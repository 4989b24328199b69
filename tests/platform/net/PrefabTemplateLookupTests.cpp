/*
 * Exercises the path from prefab descriptions on disk to network templates. Write puts JSON under
 * the test's root, LoadMissing brings the addresses that PrefabRegistry lacks into it, and
 * Template then turns a registered networked prefab into a NetworkObject recorded in the
 * NetworkPrefabTable. LoadMissing therefore has to run before Template can find an address. The
 * tests also cover failures, which must leave the registry or the table without new entries.
 */
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/PrefabTemplateLookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace
{

namespace fs = std::filesystem;
using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Net;

constexpr const char* kNetworked =
    R"({"networked": true, "root": {"name": "Beacon", "components": [{"class": "NetworkObject"}]}})";
constexpr const char* kPlain = R"({"root": {"name": "Plain"}})";
// Well-formed JSON that names an unknown component class, so the failure comes from loading the
// prefab and not from parsing the text.
constexpr const char* kBroken = R"({"root": {"name": "Broken", "components": [{"class": "NoSuchClass"}]}})";

// A content root of the test's own under a temporary folder, with descriptions written at
// <root>/prefabs/<address>.json, and an engine whose prefab registry the lookup fills.
class PrefabTemplateLookupTest : public ::testing::Test
{
protected:
    // The random suffix keeps test processes running at the same time out of each other's folders.
    PrefabTemplateLookupTest()
        : _root(fs::temp_directory_path() / ("vantrel-lookup-" + std::to_string(std::random_device()())))
    {
    }
    ~PrefabTemplateLookupTest() override
    {
        // The error_code overload reports failure without throwing, since an exception leaving a
        // destructor would end the test process.
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    void Write(const std::string& address, const std::string& text)
    {
        const fs::path file = _root / "prefabs" / (address + ".json");
        // Addresses contain a slash, so "lookup/Beacon" needs the folder prefabs/lookup, which
        // ofstream does not create by itself.
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test calls LoadMissing.
        std::ofstream(file, std::ios::binary) << text;
    }

    static PrefabLoadOptions Options()
    {
        auto classes = std::make_shared<ComponentClassRegistry>();
        NetComponentClasses::Register(*classes);
        PrefabLoadOptions options;
        options.Classes = classes;
        return options;
    }

    // An empty result means nothing was thrown, which makes the callers' message checks fail.
    static std::string ThrownMessage(const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        return "";
    }

    fs::path _root;
    Engine _engine;
    NetworkPrefabTable _table;
};

TEST_F(PrefabTemplateLookupTest, ReadsOnlyTheDescriptionsTheRegistryLacks)
{
    // The registered prefab's file on disk is broken: reading it would throw.
    PrefabLibrary registered(Options());
    registered.Add("lookup/Held", "held.json", kPlain);
    const auto held = registered.LoadAndRegister();
    Write("lookup/Held", kBroken);
    Write("lookup/Beacon", kNetworked);

    PrefabTemplateLookup::LoadMissing(_root, {"lookup/Held", "lookup/Beacon"}, Options());

    EXPECT_TRUE(PrefabRegistry::Contains("lookup/Beacon"));
    // Comparing with the entry returned by the first registration shows that it was kept, not
    // replaced by an equal one.
    EXPECT_EQ(PrefabRegistry::FindData("lookup/Held"), held.front());
    // Nothing missing: nothing is read, so a broken file goes unnoticed.
    Write("lookup/Beacon", kBroken);
    EXPECT_NO_THROW(PrefabTemplateLookup::LoadMissing(_root, {"lookup/Held", "lookup/Beacon"}, Options()));
}

TEST_F(PrefabTemplateLookupTest, AFileThatCannotBeReadOrABrokenOneRegistersNoneOfTheSet)
{
    Write("lookup/Beacon", kNetworked);
    const std::string unreadable = ThrownMessage(
        [&] {
            PrefabTemplateLookup::LoadMissing(_root, {"lookup/Beacon", "lookup/Absent"}, Options());
        });
    EXPECT_NE(unreadable.find("cannot read the prefab description"), std::string::npos) << unreadable;
    EXPECT_NE(unreadable.find((_root / "prefabs" / "lookup/Absent.json").string()), std::string::npos)
        << unreadable;
    // Beacon is readable and comes first in the list, yet the failure on Absent must keep it out
    // as well.
    EXPECT_FALSE(PrefabRegistry::Contains("lookup/Beacon"));

    Write("lookup/Broken", kBroken);
    EXPECT_THROW(PrefabTemplateLookup::LoadMissing(_root, {"lookup/Beacon", "lookup/Broken"}, Options()),
                 PrefabError);
    // Here both files can be read and the failure comes later, while loading, but the set is still
    // all or nothing.
    EXPECT_FALSE(PrefabRegistry::Contains("lookup/Beacon"));
}

TEST_F(PrefabTemplateLookupTest, TheTemplateIsRegisteredOnceAndFoundAgainByItsAddress)
{
    Write("lookup/Beacon", kNetworked);
    PrefabTemplateLookup::LoadMissing(_root, {"lookup/Beacon"}, Options());

    NetworkObject& beacon = PrefabTemplateLookup::Template(_table, "lookup/Beacon");
    EXPECT_EQ(&PrefabTemplateLookup::Template(_table, "lookup/Beacon"), &beacon);
    // A count of one after two calls shows that the second found the existing entry instead of
    // adding another.
    EXPECT_EQ(_table.Count(), 1u);
    NetworkPrefabId id;
    ASSERT_TRUE(_table.TryGetId("lookup/Beacon", id));
    EXPECT_EQ(_table.TryGetTemplate(id), &beacon);
    EXPECT_FALSE(beacon.gameObject().ActiveSelf());
}

TEST_F(PrefabTemplateLookupTest, AnAddressWithoutANetworkedPrefabIsNamedInTheError)
{
    Write("lookup/Plain", kPlain);
    PrefabTemplateLookup::LoadMissing(_root, {"lookup/Plain"}, Options());
    // The first address is registered but not networked, the second is not registered at all; both
    // must give the same message.
    for (const char* address : {"lookup/Plain", "lookup/Nowhere"})
    {
        const std::string message = ThrownMessage([&] { PrefabTemplateLookup::Template(_table, address); });
        EXPECT_EQ(message, std::string("no networked prefab at ") + address);
    }
    // A failed call must not leave an entry behind in the table.
    EXPECT_EQ(_table.Count(), 0u);
}

} // namespace
