#pragma once

#include "platform/async/Task.h"

namespace Vantrel::Engine
{

// What the level editor scene asks of the scene's editor controller (a component of the "LevelEditor"
// scene) while it loads: the theme the edited level names (the configured default one for a new level),
// then the level itself (read from its file and built in the editor, or made new).
class IEditorLevelLoading
{
public:
    virtual ~IEditorLevelLoading() = default;

    virtual Platform::Task<void> LoadThemeDataFromLevelData() = 0;
    virtual Platform::Task<void> LoadLevel() = 0;
};

} // namespace Vantrel::Engine
