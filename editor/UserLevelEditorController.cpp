/*
 * Sets up and tears down the level editor's controller, takes in a theme and switches the editor,
 * game, play and camera modes. Construction claims the process-wide controller slot and the event
 * subscription, and destruction gives both back. SetTheme installs a theme only if CheckTheme
 * accepts it, then empties the level and passes the palettes on. Each mode setter stores its mode
 * before telling the HUD, and SetPlayMode goes through SetEditorMode first. The HUD and the
 * play-test are optional, so both pointers are tested before use.
 */
#include "editor/UserLevelEditorController.h"

#include "data/tables/EnumTraits.h"
#include "editor/brush/UserClimbBrush.h"
#include "editor/brush/UserTileBrush.h"
#include "editor/brush/UserWireBrush.h"
#include "editor/kinds/InteractionKindTemplates.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/render/PointerCursor.h"
#include "platform/toolkit/EventBus.h"

#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

// The camera is built from the _settings member, not the parameter; this works because _settings
// is declared before _camera and members are initialised in declaration order.
UserLevelEditorController::UserLevelEditorController(EditorConfig config, Settings settings,
                                                     IUserLevelEditorUI* ui)
    : _config(std::move(config)), _settings(settings), _ui(ui),
      _camera(_settings.ZoomLevelValues, _settings.CameraMoveSpeeds, _settings.ScreenSize)
{
    _grid = EditorGrid(_settings.CellSize, {_config.IntegerOrZero("level_editor_map_width_limit"),
                                            _config.IntegerOrZero("level_editor_map_height_limit")});
    // Walks the enum by value, so the kinds must run without gaps from 0 up to MAX. A kind for
    // which no record is made gets no entry in the preview map.
    for (int type = 0; type < static_cast<int>(InteractionType::MAX); ++type)
    {
        if (auto record = InteractionKindTemplates::NewRecord(static_cast<InteractionType>(type)))
        {
            _previewRecords.emplace(static_cast<InteractionType>(type), *record);
        }
    }
    // The first live controller keeps the slot; one made while it is taken works without being the
    // process's instance.
    if (Editor::IUserLevelEditorController::Instance() == nullptr)
    {
        Editor::IUserLevelEditorController::SetInstance(this);
    }
    Platform::EventBus::Register<UserLevelEditorEvent>(*this);
}

UserLevelEditorController::~UserLevelEditorController()
{
    // The cursor shape outlives the controller, so a tool's hand or crosshair would otherwise
    // remain after the editor closes.
    Platform::PointerCursor::Set(Platform::CursorShape::Default);
    Platform::EventBus::Unregister<UserLevelEditorEvent>(*this);
    // A controller that never got the slot must not empty it for the one that holds it.
    if (Editor::IUserLevelEditorController::Instance() == this)
    {
        Editor::IUserLevelEditorController::SetInstance(nullptr);
    }
}

void UserLevelEditorController::UpdateBlockText()
{
    if (_ui != nullptr)
    {
        _ui->SetBlockCount(GetTotalBlockCount(), GetLimitTileCount());
    }
}

// Reads _theme itself, so the candidate must already be installed when this runs; it reports a bad
// theme only by throwing.
void UserLevelEditorController::CheckTheme() const
{
    UserTileBrush(_theme->TileBrush).Validate();
    UserWireBrush(_theme->WireBrush).Validate();
    UserClimbBrush(_theme->ClimbBrush).Validate();
    std::set<InteractionType> kinds;
    for (std::size_t i = 0; i < _theme->InteractionData.size(); ++i)
    {
        // insert reports false for a kind already seen, so the later entry is the one named: kinds
        // A, B, A fail at index 2.
        if (!kinds.insert(_theme->InteractionData[i].Type).second)
        {
            throw std::invalid_argument("theme: InteractionData[" + std::to_string(i) + "]: kind " +
                                        Data::EnumToString(_theme->InteractionData[i].Type) +
                                        " is listed twice");
        }
    }
    std::set<std::int32_t> decorations;
    for (std::size_t i = 0; i < _theme->DecorationData.size(); ++i)
    {
        if (!decorations.insert(_theme->DecorationData[i].ID).second)
        {
            throw std::invalid_argument("theme: DecorationData[" + std::to_string(i) + "]: decoration id " +
                                        std::to_string(_theme->DecorationData[i].ID) + " is listed twice");
        }
    }
}

