/*
 * Loads the shipped prefab folder and checks that each skin in the content set's tables leads to a
 * complete, networked runner. The fixture prepares the tables, the shared animator controller and
 * the registered prefabs; the test then walks the skin table, instantiates one runner per skin by
 * its asset path and inspects its components and child objects. The colour of each model and a
 * running skin count are gathered along the way and compared after the loop, because uniqueness
 * can only be judged once the whole table has been seen.
 */
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "hero/VTHero.h"
#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerParameterType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "skills/AnimationEventHandler.h"
#include "skills/SkillAbility.h"
#include "skills/SkillTrigger.h"
#include "tests/hero/runner/RunnerTestSupport.h"
#include "tests/session/spawn/SpawnTestSupport.h"
#include "tests/support/content/ShippedContent.h"
#include "ui/hud/EmojiUI.h"
#include "ui/hud/HpBarUI.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::GameObject;
using Platform::Net::NetworkObject;

class RunnerPrefabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test body reads the skin table through the DataManager instance, so the data has to
        // be in place before it runs.
        LoadContentSetData();
        RunnerPrefabs::LoadRunnerController(std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
        Platform::PrefabLoadOptions options = RunnerPrefabOptions();
        // Addresses are checked against the content in the folder above the prefabs. The member
        // that answers is built with the fixture, so it is ready before this line.
        options.AddressExists = content.AddressCheck();
        Platform::PrefabLibrary library(options);
        library.AddFolder(VANTREL_PREFABS_DIR);
        // An empty result is fatal here, and a fatal failure in SetUp makes gtest skip the test
        // body, so a missing prefab folder is reported once and not once per skin.
        ASSERT_FALSE(library.LoadAndRegister().empty());
    }

    // The controller is held outside the fixture, so it is cleared to keep it from reaching the
    // next test.
    void TearDown() override { RunnerPrefabs::SetRunnerController(nullptr); }

    // Members are destroyed in reverse order, so the engine is built before the content and
    // outlives it.
    Platform::Engine engine;
    Testing::ShippedContent content{std::filesystem::path(VANTREL_PREFABS_DIR).parent_path()};
};

TEST_F(RunnerPrefabsTest, EverySkinOfTheContentSetHasANetworkedRunnerAtItsAssetPath)
{
    Platform::Net::NetworkPrefabTable templates;
    // Runs after SetUp has registered the prefabs, since the table takes its entries from what is
    // registered by then.
    templates.RegisterNetworkedPrefabs();
    std::set<std::string> colours;
    std::size_t skins = 0;
    for (const auto& [heroId, list] : Data::DataManager::Instance().CharacterSkinData())
    {
        for (const auto& skin : *list)
        {
            SCOPED_TRACE(skin->AssetPath);
            ++skins;
            Platform::Net::NetworkPrefabId id;
            // Checks whose result is dereferenced further down are fatal; the others only record a
            // failure, so one pass can report several faults of the same skin.
            ASSERT_TRUE(templates.TryGetId(skin->AssetPath, id))
                << "the skin's runner is a networked template";
            GameObject* runner = Platform::PrefabRegistry::Instantiate(skin->AssetPath);
            ASSERT_NE(runner, nullptr);
            EXPECT_EQ(runner->GetComponent<NetworkObject>()->TemplateName(), skin->AssetPath)
                << "instances made by address carry their template's name";
            EXPECT_EQ(runner->Layer(), Platform::LayerMask::NameToLayer("Player"));
            EXPECT_NE(runner->GetComponent<Platform::CharacterController>(), nullptr);
            EXPECT_NE(runner->GetComponent<HeroMovementController>(), nullptr);
            EXPECT_NE(runner->GetComponent<VTHeroController>(), nullptr);
            EXPECT_NE(runner->GetComponent<OrbAcquireDelayTimer>(), nullptr)
                << "the object model carries the orb pick-up timers";
            const VTHero* hero = runner->GetComponent<VTHero>();
            ASSERT_NE(hero, nullptr);
            EXPECT_NE(hero->FindAbility<SkillAbility>(), nullptr) << "the model drives the runner's skill";
            EXPECT_NE(runner->GetComponent<SkillTrigger>(), nullptr);
            EXPECT_NE(runner->GetComponent<AnimationEventHandler>(), nullptr);
            Platform::Transform* model = runner->Transform().Find("InterpolationRoot")->Find("Model");
            ASSERT_NE(model, nullptr);
            const Platform::Animator* animator = model->gameObject().GetComponent<Platform::Animator>();
            ASSERT_NE(animator, nullptr);
            // Compares with the controller SetUp loaded, so a model that carries a different one
            // fails even if its parameters match.
            EXPECT_EQ(animator->Controller(), RunnerPrefabs::RunnerController()) << "the runners' controller";
            EXPECT_TRUE(animator->HasParameter(Platform::Animator::StringToHash("RunSpeedMultiplier"),
                                               Platform::AnimatorControllerParameterType::Float));
            EXPECT_NE(model->gameObject().GetComponent<Platform::Net::NetworkAnimator>(), nullptr);
            const auto renderers = model->gameObject().GetComponentsInChildren<Platform::MeshRenderer>(true);
            // The exact count guards the front() below, which needs a non-empty list. Only the
            // first renderer's colour counts as the look, so skins that differ just in the second
            // one are taken as equal.
            ASSERT_EQ(renderers.size(), 2u);
            const Platform::Color c = renderers.front()->GetColor();
            // Red, green and blue are joined into one key and the set drops repeats: two skins
            // with the same three values leave one entry.
            colours.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
            Platform::Transform* canvas = runner->Transform().Find("Canvas");
            ASSERT_NE(canvas, nullptr);
            EXPECT_NE(canvas->gameObject().GetComponent<Platform::Canvas>(), nullptr);
            EXPECT_NE(canvas->Find("Name")->gameObject().GetComponent<Platform::Text>(), nullptr);
            EXPECT_NE(canvas->Find("HpBar")->gameObject().GetComponent<UI::HpBarUI>(), nullptr);
            ASSERT_NE(canvas->Find("Emoji"), nullptr);
            EXPECT_NE(canvas->Find("Emoji")->gameObject().GetComponent<UI::EmojiUI>(), nullptr);
            EXPECT_NE(runner->Transform().Find("DirectionGuide"), nullptr);
            EXPECT_NE(runner->Transform().Find("OffScreenIndicator"), nullptr);
            const Platform::Transform* volume = runner->Transform().Find("PlayerVolume");
            ASSERT_NE(volume, nullptr);
            // The volume has a layer of its own, apart from the "Player" layer checked on the
            // runner's root.
            EXPECT_EQ(volume->gameObject().Layer(), Platform::LayerMask::NameToLayer("OnlyPlayer"));
        }
    }
    // A fixed total keeps the test from passing on an empty table, where the loop would check
    // nothing. It has to change along with the number of skins in the content set.
    EXPECT_EQ(skins, 24u);
    // If two of the 24 skins shared a colour, the set would hold 23 entries and this would fail.
    EXPECT_EQ(colours.size(), skins) << "every skin has a look of its own";
}

} // namespace
} // namespace Vantrel::Engine::Testing
