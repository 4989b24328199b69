#pragma once

#include "editor/UserLevelEditorController.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/render/Camera.h"

#include <memory>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The level editor's controller on its scene object (prefab class "UserLevelEditorController"): the scene's
// settings of the grid, the zoom levels and pan speeds, the new level's floor row and the map-limit box come
// from the prefab, the limits from the game configuration. Every frame it runs the controller's editing
// frame and points the orthographic editor camera at the controller's pivot and zoom.
class UserLevelEditorBehaviour final : public Platform::Cloneable<UserLevelEditorBehaviour>
{
public:
    UserLevelEditorBehaviour() = default;
    // A copy takes the settings; its controller is made when it wakes.
    UserLevelEditorBehaviour(const UserLevelEditorBehaviour& other)
        : Cloneable(other), _cellSize(other._cellSize), _zoomLevelValues(other._zoomLevelValues),
          _cameraMoveSpeeds(other._cameraMoveSpeeds), _floorStartGrid(other._floorStartGrid),
          _floorEndGrid(other._floorEndGrid), _limitDrawLength(other._limitDrawLength),
          _limitDrawColor(other._limitDrawColor), _editorCamera(other._editorCamera)
    {
    }
    UserLevelEditorBehaviour& operator=(const UserLevelEditorBehaviour&) = delete;

    UserLevelEditorController* Controller() { return _controller.get(); }
    const UserLevelEditorController::Settings& Settings() const { return _settings; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    UserLevelEditorController::Settings _settings;

    Platform::Vector2 _cellSize{1.0f, 1.0f};
    VANTREL_FIELD(UserLevelEditorBehaviour, _cellSize);
    std::vector<float> _zoomLevelValues{6.0f, 9.0f, 14.0f};
    VANTREL_FIELD(UserLevelEditorBehaviour, _zoomLevelValues);
    std::vector<float> _cameraMoveSpeeds{0.0125f, 0.01875f, 0.029f};
    VANTREL_FIELD(UserLevelEditorBehaviour, _cameraMoveSpeeds);
    Platform::Vector2Int _floorStartGrid{-10, -1};
    VANTREL_FIELD(UserLevelEditorBehaviour, _floorStartGrid);
    Platform::Vector2Int _floorEndGrid{10, -1};
    VANTREL_FIELD(UserLevelEditorBehaviour, _floorEndGrid);
    float _limitDrawLength = 2.0f;
    VANTREL_FIELD(UserLevelEditorBehaviour, _limitDrawLength);
    Platform::Color _limitDrawColor{1.0f, 0.35f, 0.2f, 1.0f};
    VANTREL_FIELD(UserLevelEditorBehaviour, _limitDrawColor);
    Platform::Ref<Platform::Camera> _editorCamera;
    VANTREL_FIELD(UserLevelEditorBehaviour, _editorCamera);

    std::unique_ptr<UserLevelEditorController> _controller;
};

} // namespace Vantrel::Engine::UserLevelEditor
