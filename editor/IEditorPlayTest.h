#pragma once

namespace Vantrel::Engine::UserLevelEditor
{

// The play-test's runners as the editor's controller drives them: the test runner (and the test bots)
// taking input or held, and their respawn at the spawn point.
class IEditorPlayTest
{
public:
    virtual ~IEditorPlayTest() = default;

    virtual void SetControllable(bool controllable) = 0;
    virtual void RespawnTestCharacters() = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
