/*
 * Connects the level editor to the engine's component life cycle. Awake builds the controller from
 * the configuration and the component's serialized settings, then the play-test and the view
 * around it. Each Update advances the controller first and then copies its state to the view and
 * the camera. The theme and level tasks need the controller, so they throw if they run before
 * Awake. Themes are found by id in the data tables and loaded as assets, and a changed theme is
 * followed by a reload of the level from a snapshot.
 */
#include "editor/UserLevelEditorBehaviour.h"

#include "data/tables/DataManager.h"
#include "data/tables/ThemeData.h"
#include "level/MapUtils.h"
#include "level/UserThemeData.h"
#include "match/core/hero/IAgent.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

void UserLevelEditorBehaviour::Awake()
{
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : Data::DataManager::Instance().GameConfigData())
    {
        values.emplace(key, value);
    }
    // The settings are completed before the controller is constructed below, since they are passed
    // to its constructor.
    _settings.CellSize = _cellSize;
    _settings.ZoomLevelValues = _zoomLevelValues;
    _settings.CameraMoveSpeeds = _cameraMoveSpeeds;
    _settings.FloorStartGrid = _floorStartGrid;
    _settings.FloorEndGrid = _floorEndGrid;
    _settings.LimitDrawLength = _limitDrawLength;
    _settings.LimitDrawColor = _limitDrawColor;
    // The spawn point's sub-points per game mode: four runners abreast in the battle-royale and falling-skies
    // modes, all on the spawn cell in time attack.
    const std::array<Platform::Vector2Int, 4> abreast{{{3, 0}, {1, 0}, {-1, 0}, {-3, 0}}};
    // The list is positional, one entry per game mode. The empty braces in the middle
    // zero-initialise all four offsets, which puts them on the spawn cell itself.
    _settings.ModeSubPoints = {abreast, std::array<Platform::Vector2Int, 4>{}, abreast};
    _settings.ScreenSize = {static_cast<float>(Platform::Screen::Width()),
                            static_cast<float>(Platform::Screen::Height())};
    _controller = std::make_unique<UserLevelEditorController>(EditorConfig(std::move(values)), _settings);
    // Publishes a plain pointer that does not own the controller, which is why OnDestroy has to
    // withdraw it.
    Editor::IUserLevelEditorController::SetInstance(_controller.get());
    // The play-test keeps a reference to the controller and the controller gets a pointer back, so
    // the controller must exist first.
    _playTest = std::make_unique<EditorPlayTestRunners>(*_controller);
    _controller->SetPlayTest(_playTest.get());
    _view = std::make_unique<EditorLevelView>(gameObject());
    if (Platform::Camera* camera = _editorCamera.Get())
    {
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(_controller->Camera().OrthographicSize());
    }
}

void UserLevelEditorBehaviour::Update()
{
    if (_controller == nullptr)
    {
        return;
    }
    // Runs before the view and camera are synchronised, so both show this frame's state and not
    // the previous one.
    _controller->Update(Platform::Time::DeltaTime());
    // Without a theme the view is not synchronised at all, while the camera below still is.
    if (const UserThemeData* theme = _controller->Theme())
    {
        _view->Sync(_controller->Registries(), *theme, _controller->GridGeometry());
        const std::optional<Platform::Vector2Int> ghost = _controller->GhostCell();
        // An empty kind tells the view that there is no ghost; the cell {0, 0} is then only a
        // filler.
        _view->SyncGhost(*theme, _controller->GridGeometry(),
                         ghost ? std::optional<InteractionType>(_controller->InteractionKind())
                               : std::nullopt,
                         ghost.value_or(Platform::Vector2Int{0, 0}));
    }
    if (Platform::Camera* camera = _editorCamera.Get())
    {
        // Editing, the camera looks at the pivot; play-testing, it follows the test runner.
        Platform::Vector3 focus = _controller->Camera().Pivot();
        if (_controller->PlayMode() == UserEditorPlayMode::Game)
        {
            // Without a local runner the focus stays on the pivot.
            if (const IAgent* runner = EditorPlayTestRunners::TestRunner())
            {
                focus = runner->AgentTransform().Position();
            }
        }
        Platform::Transform& place = camera->transform();
        // Only x and y follow the focus. The camera keeps its own z, so its depth is not pulled
        // onto the plane of the level.
        place.SetPosition({focus.x, focus.y, place.Position().z});
        camera->SetOrthographicSize(_controller->Camera().OrthographicSize());
    }
}

