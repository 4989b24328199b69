#pragma once

#include "editor/EditorPlayTestRunners.h"
#include "editor/UserLevelEditorController.h"
#include "editor/view/EditorLevelView.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/render/Camera.h"
#include "session/scenes/IEditorLevelLoading.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The level editor's controller on its scene object (prefab class "UserLevelEditorController"): the scene's
// settings of the grid, the zoom levels and pan speeds, the new level's floor row and the map-limit box come
// from the prefab, the limits from the game configuration. Every frame it runs the controller's editing
// frame, points the orthographic editor camera at the controller's pivot and zoom (at the test runner while
// play-testing) and brings the level's
// engine objects (EditorLevelView, under its own object) up to the registries. The play-test's runners are
// the ones the editor scene spawned (EditorPlayTestRunners). While awake its
// controller is the process's editor controller, and it answers the editor scene's load: the level the
// hand-off preferences name ("CustomLevelCreatorId", "CustomLevelName") is read from its local file, or a
// new level is started.
class UserLevelEditorBehaviour final : public Platform::Cloneable<UserLevelEditorBehaviour>,
                                       public IEditorLevelLoading
{
public:
    static constexpr const char* kCreatorIdKey = "CustomLevelCreatorId";
    static constexpr const char* kLevelNameKey = "CustomLevelName";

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
    // The level's engine objects; null until awake.
    const EditorLevelView* LevelView() const { return _view.get(); }
    const UserLevelEditorController::Settings& Settings() const { return _settings; }

    // The level file of the hand-off preferences. Throws std::invalid_argument when either names no safe
    // path component.
    static std::filesystem::path EditedLevelFile();

    // The theme of the edited level (the file's own, else the configured "level_editor_theme_id", which must
    // be set in either case) becomes the controller's, loaded by the theme table's address. A theme id the
    // table lacks loads nothing. Fails with the controller's errors, the asset's load error naming the
    // address, and the theme's refusal.
    Platform::Task<void> LoadThemeDataFromLevelData() override;
    // The edited level's file into the controller, or a new level when there is none
    // (UserLevelEditorController
    // ::LoadLevel).
    Platform::Task<void> LoadLevel() override;
    // Rebuilds the level being edited in the theme of the id: a snapshot of the level around the cell (0, 0)
    // is rebuilt once the theme has loaded. A theme id the table lacks rebuilds it in the current theme and
    // keeps the current id, so a later save never names a theme no level can be built in. Fails with the
    // theme's load error (the level then stays as it was) or the rebuild's refusal.
    Platform::Task<void> ChangeTheme(std::int32_t themeId);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The theme asset of the theme-table row of the id, or null when the table lacks the id.
    static Platform::Task<std::shared_ptr<UserThemeData>> LoadThemeAsset(std::int32_t themeId);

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
    std::unique_ptr<EditorPlayTestRunners> _playTest;
    std::unique_ptr<EditorLevelView> _view;
};

} // namespace Vantrel::Engine::UserLevelEditor
