/*
 * Loads the shipped prefabs and character data, then checks the lobby models instantiated from
 * them. One test walks the skin table and compares each lobby model with the race runner of the
 * same skin; the other steps an animator by hand through the victory states. Both rely on the
 * fixture having loaded the data and the animator controllers and registered the prefabs. The
 * controllers are held statically by RunnerPrefabs, so they are cleared again after each test.
 */
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "hero/LobbyRunnerModel.h"
#include "hero/RunnerPrefabs.h"
#include "hero/VTHero.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerParameterType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/MeshRenderer.h"
#include "tests/hero/runner/RunnerTestSupport.h"
#include "tests/session/spawn/SpawnTestSupport.h"
#include "tests/support/content/ShippedContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::GameObject;

class LobbyModelPrefabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadContentSetData();
        RunnerPrefabs::LoadRunnerController(std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
        Platform::PrefabLoadOptions options = RunnerPrefabOptions();
        // The address check is set before the library is built from these options.
        options.AddressExists = content.AddressCheck();
        Platform::PrefabLibrary library(options);
        library.AddFolder(VANTREL_PREFABS_DIR);
        // A fatal failure here keeps the test body from running, so no test goes on with an empty
        // registry.
        ASSERT_FALSE(library.LoadAndRegister().empty());
    }

    void TearDown() override
    {
        // The single load call in SetUp provides the lobby controller as well, so both are reset
        // here.
        RunnerPrefabs::SetRunnerController(nullptr);
        RunnerPrefabs::SetLobbyController(nullptr);
    }

    static Platform::Animator* ModelAnimator(GameObject& model)
    {
        return model.GetComponentInChildren<Platform::Animator>(true);
    }

    // Reports a missing body as a non-fatal failure, since a function that returns a value cannot
    // use ASSERT. The default colour it then returns may match another missing body's, but the
    // test has failed by then.
    static Platform::Color BodyColour(GameObject& root, const char* path)
    {
        Platform::Transform* body = root.Transform().Find(path);
        if (body == nullptr || body->gameObject().GetComponent<Platform::MeshRenderer>() == nullptr)
        {
            ADD_FAILURE() << "no body renderer at " << path;
            return {};
        }
        return body->gameObject().GetComponent<Platform::MeshRenderer>()->GetColor();
    }

    // Declared ahead of the content, so the engine is built first and destroyed last.
    Platform::Engine engine;
    Testing::ShippedContent content{std::filesystem::path(VANTREL_PREFABS_DIR).parent_path()};
};

// A lobby model is a look only: it must not bring a second runner into the match, and it shows the same
// skin the race runner of that skin shows.
TEST_F(LobbyModelPrefabsTest, EverySkinHasALobbyModelWithItsRunnersLookUnderTheLobbyController)
{
    ASSERT_NE(RunnerPrefabs::LobbyController(), nullptr);
    std::size_t skins = 0;
    for (const auto& [heroId, list] : Data::DataManager::Instance().CharacterSkinData())
    {
        for (const auto& skin : *list)
        {
            SCOPED_TRACE(skin->LobbyAssetPath);
            // Counted so that an empty or shortened skin table cannot pass by running the loop too
            // few times.
            ++skins;
            GameObject* model = Platform::PrefabRegistry::Instantiate(skin->LobbyAssetPath);
            ASSERT_NE(model, nullptr) << "a lobby model at the skin's lobby address";
            EXPECT_NE(model->GetComponent<LobbyRunnerModel>(), nullptr);
            EXPECT_EQ(model->GetComponent<Platform::Net::NetworkObject>(), nullptr);
            EXPECT_EQ(model->GetComponentInChildren<VTHero>(true), nullptr);
            EXPECT_EQ(model->GetComponentInChildren<Platform::CharacterController>(true), nullptr);
            Platform::Animator* animator = ModelAnimator(*model);
            ASSERT_NE(animator, nullptr);
            EXPECT_EQ(animator->Controller(), RunnerPrefabs::LobbyController());
            EXPECT_TRUE(animator->HasParameter(Platform::Animator::StringToHash("VictoryRank"),
                                               Platform::AnimatorControllerParameterType::Int));
            EXPECT_TRUE(animator->HasParameter(Platform::Animator::StringToHash("Victory"),
                                               Platform::AnimatorControllerParameterType::Trigger));

            GameObject* runner = Platform::PrefabRegistry::Instantiate(skin->AssetPath);
            ASSERT_NE(runner, nullptr);
            const Platform::Color lobby = BodyColour(*model, "Model/Body");
            // The race runner's body sits one level deeper, under InterpolationRoot, so the two
            // paths differ. The colours are compared exactly, without alpha.
            const Platform::Color race = BodyColour(*runner, "InterpolationRoot/Model/Body");
            EXPECT_EQ(lobby.r, race.r);
            EXPECT_EQ(lobby.g, race.g);
            EXPECT_EQ(lobby.b, race.b);
            GameObject::Destroy(runner);
            GameObject::Destroy(model);
        }
    }
    // Adding or removing a skin in the shipped table means changing this number too.
    EXPECT_EQ(skins, 24u);
}

// The result stage fires "Victory" with "VictoryRank" 1 for the winner and 4 for every other place.
TEST_F(LobbyModelPrefabsTest, VictoryPlaysTheWinnersOrTheOthersStateByRank)
{
    struct Case
    {
        int rank;
        const char* state;
    };
    // Rank 2 shows that the losing state is not tied to the value 4: any of the tested ranks other
    // than 1 leads to it.
    for (const Case c : {Case{1, "VictoryWin"}, Case{4, "VictoryLose"}, Case{2, "VictoryLose"}})
    {
        SCOPED_TRACE(c.rank);
        // One model stands for the rest, as the test above finds the same lobby controller on
        // every skin's model.
        GameObject* model = Platform::PrefabRegistry::Instantiate("LobbyRunner/Vuva_02");
        ASSERT_NE(model, nullptr);
        Platform::Animator* animator = ModelAnimator(*model);
        ASSERT_NE(animator, nullptr);
        // The model must be seen in Idle first, so that the later state is known to come from the
        // trigger.
        animator->Update(0.1f);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        // Trigger and rank are both set before the next Update, so the animator never advances
        // with the trigger but without its rank.
        animator->SetTrigger("Victory");
        animator->SetInteger("VictoryRank", c.rank);
        // Two steps give the animator 0.2 s in all to leave Idle before its state is read.
        animator->Update(0.1f);
        animator->Update(0.1f);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        // Five more seconds would show a return to Idle or a move to another state.
        animator->Update(5.0f);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << "the victory pose holds";
        GameObject::Destroy(model);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
