/*
 * Loads prefab descriptions from JSON text or a folder, registers them, builds instances and
 * checks the resulting objects. The fixture supplies the component classes, the known asset
 * addresses and the layer names that a library consults while loading. Tests pass through the same
 * stages: fill a library, call LoadAndRegister, then instantiate by address. Faulty descriptions
 * must be refused at the loading stage, while a setter that throws shows up only when an instance
 * is built. Registered prefabs outlive the library that loaded them, so several tests use a
 * temporary library.
 */
#include "DataPrefabTestClasses.h"
#include "EngineTestSupport.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;

namespace
{

// Members are destroyed in reverse order of declaration, so the engine is constructed first and
// goes last, after the log capture, the options and the asset set.
class DataPrefabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        logs.Install();
        options.Classes = TestComponentClasses();
        // Looks up kind and address together, so "anim/Jump" exists as a clip but not as a sprite.
        // The lambda holds the fixture's pointer and must not be called once the fixture is gone.
        options.AddressExists = [this](AssetKind kind, std::string_view address) {
            return assets.count({kind, std::string(address)}) > 0;
        };
        // Knows one name: "Player" gives 8. Any other name gives no value, which the loader
        // reports as an unknown layer, as the "Sky" case expects.
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            if (name == "Player")
            {
                return 8;
            }
            return std::nullopt;
        };
    }

    // Only fills the library; nothing is parsed into the registry until the caller runs
    // LoadAndRegister. The second argument is the source name that error messages begin with:
    // address "x" is reported as "prefabs/x.json". The map hands files over in sorted address
    // order, whatever order a test writes them in.
    PrefabLibrary Library(const std::map<std::string, std::string>& files)
    {
        PrefabLibrary library(options);
        for (const auto& [address, text] : files)
        {
            library.Add(address, "prefabs/" + address + ".json", text);
        }
        return library;
    }

    Engine engine;
    LogCapture logs;
    PrefabLoadOptions options;
    // Only sprites, clips and data rows are listed. Prefab addresses such as "test/part" are not,
    // as they are found among the loaded or registered prefabs. The failing cases depend on
    // "ui/icons/sun" and "Heroes/99" staying absent.
    std::set<std::pair<AssetKind, std::string>> assets = {{AssetKind::Sprite, "ui/icons/star"},
                                                          {AssetKind::Sprite, "ui/icons/moon"},
                                                          {AssetKind::Clip, "anim/Jump"},
                                                          {AssetKind::DataRow, "Heroes/2"}};
};

// Values are picked at edges where possible: 255 is the largest that small can hold, and
// 9000000000 does not fit in 32 bits. Object paths start below the root, so "Arm/Hand" is a
// grandchild and the empty path is the root itself. Changing a value here means changing the
// matching expectation in the first test.
constexpr const char* kEverything = R"({
  "root": {
    "name": "Gadget", "layer": "Player", "tag": "Obstacle",
    "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [
      {"class": "Everything", "fields": {
        "flag": true, "count": -7, "small": 255, "big": 9000000000, "speed": 2.5, "precise": 0.125,
        "mood": "Angry", "slot": 2, "label": "hello",
        "offset": [1, 2], "direction": [0, 0, 1], "weights": [1, 2, 3, 4], "cell": [3, -4], "block": [1, 2, 3],
        "turn": [0, 90, 0], "exact": [0, 0, 0, 2], "tint": [1, 0.5, 0], "glow": "#FF000080",
        "steps": [1, 2, 3], "route": [[0, 0, 0], [1, 1, 1]],
        "target": {"object": "Arm/Hand"}, "anchor": {"object": "Arm"},
        "probe": {"object": "Arm/Hand", "component": "Probe"},
        "group": [{"object": ""}, null, {"object": "Arm"}],
        "probes": [{"object": "Arm/Hand"}, {"object": "Heavy"}],
        "next": "test/part", "icon": "ui/icons/star", "clip": "anim/Jump", "row": "Heroes/2",
        "skins": ["ui/icons/star", "ui/icons/moon"], "caption": "Title", "rate": 4
      }}
    ],
    "children": [
      {"name": "Arm", "active": true, "children": [
        {"name": "Hand", "components": [{"class": "Probe", "fields": {"value": 3, "buddy": {"object": ""}}}]}
      ]},
      {"name": "Heavy", "active": false, "components": [{"class": "HeavyProbe", "fields": {"value": 5, "mass": 80}}]}
    ]
  }
})";

