#pragma once

#include "editor/IEditorPlayTest.h"

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::Engine::UserLevelEditor
{

class UserLevelEditorController;

// The play-test's runners as the editor scene spawned them: the scene's own local runner is the test runner
// (the editor adopts it and never spawns a second) and the other registered agents are its test bots.
// Taking input or being held goes to every one; a respawn puts the test runner on sub-point 0 of the spawn
// point and bot i on sub-point i + 1, each half a unit lower (on the cell's floor), held in place. Without a
// spawn point nobody moves.
class EditorPlayTestRunners final : public IEditorPlayTest
{
public:
    explicit EditorPlayTestRunners(const UserLevelEditorController& controller) : _controller(controller) {}

    void SetControllable(bool controllable) override;
    void RespawnTestCharacters() override;

    // The first local agent registered, or null.
    static IAgent* TestRunner();

private:
    const UserLevelEditorController& _controller;
};

} // namespace Vantrel::Engine::UserLevelEditor
