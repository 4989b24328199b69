/*
 * Drives the level-object prefabs' animators through a table of writes, checking the controller's
 * state after each, and then checks how loading and instantiation fail when a controller is
 * unserved, absent or malformed. One loop instantiates each table row by address, applies its
 * writes in order and advances the animator a frame after each. State carries over from one write
 * to the next, so the order within a row matters. The failure tests work on a copy of one prefab
 * and its controller in a temporary folder, where the controller file can be deleted or rewritten
 * without touching the shipped content.
 */
#include "app/startup/StartupPrefabs.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "tests/support/content/ShippedContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

namespace fs = std::filesystem;

const fs::path kPrefabs = VANTREL_PREFABS_DIR;
// Must stay below kPrefabs: namespace-scope objects in one file are initialised in order of
// definition, and this one is computed from the other. parent_path() drops the last component, so
// "content/prefabs" gives "content".
const fs::path kContentRoot = kPrefabs.parent_path();

Platform::Content::ContentPrefabs::Options ShippedOptions()
{
    Platform::Content::ContentPrefabs::Options options;
    options.Classes = StartupPrefabs::ComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        // A negative result becomes an empty optional, while 0 is passed on as a real layer index.
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    return options;
}

// One write of the kind's code to its animator, and the state the controller is in a frame later.
struct Write
{
    enum class Kind
    {
        Trigger,
        Bool,
        Play,
        // No write: the animator runs on for `seconds`.
        Wait,
    };
    Kind kind;
    const char* name;
    // Read for Bool writes only; the other kinds leave it false.
    bool value = false;
    // Read for Wait only. The loop adds its usual frame on top, so 0.5 advances the animator by
    // 0.5 + 1/60 seconds in all.
    float seconds = 0.0f;
    const char* state = "";
};

struct AnimatedPrefab
{
    const char* address;
    // The object carrying the animator, below the prefab's root.
    const char* animatorObject;
    // Compared with the name of the controller the animator holds, not with the address it was
    // loaded from.
    const char* controller;
    // Expected as soon as the object is active, before the first write and before the test
    // advances the animator.
    const char* defaultState;
    std::vector<Write> writes;
};

Write Trigger(const char* name, const char* state)
{
    return {Write::Kind::Trigger, name, false, 0.0f, state};
}
Write Bool(const char* name, bool value, const char* state)
{
    return {Write::Kind::Bool, name, value, 0.0f, state};
}
// Play takes the name of a state rather than of a parameter, so the same name serves as the
// expected state.
Write Play(const char* name)
{
    return {Write::Kind::Play, name, false, 0.0f, name};
}
Write Wait(float seconds, const char* state)
{
    return {Write::Kind::Wait, "", false, seconds, state};
}

// Every level-object prefab whose kind drives an animator, with the writes its code makes.
const std::vector<AnimatedPrefab>& AnimatedPrefabs()
{
    // Some rows repeat a write to check that the state holds when asked for again, as with
    // PathBlockerLine's second Off. Waits tell states that last from those that end by themselves:
    // SoundBlock is back in Idle after PlaySound and a 0.5 second wait, while BlinkingBlock is
    // still in On a second after its last trigger.
    static const std::vector<AnimatedPrefab> prefabs{
        {"levelobjects/ItemBox", "Effect", "ItemBoxEffect", "Idle", {Play("On"), Play("On")}},
        {"levelobjects/hitbox/ItemBoxHitbox", "Particle", "ItemBoxEffect", "Idle", {Play("On")}},
        {"levelobjects/PushingBlock",
         "Model",
         "PushingBlock",
         "Idle",
         {Trigger("EndMoving", "Idle"), Trigger("MoveLeft", "MoveLeft"), Trigger("EndMoving", "Idle"),
          Trigger("MoveRight", "MoveRight"), Trigger("Fall", "Fall"), Trigger("EndMoving", "Idle"),
          Wait(1.0f, "Idle")}},
        {"levelobjects/TouchDropBlock",
         "Model",
         "TouchDropBlock",
         "Idle",
         {Trigger("Idle", "Idle"), Trigger("Drop", "Drop"), Trigger("Idle", "Idle"), Wait(1.0f, "Idle")}},
        {"levelobjects/BlinkingBlock",
         "Model",
         "BlinkingBlock",
         "On",
         {Trigger("On", "On"), Trigger("Blink", "Blink"), Trigger("Off", "Off"), Wait(1.0f, "Off"),
          Trigger("Blink", "Blink"), Trigger("On", "On"), Wait(1.0f, "On")}},
        {"levelobjects/SoundBlock",
         "Frame",
         "SoundBlock",
         "Idle",
         {Trigger("PlaySound", "PlaySound"), Wait(0.5f, "Idle"), Trigger("PlaySound", "PlaySound"),
          Trigger("PlaySound", "PlaySound"), Wait(0.5f, "Idle")}},
        {"levelobjects/Switch",
         "Model",
         "Switch",
         "Closed",
         {Bool("IsOpen", false, "Closed"), Bool("IsOpen", true, "Open"), Bool("IsOpen", false, "Closed")}},
        {"levelobjects/PressurePlate",
         "Model",
         "PressurePlate",
         "Off",
         {Bool("IsOn", true, "On"), Bool("IsOn", false, "Off")}},
        {"levelobjects/PathBlockerLine",
         "Model",
         "PathBlockerLine",
         "Off",
         {Trigger("On", "On"), Trigger("Off", "Off"), Trigger("Off", "Off"), Trigger("On", "On"),
          Wait(1.0f, "On")}},
        {"levelobjects/Windmill",
         "Fan",
         "Windmill",
         "Idle",
         {Trigger("On", "On"), Trigger("On", "On"), Wait(1.0f, "Idle"), Trigger("On", "On")}},
    };
    return prefabs;
}