void UserLevelEditorBehaviour::OnDestroy()
{
    // Withdraws the shared instance only if it is still this controller, so that one published
    // later by another component stays in place.
    if (Editor::IUserLevelEditorController::Instance() == _controller.get())
    {
        Editor::IUserLevelEditorController::SetInstance(nullptr);
    }
    _view.reset();
    // The controller goes before the play-test because it holds a pointer to it. The play-test's
    // reference to the controller is then stale for a moment, but its destructor does not use it.
    _controller.reset();
    _playTest.reset();
}

std::filesystem::path UserLevelEditorBehaviour::EditedLevelFile()
{
    // The path is built from the stored preferences on each call, so a changed creator id or level
    // name takes effect at the next load.
    const std::string creatorId = Platform::PlayerPrefs::GetString(kCreatorIdKey);
    const std::string name = Platform::PlayerPrefs::GetString(kLevelNameKey);
    return MapUtils::WithExtension(MapUtils::MapLocalPath(creatorId, name), "km");
}

Platform::Task<std::shared_ptr<UserThemeData>> UserLevelEditorBehaviour::LoadThemeAsset(std::int32_t themeId)
{
    const auto* found = Data::DataManager::Instance().ThemeData().Find(themeId);
    // Either a missing row or a null row counts as an unknown theme and gives null. Failures of
    // the asset itself throw instead, so callers can take null to mean just this case.
    if (found == nullptr || !*found)
    {
        co_return nullptr;
    }
    const std::string address = (*found)->ThemeDataPath;
    auto handle = Platform::Content::ContentSystem::Require().LoadAssetAsync<UserThemeData>(
        Platform::Content::ContentKey(address));
    auto task = handle.GetTask();
    std::shared_ptr<UserThemeData> theme;
    try
    {
        theme = co_await task;
    }
    catch (const std::exception& error)
    {
        // Rethrown with the theme id and address, which the loader's own message may lack.
        throw std::runtime_error("Theme " + std::to_string(themeId) + " at \"" + address +
                                 "\" did not load: " + error.what());
    }
    // A load can finish without an exception and still yield null. Throwing here keeps null
    // reserved for the unknown theme.
    if (!theme)
    {
        throw std::runtime_error("Theme " + std::to_string(themeId) + " at \"" + address + "\" is empty");
    }
    co_return theme;
}

Platform::Task<void> UserLevelEditorBehaviour::LoadThemeDataFromLevelData()
{
    if (_controller == nullptr)
    {
        throw std::logic_error("The level editor loads its theme before it is awake");
    }
    const std::int32_t themeId = _controller->ThemeIdForLevel(EditedLevelFile());
    Platform::Task<std::shared_ptr<UserThemeData>> load = LoadThemeAsset(themeId);
    std::shared_ptr<UserThemeData> theme = co_await load;
    // For an unknown theme id the controller keeps the theme it had.
    if (theme != nullptr)
    {
        _controller->SetTheme(std::move(theme));
    }
}

Platform::Task<void> UserLevelEditorBehaviour::ChangeTheme(std::int32_t themeId)
{
    if (_controller == nullptr)
    {
        throw std::logic_error("The level editor changes its theme before it is awake");
    }
    // Taken before the load and before SetTheme, so the level can be rebuilt from it whatever
    // those steps do to the placed content.
    UserLevelData snapshot = _controller->GetUserLevelDataSaved({0, 0});
    Platform::Task<std::shared_ptr<UserThemeData>> load = LoadThemeAsset(themeId);
    std::shared_ptr<UserThemeData> theme = co_await load;
    if (theme != nullptr)
    {
        _controller->SetTheme(std::move(theme));
        // The snapshot still carries the old theme id; without this the reload would bring that id
        // back along with the level.
        snapshot.ThemeID = themeId;
    }
    else
    {
        // With an unknown theme the placed content is cleared, the snapshot keeps its old theme
        // id, and the level is reloaded from it under the current theme.
        _controller->ClearAllDecorations();
        _controller->ClearAllInteractions();
        _controller->ClearAllBlocks();
    }
    _controller->LoadLevelFromData(snapshot);
}

Platform::Task<void> UserLevelEditorBehaviour::LoadLevel()
{
    if (_controller == nullptr)
    {
        throw std::logic_error("The level editor loads its level before it is awake");
    }
    _controller->LoadLevel(EditedLevelFile());
    // Nothing is awaited here, but this statement makes the function a coroutine, which is what
    // produces the returned Task.
    co_return;
}

} // namespace Vantrel::Engine::UserLevelEditor
