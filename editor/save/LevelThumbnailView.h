#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine::UserLevelEditor
{

// What a level's thumbnail shows: the editor's view seen through the play camera's perspective from where a
// camera of that field of view sees the editor view's height, without the trigger-block layer, the grid
// helper, the checkpoint helpers or the theme background.
struct LevelThumbnailView
{
    int Width = 0;
    int Height = 0;
    Platform::Vector3 CameraPosition;
    // Vertical, in degrees.
    float FieldOfView = 60.0f;
    Platform::Color ClearColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Vantrel::Engine::UserLevelEditor