// Looks at layer 0 alone, the same layer the HasState check uses.
bool InState(const Platform::Animator& animator, const char* state)
{
    return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
}

class LevelObjectAnimatorPrefabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::Content::ContentPrefabs::LoadFolder(content.System(), kPrefabs, ShippedOptions());
    }

    Platform::Engine engine;
    // Declared after the engine, so it is built once the engine exists and destroyed before it.
    ShippedContent content{kContentRoot};
};

// Each prefab is instantiated through the content system, which loads its controller by address; the code's
// writes then move the controller through the states the kind plays, a frame at a time.
TEST_F(LevelObjectAnimatorPrefabsTest, EachAnimatedKindTakesItsControllerByAddressAndFollowsItsWrites)
{
    for (const AnimatedPrefab& prefab : AnimatedPrefabs())
    {
        SCOPED_TRACE(prefab.address);
        auto handle = content.System().InstantiateAsync(Platform::Content::ContentKey(prefab.address));
        Platform::GameObject* instance = handle.WaitForCompletion().Get();
        // An ASSERT leaves the whole test, so a prefab that cannot be built also ends the run for
        // the rows after it; a failed EXPECT lets the loop go on.
        ASSERT_NE(instance, nullptr) << handle.Error();
        Platform::Transform* holder = instance->transform().Find(prefab.animatorObject);
        ASSERT_NE(holder, nullptr);
        auto* animator = holder->gameObject().GetComponent<Platform::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Controller(), nullptr);
        EXPECT_EQ(animator->Controller()->Name(), prefab.controller);
        // Shown, as the kind shows the object it animates.
        holder->gameObject().SetActive(true);
        EXPECT_TRUE(InState(*animator, prefab.defaultState));
        for (const Write& write : prefab.writes)
        {
            SCOPED_TRACE(std::string(write.name) + " -> " + write.state);
            // Taken before the write so that the count can be seen to rise by one. The state alone
            // would not show that the write arrived: PushingBlock's first EndMoving is expected to
            // leave it in Idle, just as a write without effect would.
            const std::uint64_t writes = animator->ParameterWrites();
            switch (write.kind)
            {
            case Write::Kind::Trigger:
                animator->SetTrigger(write.name);
                EXPECT_EQ(animator->ParameterWrites(), writes + 1) << "the controller has the trigger";
                break;
            case Write::Kind::Bool:
                animator->SetBool(write.name, write.value);
                EXPECT_EQ(animator->ParameterWrites(), writes + 1) << "the controller has the bool";
                break;
            case Write::Kind::Play:
                // Checked separately because the state comparison cannot prove it for ItemBox's
                // second Play, where the animator is already in On.
                ASSERT_TRUE(animator->HasState(0, Platform::Animator::StringToHash(write.name)));
                animator->Play(write.name);
                break;
            case Write::Kind::Wait:
                animator->Update(write.seconds);
                break;
            }
            // Runs for every kind, Wait included, so the expected state is always the one after
            // this extra frame.
            animator->Update(1.0f / 60.0f);
            EXPECT_TRUE(InState(*animator, write.state));
        }
        // The holder and animator pointers belong to this instance and are not used past this
        // point; the next row looks up its own.
        content.System().ReleaseInstance(instance);
    }
}

