// The tutorial runner in the dedicated server's build: the component removes itself, so no runner answers.

#include "framework/tools/CommandLineUtils.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "tutorial/TutorialInvoker.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Tutorial
{
namespace
{

// Follows the component through its removal: first it stops answering as the runner, then the next
// engine step takes its object away.
TEST(TutorialHeadlessTest, TheServerHasNoRunner)
{
    // Everything below holds only in headless mode, so a build set up otherwise stops here.
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    Platform::Engine engine;
    Platform::GameObject& object = Platform::GameObject::Create("TutorialInvoker");
    TutorialInvoker& invoker = object.AddComponent<TutorialInvoker>();

    EXPECT_EQ(TutorialInvoker::Instance(), nullptr);
    EXPECT_FALSE(TutorialInvoker::HasInstanceAndClient());
    EXPECT_EQ(ITutorialInvoker::Instance(), nullptr) << "the title and lobby find no runner to ask";
    // The reference may still be used here because the object goes only with the step below; after
    // that it must not be touched.
    EXPECT_FALSE(invoker.TryStartTutorial(TutorialStep::InGameControl));
    EXPECT_FALSE(invoker.IsPlayingTutorial());
    engine.Step(0.016f);
    EXPECT_EQ(Platform::Object::FindObjectOfType<TutorialInvoker>(), nullptr) << "its object is gone";
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