// Root and Tip both carry a Probe, with values 1 and 2 so that a test can tell them apart. The
// root's buddy names a child that appears later in the text, so references can be resolved only
// once the whole tree is known.
constexpr const char* kPart = R"({
  "root": {
    "name": "Part",
    "components": [{"class": "Probe", "fields": {"value": 1, "buddy": {"object": "Tip"}}}],
    "children": [{"name": "Tip", "components": [{"class": "Probe", "fields": {"value": 2}}]}]
  }
})";

// Follows each value of kEverything into a live component. Child objects are looked up first, so
// that references can be compared by address with the objects of this very instance.
TEST_F(DataPrefabTest, EveryFieldKindLoadsAndInstantiatesByAddress)
{
    // "test/part" is loaded too because the "next" field names it; an address with no prefab
    // behind it makes the load fail.
    Library({{"test/everything", kEverything}, {"test/part", kPart}}).LoadAndRegister();
    GameObject* gadget = Object::Instantiate("test/everything");
    ASSERT_NE(gadget, nullptr);

    EXPECT_EQ(gadget->Name(), "Gadget(Clone)");
    // The file says "Player", which the fixture's lookup turns into 8.
    EXPECT_EQ(gadget->Layer(), 8);
    EXPECT_EQ(gadget->Tag(), "Obstacle");
    EXPECT_EQ(gadget->Transform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(gadget->Transform().LocalRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(gadget->Transform().LocalScale(), Vector3(2, 2, 2));

    const Everything& e = *gadget->GetComponent<Everything>();
    GameObject& arm = gadget->Transform().Find("Arm")->gameObject();
    GameObject& hand = arm.Transform().Find("Hand")->gameObject();
    GameObject& heavy = gadget->Transform().Find("Heavy")->gameObject();
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.count, -7);
    // The top of the range: 255 loads, while 256 is one of the refused cases below.
    EXPECT_EQ(e.small, 255);
    EXPECT_EQ(e.big, 9000000000LL);
    EXPECT_FLOAT_EQ(e.speed, 2.5f);
    EXPECT_DOUBLE_EQ(e.precise, 0.125);
    EXPECT_EQ(e.mood, Mood::Angry);
    EXPECT_EQ(e.slot, Slot::Feet);
    EXPECT_EQ(e.label, "hello");
    EXPECT_EQ(e.offset, Vector2(1, 2));
    EXPECT_EQ(e.direction, Vector3(0, 0, 1));
    EXPECT_EQ(e.weights, Vector4(1, 2, 3, 4));
    EXPECT_EQ(e.cell, Vector2Int(3, -4));
    EXPECT_EQ(e.block, Vector3Int(1, 2, 3));
    EXPECT_EQ(e.turn, Quaternion::Euler(0, 90, 0));
    // Four numbers are taken as the quaternion's own components, not as angles. [0, 0, 0, 2] must
    // compare equal to the identity although its last component is 2.
    EXPECT_EQ(e.exact, Quaternion::Identity());
    // The file gives three numbers, so alpha falls back to 1.
    EXPECT_EQ(e.tint, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(e.glow.r, 1.0f);
    // The last two hex digits of "#FF000080" are alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_FLOAT_EQ(e.glow.a, 128.0f / 255.0f);
    EXPECT_EQ(e.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e.route, (std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}}));
    EXPECT_EQ(e.target.Get(), &hand);
    EXPECT_EQ(e.anchor, &arm.Transform());
    EXPECT_EQ(e.probe.Get(), hand.GetComponent<Probe>());
    ASSERT_EQ(e.group.size(), 3u);
    EXPECT_EQ(e.group[0].Get(), gadget);
    // A null item keeps its place in the list as an empty reference, so the item after it stays at
    // index 2.
    EXPECT_EQ(e.group[1].Get(), nullptr);
    EXPECT_EQ(e.group[2].Get(), &arm);
    // The references name only objects, so the component is found from the field's type. Heavy has
    // no plain Probe; its HeavyProbe is accepted because it derives from Probe.
    EXPECT_EQ(e.probes, (std::vector<Probe*>{hand.GetComponent<Probe>(), heavy.GetComponent<HeavyProbe>()}));
    EXPECT_EQ(e.next.Address, "test/part");
    EXPECT_EQ(e.icon.Address, "ui/icons/star");
    EXPECT_EQ(e.clip.Address, "anim/Jump");
    EXPECT_EQ(e.row.Address, "Heroes/2");
    EXPECT_EQ(e.skins, (std::vector<SpriteAddress>{{"ui/icons/star"}, {"ui/icons/moon"}}));
    EXPECT_EQ(e.title, "Title");
    EXPECT_FLOAT_EQ(e.Rate(), 8.0f); // written through the setter

    // Fields of the base class, an inactive child, and wiring seen in Awake.
    const auto& heavyProbe = *heavy.GetComponent<HeavyProbe>();
    EXPECT_EQ(heavyProbe.value, 5);
    EXPECT_FLOAT_EQ(heavyProbe.mass, 80.0f);
    EXPECT_FALSE(heavy.ActiveSelf());
    // Heavy is inactive in the file, so Awake has not run, yet its fields are already filled.
    EXPECT_EQ(heavyProbe.awakes, 0);
    const Probe& handProbe = *hand.GetComponent<Probe>();
    EXPECT_EQ(handProbe.awakes, 1);
    EXPECT_EQ(handProbe.enables, 1);
    EXPECT_TRUE(handProbe.buddyKnownInAwake);
    EXPECT_EQ(handProbe.buddy.Get(), gadget);
}

