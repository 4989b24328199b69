// The loading scene the engine's scenes build: with the match panel's prefab registered, the panel is placed
// in it, shown and filled only while the match scene loads, and the match's progress is written into the
// panel's own text and bar while the general ones stay as they were.

#include "ScenesTestSupport.h"

#include "framework/scene/ILoadingGameInfoUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Image.h"
#include "session/scenes/EngineScenes.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// Stands in for the match panel: counts its fills.
class CountingLoadingPanel : public Platform::Behaviour, public Core::ILoadingGameInfoUI
{
public:
    void UpdateUI() override { ++fills; }
    int fills = 0;
};

// The panel's pieces as the last loading scene placed them.
struct PlacedLoadingPanel
{
    Platform::Ref<Platform::GameObject> object;
    Platform::Ref<CountingLoadingPanel> panel;
    Platform::Ref<Platform::Text> progress;
    Platform::Ref<Platform::Image> bar;
};

class LoadingScenePanelTest : public ScenesTest
{
protected:
    LoadingScenePanelTest()
    {
        Platform::PrefabRegistry::Register(
            EngineScenes::kLoadingGameInfoPanel,
            [this]() -> Platform::GameObject&
            {
                Platform::GameObject& root =
                    Platform::GameObject::CreateWith<Platform::RectTransform>("Panel");
                placed.object = Platform::Ref<Platform::GameObject>(&root);
                placed.panel =
                    Platform::Ref<CountingLoadingPanel>(&root.AddComponent<CountingLoadingPanel>());
                Platform::GameObject& text =
                    Platform::GameObject::CreateWith<Platform::RectTransform>("Progress", &root.Transform());
                placed.progress = Platform::Ref<Platform::Text>(&text.AddComponent<Platform::Text>());
                Platform::GameObject& bar = Platform::GameObject::CreateWith<Platform::RectTransform>(
                    "ProgressBar", &root.Transform());
                placed.bar = Platform::Ref<Platform::Image>(&bar.AddComponent<Platform::Image>());
                return root;
            });
    }

    ~LoadingScenePanelTest() override
    {
        Platform::PrefabRegistry::Unregister(EngineScenes::kLoadingGameInfoPanel);
    }

    PlacedLoadingPanel placed;
};

TEST_F(LoadingScenePanelTest, TheMatchPanelShowsAndFillsOnlyWhileTheMatchSceneLoads)
{
    struct SwitchCase
    {
        const char* scene;
        bool match;
    };
    const std::vector<SwitchCase> cases = {{"Level", true}, {"Lobby", false}, {"Level", true}};
    EngineScenes::Register();
    Platform::SceneManager::LoadScene("TitleScene");
    Step();
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const SwitchCase& c = cases[i];
        SCOPED_TRACE(c.scene);
        auto next = std::make_shared<RecordingSceneHandler>(c.scene + std::to_string(i), log);
        next->loadCount = 4;
        next->loadFrames = 4;
        const std::string loaded = next->Name() + ".Loaded";
        placed = {};
        Core::SceneLoadingHandler::LoadScene(c.scene, next);
        StepUntil([&] { return log.Count(next->Name() + ".Load") > 0; });
        ASSERT_TRUE(placed.object) << "the loading scene places the panel";
        Platform::GameObject* general = Platform::GameObject::Find("LoadingCanvas/LoadingUI/Text");
        ASSERT_NE(general, nullptr);
        Step(2);
        EXPECT_EQ(placed.object->ActiveSelf(), c.match);
        EXPECT_EQ(placed.panel->fills, c.match ? 1 : 0) << "one fill as the loading starts";
        const std::string generalText = general->GetComponent<Platform::Text>()->GetText();
        const std::string matchText = placed.progress->GetText();
        EXPECT_EQ(!matchText.empty(), c.match) << matchText;
        EXPECT_EQ(!generalText.empty(), !c.match) << generalText;
        StepUntil([&] { return log.Count(loaded) > 0; });
        if (c.match)
        {
            EXPECT_GT(placed.bar->FillAmount(), 0.0f) << "the match's bar follows the load";
        }
        // The scene switched in (the match scene, without a session, gets no spawn turn).
        StepUntil([&] { return log.Count(next->Name() + ".Init") > 0; });
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