// A fresh folder of the test's own, removed with it.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        // Two random numbers in the name keep test processes running at the same time out of each
        // other's folders.
        std::random_device random;
        path = fs::temp_directory_path() /
               ("vantrel-animators-" + std::to_string(random()) + "-" + std::to_string(random()));
        fs::create_directories(path);
    }
    ~TemporaryFolder()
    {
        // The overload taking an error code reports a failed removal without throwing; an
        // exception leaving a destructor would end the test process.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    fs::path path;
};

class MissingControllerTest : public ::testing::Test
{
protected:
    // A content set holding only the shipped item box, with its controllers in a folder of their own.
    void SetUp() override
    {
        // copy_file does not create missing parent folders, so each folder has to exist before its
        // copy.
        fs::create_directories(folder.path / "prefabs/levelobjects");
        fs::copy_file(kPrefabs / "levelobjects/ItemBox.json",
                      folder.path / "prefabs/levelobjects/ItemBox.json");
        fs::create_directories(folder.path / "animators/levelobjects");
        fs::copy_file(kContentRoot / "animators/levelobjects/ItemBoxEffect.json",
                      folder.path / "animators/levelobjects/ItemBoxEffect.json");
    }

    fs::path Controller() const { return folder.path / "animators/levelobjects/ItemBoxEffect.json"; }

    Platform::Engine engine;
    TemporaryFolder folder;
    // Starts with no animator controllers served; each test decides whether to serve them. Being
    // declared after the folder, it is destroyed before the files are removed.
    Platform::Content::ContentSystem system;
};

TEST_F(MissingControllerTest, APrefabNamingAControllerNobodyServesIsRefusedNamingTheAddress)
{
    // Caught by hand rather than with EXPECT_THROW, because the message has to be searched for the
    // controller's address.
    try
    {
        Platform::Content::ContentPrefabs::LoadFolder(system, folder.path / "prefabs", ShippedOptions());
        FAIL() << "the item box loaded without its controller";
    }
    catch (const Platform::PrefabError& error)
    {
        EXPECT_NE(std::string(error.what()).find("animators/levelobjects/ItemBoxEffect"), std::string::npos)
            << error.what();
    }
    // The refused load must not leave the prefab registered.
    EXPECT_FALSE(Platform::PrefabRegistry::Contains("levelobjects/ItemBox"));
}

TEST_F(MissingControllerTest, AServedControllerThatIsNotThereOrDoesNotReadFailsTheInstanceNamingIt)
{
    // Has to come before LoadFolder, which refuses the item box while its controller's address is
    // not served, as the test above shows.
    StartupPrefabs::ServeAnimatorControllers(system, folder.path);
    Platform::Content::ContentPrefabs::LoadFolder(system, folder.path / "prefabs", ShippedOptions());

    // Built at once, nothing loads it: no instance, and the log says what is missing.
    std::vector<std::string> errors;
    // The sink captures the local errors vector by reference, so the previous one is put back
    // before the first ASSERT, which could otherwise return with the sink still pointing at a dead
    // vector.
    auto previous = Platform::Debug::SetSink(
        [&](Platform::LogType type, std::string_view text)
        {
            if (type == Platform::LogType::Error)
            {
                errors.emplace_back(text);
            }
        });
    // The controller file still exists here. What is absent is a loaded controller, since this
    // call goes straight to the registry instead of through the content system.
    EXPECT_EQ(Platform::PrefabRegistry::Instantiate("levelobjects/ItemBox"), nullptr);
    Platform::Debug::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("animators/levelobjects/ItemBoxEffect"), std::string::npos) << errors[0];

    struct Case
    {
        const char* name;
        // Empty means the file stays deleted; otherwise this text is written in its place.
        std::optional<std::string> text;
    };
    // The second text is well-formed JSON that fails on its content: its default state "Missing"
    // does not appear in the empty list of states.
    const Case cases[] = {
        {"gone", std::nullopt},
        {"not a controller", std::string(R"({"name": "ItemBoxEffect", "layers": [{"name": "Base Layer",)"
                                         R"( "defaultState": "Missing", "states": []}]})")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Deletes the copied file in the first case. In the second there is nothing left to
        // delete, which fs::remove reports by returning false rather than by an error.
        fs::remove(Controller());
        if (c.text)
        {
            // The temporary stream closes at the end of this statement, so the text is in the file
            // before the instance is requested.
            std::ofstream(Controller()) << *c.text;
        }
        auto handle = system.InstantiateAsync(Platform::Content::ContentKey("levelobjects/ItemBox"));
        handle.WaitForCompletion();
        ASSERT_TRUE(handle.Failed());
        EXPECT_NE(handle.Error().find("ItemBoxEffect"), std::string::npos) << handle.Error();
        // A failed instantiation must not leave an entry behind that nobody would release.
        EXPECT_EQ(system.TrackedInstanceCount(), 0u);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