// Builds one prefab that nests another twice, once plain and once changed, and then instantiates
// the result twice. References must stay inside their own instance at both levels.
TEST_F(DataPrefabTest, NestedPrefabsTakeOverridesAndKeepReferencesInsideEachInstance)
{
    // Paths written in this text, including those inside overrides, start at Machine's root:
    // "Left/Tip" reaches into a nested part, and Right's Tip can point at Left. The "path" of an
    // override is different, as it starts at the nested part; leaving it out means the part's
    // root.
    constexpr const char* kMachine = R"({
      "root": {
        "name": "Machine",
        "components": [{"class": "Everything", "fields": {
          "group": [{"object": "Left/Tip"}, {"object": "Right/Tip"}],
          "probe": {"object": "Right"}
        }}],
        "children": [
          {"prefab": "test/part", "name": "Left", "position": [-1, 0, 0]},
          {"prefab": "test/part", "name": "Right", "position": [1, 0, 0], "active": true,
           "overrides": [
             {"class": "Probe", "fields": {"value": 10}},
             {"path": "Tip", "class": "Probe", "fields": {"value": 20, "buddy": {"object": "Left"}}}
           ],
           "components": [{"class": "HeavyProbe", "fields": {"mass": 3}}],
           "children": [{"name": "Extra"}]}
        ]
      }
    })";
    // The machine is listed before the part it nests: the set is loaded in dependency order.
    Library({{"test/a-machine", kMachine}, {"test/part", kPart}}).LoadAndRegister();

    // Two instances of the same prefab are needed to show that neither holds references into the
    // other or into the template.
    GameObject* first = Object::Instantiate("test/a-machine");
    GameObject* second = Object::Instantiate("test/a-machine");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (GameObject* machine : {first, second})
    {
        GameObject& left = machine->Transform().Find("Left")->gameObject();
        GameObject& right = machine->Transform().Find("Right")->gameObject();
        GameObject& leftTip = left.Transform().Find("Tip")->gameObject();
        GameObject& rightTip = right.Transform().Find("Tip")->gameObject();
        EXPECT_NE(right.Transform().Find("Extra"), nullptr);
        EXPECT_EQ(left.Transform().LocalPosition(), Vector3(-1, 0, 0));
        EXPECT_EQ(right.Transform().LocalPosition(), Vector3(1, 0, 0));

        // The part's own reference points into its own copy.
        EXPECT_EQ(left.GetComponent<Probe>()->value, 1);
        EXPECT_EQ(left.GetComponent<Probe>()->buddy.Get(), &leftTip);
        // The override for this Probe sets only value, so buddy still comes from the part's own
        // text.
        EXPECT_EQ(right.GetComponent<Probe>()->buddy.Get(), &rightTip);
        // Overrides replace single fields and may point anywhere in the outer prefab.
        EXPECT_EQ(right.GetComponent<Probe>()->value, 10);
        // Left has no overrides. Its Tip keeps 2, which shows that the changes made for Right did
        // not reach the shared part.
        EXPECT_EQ(leftTip.GetComponent<Probe>()->value, 2);
        EXPECT_EQ(rightTip.GetComponent<Probe>()->value, 20);
        EXPECT_EQ(rightTip.GetComponent<Probe>()->buddy.Get(), &left);
        // Added by the machine next to the Probe that the part already has, so Right carries both
        // components.
        EXPECT_FLOAT_EQ(right.GetComponent<HeavyProbe>()->mass, 3.0f);

        const Everything& e = *machine->GetComponent<Everything>();
        ASSERT_EQ(e.group.size(), 2u);
        EXPECT_EQ(e.group[0].Get(), &leftTip);
        EXPECT_EQ(e.group[1].Get(), &rightTip);
        // Both components on Right would fit a Probe field. The reference names no component, and
        // the one expected is the one GetComponent<Probe> returns.
        EXPECT_EQ(e.probe.Get(), right.GetComponent<Probe>());
        EXPECT_EQ(leftTip.GetComponent<Probe>()->awakes, 1);
    }
    // Inside the loop each reference was compared with its own machine; this line confirms that
    // the two machines really have separate tips.
    EXPECT_NE(first->GetComponent<Everything>()->group[0].Get(),
              second->GetComponent<Everything>()->group[0].Get());
}