void UserLevelEditorController::SetTheme(std::shared_ptr<const UserThemeData> theme)
{
    if (theme == nullptr)
    {
        throw std::invalid_argument("theme: no theme");
    }
    // The old theme is kept aside until the check passes, so a refusal can put it back.
    std::shared_ptr<const UserThemeData> previous = std::move(_theme);
    _theme = std::move(theme);
    try
    {
        CheckTheme();
    }
    catch (...)
    {
        _theme = std::move(previous);
        throw;
    }
    // Reached only with an accepted theme; clearing any earlier would lose the level to a refused
    // one.
    ClearAllDecorations();
    ClearAllInteractions();
    ClearAllBlocks();
    if (_ui != nullptr)
    {
        std::vector<ObjectSlotData> objects;
        objects.reserve(_theme->InteractionData.size());
        for (const InteractionData& entry : _theme->InteractionData)
        {
            objects.push_back({entry.Type, entry.IconPath});
        }
        std::vector<DecorationSlotData> decorations;
        decorations.reserve(_theme->DecorationData.size());
        for (const DecorationData& entry : _theme->DecorationData)
        {
            decorations.push_back({entry.ID, entry.IconPath});
        }
        _ui->SetObjectSlotData(objects);
        _ui->SetDecorationSlotData(decorations);
    }
}

std::int32_t UserLevelEditorController::GetLoadCount() const
{
    if (_theme == nullptr)
    {
        return 0;
    }
    // One step per asset entry: a valid line reference, 2 tile, 1 wire and 1 climb style, 3 kinds
    // and 4 decorations give 12.
    const std::size_t count = (_theme->PathBlockerLineReference.RuntimeKeyIsValid() ? 1 : 0) +
                              _theme->TileBrush.UserBrushStyles.size() +
                              _theme->WireBrush.UserBrushStyles.size() +
                              _theme->ClimbBrush.UserBrushStyles.size() + _theme->InteractionData.size() +
                              _theme->DecorationData.size();
    return static_cast<std::int32_t>(count);
}

void UserLevelEditorController::SetEditorMode(UserLevelEditorMode mode)
{
    _editorMode = mode;
    // The ghost belongs to the previous tool's hover and would otherwise linger under the new one.
    _ghostCell.reset();
    if (mode == UserLevelEditorMode::Path)
    {
        LayOutPreviewPath();
    }
    // The select tool picks objects up; every other tool works on cells.
    Platform::PointerCursor::Set(mode == UserLevelEditorMode::Select ? Platform::CursorShape::Hand
                                                                     : Platform::CursorShape::Crosshair);
    if (_ui != nullptr)
    {
        _ui->OnSetEditorMode(mode);
    }
}

void UserLevelEditorController::SetGameMode(UserEditorGameMode mode)
{
    const auto index = static_cast<std::size_t>(mode);
    // Tested before anything changes, so a refused mode leaves the current one in place. A
    // negative value turns into a huge index and fails here too; with three sub-point sets, 0 to 2
    // pass.
    if (index >= _settings.ModeSubPoints.size())
    {
        throw std::out_of_range("game mode " + std::to_string(static_cast<int>(mode)) +
                                " is not an editor mode");
    }
    _gameMode = mode;
    // Without a spawn point only the mode is stored.
    if (InteractionLevelPlacement* spawn = SpawnPoint())
    {
        spawn->SetSubPoints(_settings.ModeSubPoints[index]);
    }
    if (_ui != nullptr)
    {
        _ui->OnSetGameMode(mode);
    }
}

void UserLevelEditorController::SetPlayMode(UserEditorPlayMode mode)
{
    // Comes first because it sets the hand cursor, which the Game branch below replaces with the
    // default one.
    SetEditorMode(UserLevelEditorMode::Select);
    _playMode = mode;
    if (_ui != nullptr)
    {
        _ui->OnSetPlayMode(mode);
    }
    // Editing input stops during play, so the release that would end a press or drag may never
    // arrive; gestures and their placement pointers are dropped here in both directions.
    _isDragging = false;
    _isDragPlacementMode = false;
    _isGestureCaptureOn = false;
    _isReplacementMode = false;
    _replaceTarget = nullptr;
    _captureTarget = nullptr;
    if (mode == UserEditorPlayMode::Game)
    {
        Platform::PointerCursor::Set(Platform::CursorShape::Default);
        UnselectInteraction();
        _gridHelperVisible = false;
        if (_playTest != nullptr)
        {
            _playTest->SetControllable(true);
        }
        GamePhaseChangedEvent::Trigger(GamePhase::Running);
        // Respawning the runners and the RoundResult phase belong to the return to editing only.
        return;
    }
    if (_playTest != nullptr)
    {
        _playTest->RespawnTestCharacters();
    }
    GamePhaseChangedEvent::Trigger(GamePhase::RoundResult);
}

void UserLevelEditorController::OnEvent(const UserLevelEditorEvent& event)
{
    // Other event types are ignored, and the play mode is not consulted: a respawn request works
    // while editing as well.
    if (event.EventType == UserLevelEditorEvent::E::Respawn && _playTest != nullptr)
    {
        _playTest->RespawnTestCharacters();
    }
}

void UserLevelEditorController::SetCameraMode(UserEditorCameraMode mode)
{
    _cameraMode = mode;
    if (_ui != nullptr)
    {
        _ui->OnSetCameraMode(mode);
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
