// Opening a lobby screen by its class from a scenario: the screen opens and the command completes, also when
// the class has no screen in the scene.

#include "framework/tools/ClassTypeReference.h"
#include "tests/support/ui/LobbyScreenFixture.h"
#include "tutorial/commands/OpenUICommand.h"
#include "ui/lobby/GameModeSelectionUI.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Tutorial
{
namespace
{

class TutorialOpenScreenTest : public Vantrel::Testing::LobbyScreenFixture
{
protected:
    void SetUp() override { EnterLobby(); }
};

TEST_F(TutorialOpenScreenTest, OpensTheScreenOfItsClassAndCompletesEitherWay)
{
    struct OpenCase
    {
        const char* name;
        Tools::ClassTypeReference type;
        bool opens;
    };
    for (const OpenCase& c :
         {OpenCase{"mode selection", Tools::ClassTypeReference::Of<UI::Lobby::GameModeSelectionUI>(), true},
          OpenCase{"a class without a screen here", Tools::ClassTypeReference::Of<OpenUICommand>(), false},
          OpenCase{"no class", Tools::ClassTypeReference(), false}})
    {
        OpenUICommand command;
        command.SetTargetUIClass(c.type);
        command.Init();
        command.Execute();
        EXPECT_TRUE(command.IsCompleted()) << c.name;
        EXPECT_EQ(ScreenManager().IsOpenedUI<UI::Lobby::GameModeSelectionUI>(), c.opens) << c.name;
        Step();
        ScreenManager().CloseUI<UI::Lobby::GameModeSelectionUI>();
        Step();
    }
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