// One faulty set of prefabs, keyed by address, with the error it must cause.
struct BrokenCase
{
    const char* name;
    std::map<std::string, std::string> files;
    // Needs to be only a part of the error text, so a case may leave out the file name or the
    // object path when they are not its point.
    std::string message;
};

// The smallest description that loads. It has no components or children, so overrides aimed at a
// Probe or at a path inside it must fail.
const std::string kGood = R"({"root": {"name": "Good"}})";

// Wraps an object's JSON in the outer "root" object. Cases about that outer level, such as a
// missing root or "networked", write their text in full instead.
std::string Root(const std::string& object)
{
    return R"({"root": )" + object + "}";
}

// Each case must fail with an error that leads an author to the spot: file, object path,
// component, field and, for lists, the item. After the failure the registry must hold none of the
// set's addresses.
TEST_F(DataPrefabTest, BrokenDescriptionsAreRefusedNamingWhereAndNothingIsRegistered)
{
    // Item numbers count from 0, so "item 1" is the second entry. A nested child without a name
    // appears under its prefab's root name, as in "R/Good". In the three-file cycle a nests b, b
    // nests c and c nests a; the loop closes in c, so the error names prefabs/c.json, and the
    // child shows as "C/a", by address.
    const std::vector<BrokenCase> cases = {
        {"unknown class",
         {{"x",
           Root(R"({"name": "R", "children": [{"name": "Body", "components": [{"class": "Bogus"}]}]})")}},
         R"(prefabs/x.json: object "R/Body": component "Bogus": unknown component class)"},
        {"unknown field",
         {{"x", Root(R"({"name": "R", "components": [{"class": "Probe", "fields": {"valeu": 1}}]})")}},
         R"(prefabs/x.json: object "R": component "Probe": field "valeu": unknown field)"},
        {"unknown field of a derived class on its base",
         {{"x", Root(R"({"name": "R", "components": [{"class": "Probe", "fields": {"mass": 1}}]})")}},
         R"(prefabs/x.json: object "R": component "Probe": field "mass": unknown field)"},
        {"wrong type",
         {{"x",
           Root(R"({"name": "R", "components": [{"class": "Everything", "fields": {"speed": "fast"}}]})")}},
         R"(prefabs/x.json: object "R": component "Everything": field "speed": expected a number, found string "fast")"},
        {"number out of range",
         {{"x", Root(R"({"name": "R", "components": [{"class": "Everything", "fields": {"small": 256}}]})")}},
         R"(field "small": a whole number of 0 or more from 0 to 255 was expected, found 256)"},
        {"fraction for a whole number",
         {{"x", Root(R"({"name": "R", "components": [{"class": "Everything", "fields": {"count": 1.5}}]})")}},
         R"(field "count": expected a whole number, found number 1.5)"},
        {"unknown enum name",
         {{"x",
           Root(R"({"name": "R", "components": [{"class": "Everything", "fields": {"mood": "Sad"}}]})")}},
         R"(field "mood": expected one of Calm, Angry, found string "Sad")"},
        {"short vector",
         {{"x",
           Root(
               R"({"name": "R", "components": [{"class": "Everything", "fields": {"direction": [1, 2]}}]})")}},
         R"(field "direction": expected a list of 3 numbers, found a list)"},
        {"bad list item",
         {{"x",
           Root(
               R"({"name": "R", "components": [{"class": "Everything", "fields": {"steps": [1, "two"]}}]})")}},
         R"(field "steps": item 1: expected a whole number, found string "two")"},
        {"dangling object path",
         {{"x",
           Root(
               R"({"name": "R", "components": [{"class": "Everything", "fields": {"target": {"object": "Arm"}}}]})")}},
         R"(object "R": component "Everything": field "target": no object "Arm" in this prefab)"},
        {"component missing on the referenced object",
         {{"x",
           Root(
               R"({"name": "R", "children": [{"name": "A"}], "components": [{"class": "Everything", "fields": {"probe": {"object": "A"}}}]})")}},
         R"(field "probe": object "A" has no Probe)"},
        {"referenced component of the wrong class",
         {{"x",
           Root(
               R"({"name": "R", "components": [{"class": "Everything", "fields": {"probe": {"object": "", "component": "Everything"}}}]})")}},
         R"(field "probe": Everything is not a Probe)"},
        {"ambiguous path",
         {{"x",
           Root(
               R"({"name": "R", "children": [{"name": "A"}, {"name": "A"}], "components": [{"class": "Everything", "fields": {"target": {"object": "A"}}}]})")}},
         R"(field "target": more than one object has the path "A")"},
        {"dangling prefab address",
         {{"x",
           Root(R"({"name": "R", "components": [{"class": "Everything", "fields": {"next": "fx/none"}}]})")}},
         R"(field "next": no prefab at address "fx/none")"},
        {"dangling sprite address",
         {{"x",
           Root(
               R"({"name": "R", "components": [{"class": "Everything", "fields": {"skins": ["ui/icons/star", "ui/icons/sun"]}}]})")}},
         R"(field "skins": item 1: no sprite at address "ui/icons/sun")"},
        {"dangling data row",
         {{"x",
           Root(
               R"({"name": "R", "components": [{"class": "Everything", "fields": {"row": "Heroes/99"}}]})")}},
         R"(field "row": no data row at address "Heroes/99")"},
        {"missing nested prefab",
         {{"x", Root(R"({"name": "R", "children": [{"prefab": "fx/none", "name": "Spark"}]})")}},
         R"(prefabs/x.json: object "R/Spark": field "prefab": no prefab at address "fx/none")"},
        {"cycle of nested prefabs",
         {{"a", Root(R"({"name": "A", "children": [{"prefab": "b"}]})")},
          {"b", Root(R"({"name": "B", "children": [{"prefab": "c"}]})")},
          {"c", Root(R"({"name": "C", "children": [{"prefab": "a"}]})")}},
         R"(prefabs/c.json: object "C/a": field "prefab": nested prefabs form a cycle: a -> b -> c -> a)"},
        {"prefab nesting itself",
         {{"a", Root(R"({"name": "A", "children": [{"prefab": "a", "name": "Again"}]})")}},
         R"(object "A/Again": field "prefab": nested prefabs form a cycle: a -> a)"},
        {"override of a missing object",
         {{"x",
           Root(
               R"({"name": "R", "children": [{"prefab": "good", "overrides": [{"path": "Nope", "class": "Probe", "fields": {}}]}]})")},
          {"good", kGood}},
         R"(object "R/Good/Nope": component "Probe": the override names no object)"},
        {"override of a missing component",
         {{"x",
           Root(
               R"({"name": "R", "children": [{"prefab": "good", "overrides": [{"class": "Probe", "fields": {"value": 1}}]}]})")},
          {"good", kGood}},
         R"(object "R/Good": component "Probe": the override names a component the object does not have)"},
        {"wrong type in an override",
         {{"x",
           Root(
               R"({"name": "R", "children": [{"prefab": "part", "overrides": [{"path": "Tip", "class": "Probe", "fields": {"value": true}}]}]})")},
          {"part", kPart}},
         R"(object "R/Part/Tip": component "Probe": field "value": expected a whole number, found true)"},
        {"unknown object key",
         {{"x", Root(R"({"name": "R", "children": [{"name": "C", "colour": "red"}]})")}},
         R"(prefabs/x.json: object "R/C": unknown key "colour")"},
        {"unknown component key",
         {{"x", Root(R"({"name": "R", "components": [{"class": "Probe", "field": {"value": 1}}]})")}},
         R"(prefabs/x.json: object "R": component "Probe": unknown key "field")"},
        {"nested prefab with a name that is not a text",
         {{"x", Root(R"({"name": "R", "children": [{"prefab": "good", "name": 7}]})")}, {"good", kGood}},
         R"(object "R": field "name": an object's name must be a text that is not empty)"},
        {"transform class after another component",
         {{"x", Root(R"({"name": "R", "components": [{"class": "Probe"}, {"class": "Transform"}]})")}},
         R"(object "R": component "Transform": a transform class can only be an object's first component)"},
        {"unknown layer",
         {{"x", Root(R"({"name": "R", "layer": "Sky"})")}},
         R"(object "R": field "layer": unknown layer "Sky")"},
        {"layer out of range",
         {{"x", Root(R"({"name": "R", "layer": 32})")}},
         R"(object "R": field "layer": a layer is from 0 to 31, found 32)"},
        {"bad transform value",
         {{"x", Root(R"({"name": "R", "children": [{"name": "C", "scale": "big"}]})")}},
         R"(object "R/C": field "scale": expected a list of 3 numbers, found string "big")"},
        {"not JSON", {{"x", R"({"root": {"name": "R",)"}}, "prefabs/x.json: not valid JSON"},
        {"no root",
         {{"x", R"({"name": "R"})"}},
         R"(prefabs/x.json: a prefab description is an object with a "root" object)"},
        {"networked without a network object",
         {{"x", R"({"networked": true, "root": {"name": "R"}})"}},
         R"(object "R": a networked prefab needs a NetworkObject on its root)"},
        {"one broken prefab of a good set",
         {{"good", kGood},
          {"part", kPart},
          {"x", Root(R"({"name": "R", "components": [{"class": "Probe", "fields": {"value": null}}]})")}},
         R"(field "value": expected a whole number, found null)"},
    };
    // Every case runs in the same fixture, and addresses such as "x" and "good" come back in many
    // of them. A case that registered something would therefore disturb the later ones too.
    for (const BrokenCase& broken : cases)
    {
        SCOPED_TRACE(broken.name);
        PrefabLibrary library = Library(broken.files);
        try
        {
            // Throwing is the expected path. The line after it runs only if the faulty set was
            // accepted, and marks the test as failed without stopping the remaining cases.
            library.LoadAndRegister();
            ADD_FAILURE() << "loaded";
        }
        catch (const PrefabError& error)
        {
            // On a mismatch the full error text is printed, which shows what the loader said
            // instead. Only PrefabError is caught; another exception type leaves the loop and
            // fails the test.
            EXPECT_NE(std::string(error.what()).find(broken.message), std::string::npos) << error.what();
        }
        // Checks the sound prefabs of the set as well. In the last case "good" and "part" are
        // valid on their own but must stay out because "x" is broken: a set is registered whole or
        // not at all.
        for (const auto& [address, text] : broken.files)
        {
            EXPECT_FALSE(PrefabRegistry::Contains(address)) << address;
        }
    }
}

