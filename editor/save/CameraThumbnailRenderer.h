#pragma once

#include "editor/save/ILevelThumbnailRenderer.h"

#include <functional>
#include <memory>

namespace Vantrel::Platform
{
class Camera;
class Texture2D;
} // namespace Vantrel::Platform

namespace Vantrel::Engine::UserLevelEditor
{

// The thumbnail as the scene's camera draws it: for one picture the editor camera becomes a perspective
// camera of the view's field of view at the view's position, without the "TriggerBlock" layer, clearing to
// the view's colour; the frame it draws (the program's renderer, given as a function) is scaled to the
// thumbnail's size. The camera gets back everything it had, also when the drawing fails.
class CameraThumbnailRenderer final : public ILevelThumbnailRenderer
{
public:
    using DrawFrame = std::function<std::shared_ptr<Platform::Texture2D>()>;
    static constexpr const char* kHiddenLayer = "TriggerBlock";

    CameraThumbnailRenderer(Platform::Camera& camera, DrawFrame drawFrame);

    Platform::Task<std::vector<Platform::Color32>> Render(const LevelThumbnailView& view) override;

private:
    Platform::Camera& _camera;
    DrawFrame _drawFrame;
};

} // namespace Vantrel::Engine::UserLevelEditor
