/*
 * Checks that a prefab described in JSON can be registered for networking by its address and
 * spawned on host and client. Load turns the texts into registered prefabs, the template table
 * then builds a dormant template from an address, and the tests inspect the spawned instances or
 * the refusal.
 */
#include "NetTestSupport.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/NetworkTransform.h"

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Net;
using namespace Vantrel::Platform::Net::Testing;

namespace
{

// Points at a child of its prefab. It has no clone remapping, so only an instance built from the
// description points into itself.
class Antenna : public Cloneable<Antenna, Component>
{
public:
    Ref<Transform> tip;
    VANTREL_FIELD(Antenna, tip);
};

// The tip field names a child by its object name, so building the prefab has to resolve it to that
// instance's own Tip.
constexpr const char* kDrone = R"({"networked": true, "root": {
  "name": "Drone",
  "components": [{"class": "NetworkObject"}, {"class": "NetworkTransform", "fields": {"interpolationEnabled": false}},
                 {"class": "Antenna", "fields": {"tip": {"object": "Tip"}}}],
  "children": [{"name": "Tip", "position": [0, 1, 0]}]
}})";

class NetworkPrefabAddressTest : public LoopbackSession
{
protected:
    // Maps each address to its JSON text. Call it before the template table is asked for an
    // address.
    void Load(const std::map<std::string, std::string>& files)
    {
        auto classes = std::make_shared<ComponentClassRegistry>();
        NetComponentClasses::Register(*classes);
        // The name has to match the "class" entry in the JSON.
        classes->Register<Antenna>("Antenna");
        PrefabLoadOptions options;
        options.Classes = classes;
        // The library is gone when Load returns, and the tests still reach the prefabs by address,
        // so the registration must stand without it.
        PrefabLibrary library(options);
        for (const auto& [address, text] : files)
        {
            library.Add(address, address + ".json", text);
        }
        library.LoadAndRegister();
    }
};

TEST_F(NetworkPrefabAddressTest, ANetworkedDataPrefabSpawnsByAddressBuiltFreshOnEveryPeer)
{
    Load({{"net/Drone", kDrone}, {"net/Plain", R"({"root": {"name": "Plain"}})"}});
    // Two prefabs are loaded but net/Plain is not marked as networked, so the count is 1.
    EXPECT_EQ(_templates.RegisterNetworkedPrefabs(), 1u);
    NetworkPrefabId id;
    ASSERT_TRUE(_templates.TryGetId("net/Drone", id));
    NetworkObject* dormant = _templates.TryGetTemplate(id);
    ASSERT_NE(dormant, nullptr);
    EXPECT_FALSE(dormant->gameObject().ActiveSelf());

    UseNetwork({0.03, 0.0, 0.05});
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    NetworkObject* spawned = host.runner->Spawn(*dormant, Vector3(4, 0, 0));
    ASSERT_NE(spawned, nullptr);
    Step(20);
    NetworkObject* copy = nullptr;
    ASSERT_TRUE(client.runner->TryFindObject(spawned->Id(), copy));
    // Both peers live in one engine, so this makes sure the checks below look at two instances and
    // not twice at the host's.
    ASSERT_NE(copy, spawned);
    for (NetworkObject* object : {spawned, copy})
    {
        EXPECT_TRUE(object->gameObject().ActiveInHierarchy());
        EXPECT_EQ(object->TemplateName(), "net/Drone");
        EXPECT_FALSE(object->GetComponent<NetworkTransform>()->InterpolationEnabled());
        // Shows that the instance was built from the description: a clone of the dormant template
        // would still point at the template's Tip, as Antenna does not remap its reference.
        EXPECT_EQ(object->GetComponent<Antenna>()->tip.Get(), object->transform().Find("Tip"));
    }
    EXPECT_EQ(copy->transform().Position(), Vector3(4, 0, 0));
}

TEST_F(NetworkPrefabAddressTest, AnAddressWithoutAPrefabOrANetworkObjectIsRefused)
{
    Load({{"net/Plain", R"({"root": {"name": "Plain"}})"}});
    // Two kinds of refusal: an address with no prefab behind it, and a prefab that exists but has
    // no NetworkObject.
    EXPECT_FALSE(_templates.RegisterAddress("net/Missing").IsValid());
    EXPECT_FALSE(_templates.RegisterAddress("net/Plain").IsValid());
    NetworkPrefabId id;
    EXPECT_FALSE(_templates.TryGetId("net/Plain", id));
    // Gives a removal that waits for the end of the frame the chance to happen before the search.
    Step();
    EXPECT_EQ(GameObject::Find("Plain(Clone)"), nullptr) << "the dormant build is not left behind";
}

} // namespace