// The limit of 11 passes loading, since it is a proper whole number, and is refused by the setter
// only when an instance is built. By then part of the tree may exist, and none of it may wake or
// be handed out.
TEST_F(DataPrefabTest, ABuildThatFailsHandsOutNothingAndWakesNothing)
{
    Library({{"test/fragile",
              Root(R"({"name": "F", "children": [{"name": "Inner", "components": [{"class": "Probe"}]}],
                       "components": [{"class": "Fragile", "fields": {"limit": 11}}]})")}})
        .LoadAndRegister();
    // The counter is static, so a count left by other code would make the check after the throw
    // meaningless.
    Fragile::awakes = 0;
    EXPECT_THROW(Object::Instantiate("test/fragile"), std::runtime_error);
    EXPECT_EQ(Fragile::awakes, 0);
    // Right after the throw the half-built child may still exist, provided it never woke. The
    // empty check comes first because front() on an empty list is undefined. The prefab has one
    // Probe, so looking at the first is enough.
    EXPECT_TRUE(FindObjectsOfType<Probe>(true).empty() ||
                FindObjectsOfType<Probe>(true).front()->awakes == 0);
    // After one step the remains must be gone, so the checks below are stricter than the one
    // above: no root by name and no Probe at all.
    engine.Step(0.016f);
    EXPECT_EQ(GameObject::Find("F(Clone)"), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Probe>(true).empty());
}

// BuildDormant gives a complete instance whose root is inactive. The caller decides when it wakes,
// by activating it.
TEST_F(DataPrefabTest, ADormantBuildWakesNothingUntilActivated)
{
    Library({{"test/part", kPart}}).LoadAndRegister();
    GameObject* dormant = engine.Prefabs().BuildDormant("test/part");
    ASSERT_NE(dormant, nullptr);
    EXPECT_FALSE(dormant->ActiveSelf());
    // The Probe exists and can be read or changed here, before its Awake has run.
    EXPECT_EQ(dormant->GetComponent<Probe>()->awakes, 0);
    dormant->SetActive(true);
    // Exactly 1: activation runs the wake-up that the build held back, and runs it once.
    EXPECT_EQ(dormant->GetComponent<Probe>()->awakes, 1);
    EXPECT_EQ(dormant->GetComponent<Probe>()->buddy.Get(), &dormant->Transform().Find("Tip")->gameObject());
}

// Covers loading from disk: how an address is formed from a path, which files are picked up, and
// nesting a prefab that is already in the registry instead of in the same set.
TEST_F(DataPrefabTest, AFolderIsLoadedByRelativeAddressAndNestsRegisteredPrefabs)
{
    // The fixture's address is part of the name, so two fixtures alive in one process get
    // different folders.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("vantrel-prefabs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // Creates the parent and "fx" together. This must come first, because opening an output file
    // does not create missing folders.
    std::filesystem::create_directories(folder / "fx");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before AddFolder reads it.
    std::ofstream(folder / "fx" / "Spark.json")
        << R"({"root": {"name": "Spark", "children": [{"prefab": "base/part"}]}})";
    // Must be passed over. If it were taken for a prefab, the load would fail or return more than
    // one entry.
    std::ofstream(folder / "notes.txt") << "not a prefab";

    // A prefab registered by an earlier set can be nested by a later one.
    Library({{"base/part", kPart}}).LoadAndRegister();
    PrefabLibrary library(options);
    library.AddFolder(folder);
    const auto loaded = library.LoadAndRegister();
    // The files are deleted before anything is instantiated, so the build below has to work from
    // what was loaded into memory.
    std::filesystem::remove_all(folder);

    // Stops the test if the count is wrong, so front() is not called on an empty list.
    ASSERT_EQ(loaded.size(), 1u);
    // The address is the path below the folder, with forward slashes and without the extension:
    // fx/Spark.json becomes "fx/Spark".
    EXPECT_EQ(loaded.front()->Address(), "fx/Spark");
    GameObject* spark = PrefabRegistry::Instantiate("fx/Spark");
    ASSERT_NE(spark, nullptr);
    // The nested child has no name in Spark.json, so it is found under the name of its own root,
    // Part, and keeps the value 1 from kPart.
    EXPECT_EQ(spark->Transform().Find("Part")->gameObject().GetComponent<Probe>()->value, 1);
}

} // namespace
