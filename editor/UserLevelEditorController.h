#pragma once

#include "editor/EditorConfig.h"
#include "editor/IEditorPlayTest.h"
#include "editor/IUserLevelEditorUI.h"
#include "editor/grid/EditorGrid.h"
#include "editor/grid/TileType.h"
#include "editor/grid/UserEditorCameraMode.h"
#include "editor/grid/UserEditorGameMode.h"
#include "editor/grid/UserEditorPlayMode.h"
#include "editor/grid/UserLevelEditorMode.h"
#include "editor/history/EditRecording.h"
#include "editor/history/EditorHistory.h"
#include "editor/history/HistoryDirection.h"
#include "editor/input/EditorCamera.h"
#include "editor/input/EditorPointerInput.h"
#include "editor/kinds/AnyLevelSave.h"
#include "editor/links/RailChainCursor.h"
#include "editor/paths/PathNodeEditor.h"
#include "editor/registry/EditorRegistries.h"
#include "level/UserLevelData.h"
#include "level/UserLevelDataFlag.h"
#include "level/UserThemeData.h"
#include "match/core/editor/IUserLevelEditorController.h"
#include "match/core/editor/UserLevelEditorEvent.h"
#include "platform/engine/math/Color.h"
#include "platform/toolkit/EventListener.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The level editor's controller: the grid and its registries, the theme's brushes and kinds, block and
// level-object placement, the level load and the snapshot of the level as a record. Its operations are kept
// in files by concern (UserLevelEditorController*.cpp).
class UserLevelEditorController : public Editor::IUserLevelEditorController,
                                  public Platform::EventListener<UserLevelEditorEvent>
{
public:
    // The scene's settings of the editor: cell size, the new level's floor row and the sub-points of the
    // spawn point per game mode.
    struct Settings
    {
        Platform::Vector2 CellSize{1.0f, 1.0f};
        Platform::Vector2Int FloorStartGrid{-10, -1};
        Platform::Vector2Int FloorEndGrid{10, -1};
        std::array<std::array<Platform::Vector2Int, 4>, 3> ModeSubPoints{};
        std::vector<float> ZoomLevelValues{6.0f, 9.0f, 14.0f};
        std::vector<float> CameraMoveSpeeds{0.0125f, 0.01875f, 0.029f};
        Platform::Vector2 ScreenSize{1280.0f, 720.0f};
        float LimitDrawLength = 2.0f;
        Platform::Color LimitDrawColor{1.0f, 0.35f, 0.2f, 1.0f};
    };

    UserLevelEditorController(EditorConfig config, Settings settings, IUserLevelEditorUI* ui = nullptr);
    ~UserLevelEditorController() override;

    UserLevelEditorController(const UserLevelEditorController&) = delete;
    UserLevelEditorController& operator=(const UserLevelEditorController&) = delete;

    // --- grid, counters and limits
    const EditorGrid& GridGeometry() const { return _grid; }
    const EditorRegistries& Registries() const { return _registries; }
    std::int32_t GetTotalBlockCount() const { return _registries.GetTotalBlockCount(); }
    std::int32_t GetLimitTileCount() const { return _config.IntegerOrZero("level_editor_block_limit"); }
    std::int32_t GetLimitInteractionCount() const
    {
        return _config.IntegerOrZero("level_editor_interaction_limit");
    }
    bool CheckMapLimit(Platform::Vector2Int cell) const { return _grid.CheckMapLimit(cell); }
    void UpdateBlockText();

    // --- theme
    // Takes the theme after checking it: every brush list has its empty-pattern entry and names styles of its
    // brush, no kind or decoration id appears twice. Throws std::invalid_argument naming the entry; the theme
    // in use stays then. Empties the level and hands the HUD the theme's palettes, in the theme's order.
    void SetTheme(std::shared_ptr<const UserThemeData> theme);
    const UserThemeData* Theme() const { return _theme.get(); }
    std::int32_t GetLoadCount() const override;

    // --- blocks
    void SetTileType(TileType type) { _tileType = type; }
    // Checks the map and block limits (refusing with the HUD's popups) and places the shape. False when
    // refused.
    bool ConfirmBlockPlacement(TileType type, Platform::Vector2Int start, Platform::Vector2Int end);
    void ConfirmTilePlacement(Platform::Vector2Int start, Platform::Vector2Int end);
    void ConfirmRampPlacement(Platform::Vector2Int start, Platform::Vector2Int end);
    void ConfirmEavePlacement(Platform::Vector2Int start, Platform::Vector2Int end);
    void ConfirmWirePlacement(Platform::Vector2Int start, Platform::Vector2Int end);
    void ConfirmClimbPlacement(Platform::Vector2Int start, Platform::Vector2Int end);

    std::vector<Platform::Vector2Int> GetCellsOnArea(Platform::Vector2Int start,
                                                     Platform::Vector2Int direction,
                                                     Platform::Vector2Int size) const;
    // (diagonal cells, filled cells) of a ramp (an eave) drag.
    std::pair<std::vector<Platform::Vector2Int>, std::vector<Platform::Vector2Int>>
    GetRampCellsOnArea(Platform::Vector2Int start, Platform::Vector2Int direction,
                       Platform::Vector2Int size) const;
    std::pair<std::vector<Platform::Vector2Int>, std::vector<Platform::Vector2Int>>
    GetEaveCellsOnArea(Platform::Vector2Int start, Platform::Vector2Int direction,
                       Platform::Vector2Int size) const;
    std::vector<Platform::Vector2Int> GetRepaintCells(Platform::Vector2Int start,
                                                      Platform::Vector2Int direction,
                                                      Platform::Vector2Int size) const;
    std::vector<Platform::Vector2Int>
    GetRepaintingTileCells(std::span<const Platform::Vector2Int> cells) const;

    // Each throws std::out_of_range naming the value for a style index outside the brush or a shape without a
    // name, and std::invalid_argument when the cell holds a piece of the same registry.
    void InstantiateTileByID(std::int32_t id, Platform::Vector2Int grid, TileBlockType type);
    void InstantiateWireByID(std::int32_t id, Platform::Vector2Int grid);
    void InstantiateClimbByID(std::int32_t id, Platform::Vector2Int grid, ClimbDirection direction);
    void RepaintTargetCells(std::span<const Platform::Vector2Int> cells);
    void ClearBlockInfoOnCell(Platform::Vector2Int cell);
    void ClearBlockInfoBySize(Platform::Vector2Int cell, Platform::Vector2Int size);
    void ClearBlockInfoByInteraction(Platform::Vector2Int cell, const InteractionLevelPlacement& placement);
    void ClearAllBlocks();
    static bool IsGridOnTilePlacementArea(TileType type, Platform::Vector2Int targetGrid,
                                          Platform::Vector2Int targetSize, Platform::Vector2Int start,
                                          Platform::Vector2Int range, Platform::Vector2Int direction);

    // --- level objects
    // A placement of the kind at the cell, registered; null for a kind without a placement. Throws
    // std::invalid_argument when the cell already holds one.
    InteractionLevelPlacement* CreateInteractionPlacement(InteractionType type, Platform::Vector2Int grid);
    // Applies the record to the placement (its cell and values).
    void SetPlacementData(InteractionLevelPlacement& placement, const AnyLevelSave& record);
    // Removes the object starting at the cell from every table; rails stay unless `removeRails`.
    bool ClearInteractionInfoOnCell(Platform::Vector2Int cell, bool removeRails);
    void ClearAllInteractions();
    std::vector<Platform::Vector2Int> TryGetInteractionsInfosOnArea(Platform::Vector2Int grid,
                                                                    Platform::Vector2Int size) const;
    // The record a new placement of the kind receives (the panel's last values).
    const AnyLevelSave* PreviewRecord(InteractionType type) const;
    // The same record for the property panel to edit in place; the panel's confirm then applies it.
    AnyLevelSave* PreviewRecord(InteractionType type);
    void SetPreviewRecord(const AnyLevelSave& record);

    // --- links
    // The object at the cell rides the rail under it. Throws std::invalid_argument when the cell holds no
    // object or no rail covers it.
    void SetRailConnection(Platform::Vector2Int grid, const InteractionLevelPlacement& rider,
                           RailObjectMode mode);
    // One link per ordered pair of placements: a second link of the same start and end is the first.
    void SetPathBlockerConnection(const InteractionLevelPlacement& start,
                                  const InteractionLevelPlacement& end);
    void SetTeleportAreaConnection(const InteractionLevelPlacement& start,
                                   const InteractionLevelPlacement& end);

    // A rail may be laid from start to end: none starts at start, it goes two cells in one of eight
    // directions, crosses no rail and ends on no object but a rail that nothing ends at yet.
    bool IsRailPlacementOnGridAvailable(Platform::Vector2Int start, Platform::Vector2Int end) const;
    // The chain cursor while a rail chain is dragged; none otherwise, and none where a rail starts already.
    std::optional<RailChainCursor> ChainCursor() const;
    // Turns the rider round on its rail (Normal and Reversed); nothing for an object riding no rail.
    void FlipRailObjectMode(const InteractionLevelPlacement& rider);

    // A teleport pair from a single placement at the cell: the entrance there and the exit `TeleportSpace`
    // cells of gap to its right, each clearing what it overlaps, linked. Refused with the range popup when
    // the pair's extent leaves the map and with the limit popup when two more objects exceed the limit.
    void CreateConnectionTeleport(Platform::Vector2Int cell);
    static constexpr int TeleportSpace = 1;
    // The game-mode change's reset, before the new mode is set: every checkpoint and every spawn point but
    // the permanent one go, and the permanent one takes the current mode's sub-points.
    void ClearSpawnPointsAndCheckPoints();

    // The trigger tool, on the selected receiver: a touch inside a trigger area links a selected windmill's
    // pending values to that area's trigger id (the panel's confirm applies them); elsewhere nothing.
    void HandleTriggerEditorControl(UserEditorInputMode mode, Platform::Vector3 position);
    // The clear-trigger button: a selected windmill's pending values lose their trigger.
    void ClearSelectedReceiverTrigger();
    // The anchor of the trigger area a selected windmill's pending values link to, for the link line.
    std::optional<Platform::Vector2Int> TriggerMarker() const;

    // The checkpoint line's points: each checkpoint's cell centre, in race order.
    std::vector<Platform::Vector3> CheckPointLine() const;

    // --- decorations
    // Throws std::out_of_range for a decoration id the theme lacks, std::invalid_argument for a taken cell.
    void CreateDecorationPlacement(std::int32_t id, Platform::Vector2Int grid, float angle);
    void ClearAllDecorations() { _registries.Decorations.clear(); }
    // The decoration tool: a tap on a free cell places the palette's decoration centred there, replacing
    // what it overlaps; a long press on a placed one selects it, a drag moves it.
    void SetDecorationID(std::int32_t id);
    std::int32_t DecorationID() const { return _decorationID; }
    float DecorationAngle() const { return _decorationAngle; }
    void HandleDecorationControl(UserEditorInputMode mode, Platform::Vector3 position);
    // Places a decoration of the id at the start cell with its overlapped decorations removed: refused with
    // the range popup unless both corners lie strictly inside the map, and with the limit popup at the
    // decoration limit. It takes the tool's current angle. False when refused.
    bool InstantiateDecorationById(std::int32_t id, Platform::Vector2Int start, Platform::Vector2Int size);
    bool SelectDecorationOnScreenPosition(Platform::Vector3 position);
    // The selected decoration turns 45 degrees clockwise; the next placed one takes its angle.
    void RotateSelectedDecoration();
    std::int32_t GetLimitDecorationCount() const
    {
        return _config.IntegerOrZero("level_editor_decoration_limit");
    }
    // The registry cell of the decoration selected last, while it stands there.
    std::optional<Platform::Vector2Int> SelectedDecoration() const;
    bool IsDecorationSelected() const { return _isDecorationSelected; }

    // --- modes
    UserLevelEditorMode EditorMode() const { return _editorMode; }
    UserEditorPlayMode PlayMode() const { return _playMode; }
    UserEditorGameMode GameMode() const { return _gameMode; }
    UserEditorCameraMode CameraMode() const { return _cameraMode; }
    std::int32_t ThemeID() const { return _themeID; }
    void SetEditorMode(UserLevelEditorMode mode);
    void SetGameMode(UserEditorGameMode mode);
    void SetCameraMode(UserEditorCameraMode mode);
    // Play-testing (Game) or editing (Editor): the Select tool either way; the runners take input or are
    // respawned held; the level's objects hear Running when play starts and RoundResult when editing resumes.
    void SetPlayMode(UserEditorPlayMode mode);
    void SetPlayTest(IEditorPlayTest* playTest) { _playTest = playTest; }
    // A respawn request respawns the play-test's runners.
    void OnEvent(const UserLevelEditorEvent& event) override;
    // The permanent spawn point, or null.
    InteractionLevelPlacement* SpawnPoint() const;

    // --- pointer input and camera
    // One editing frame: the zoom blend advances, then the frame's pointer input reaches the camera and the
    // current tool. Nothing happens while play-testing.
    void Update(float deltaTime, const PointerFrame& frame);
    void Update(float deltaTime) { Update(deltaTime, PointerFrame::FromInput()); }
    void HandleCameraControl(UserEditorInputMode mode, Platform::Vector3 position);
    // The map limit as a wire box of 2w x 2h world units around the origin, on the current engine's shapes.
    void DrawMapLimitRange() const;
    void HandleInputControl(UserEditorInputMode mode, Platform::Vector3 position);
    Platform::Vector2Int GetGridOnScreenPosition(Platform::Vector3 screen,
                                                 Platform::Vector2Int size = {1, 1}) const;
    EditorCamera& Camera() { return _camera; }
    const EditorCamera& Camera() const { return _camera; }
    const EditorPointerInput& PointerInput() const { return _pointerInput; }
    bool IsGridHelperVisible() const { return _gridHelperVisible; }
    bool IsDragging() const { return _isDragging; }
    void SetInteractionType(InteractionType type) { _interactionType = type; }
    InteractionType InteractionKind() const { return _interactionType; }
    // Where a tap would place the chosen kind while the object tool hovers over the level (its anchor for
    // the kind's footprint); nothing in the other tools, while a press or drag is on, or over an object.
    std::optional<Platform::Vector2Int> GhostCell() const { return _ghostCell; }
    // The object under the pointer while hovering in the object tool, or null.
    const InteractionLevelPlacement* CursorPlacement() const { return _cursorPlacement; }

    // --- tools
    void HandleTileControl(UserEditorInputMode mode, Platform::Vector3 position);
    void HandleEraserControl(UserEditorInputMode mode, Platform::Vector3 position);
    void HandleInteractionControl(UserEditorInputMode mode, Platform::Vector3 position);
    // Clears the blocks, then the objects (rails included), then the decorations of the dragged rectangle.
    void ConfirmEraser(Platform::Vector2Int start, Platform::Vector2Int end);
    // A row (or grid) of objects one footprint apart from a towards b; false when refused.
    bool CreateInteractionPlacements(InteractionType type, Platform::Vector2Int a, Platform::Vector2Int b,
                                     Platform::Vector2Int size);
    // One object stretched over the rectangle from start to end; false when refused.
    bool CreateAreaInteraction(InteractionType type, Platform::Vector2Int start, Platform::Vector2Int end);
    // Removes the objects overlapping the rectangle; a rail's rider anchored elsewhere than `cell` stays.
    void ClearInteractionInfosBySize(Platform::Vector2Int cell, Platform::Vector2Int size, bool removeRails);
    void ClearDecorationBySize(Platform::Vector2Int cell, Platform::Vector2Int size);
    // True when the rectangle holds the anchor of a spawn point, goal area or rail.
    bool IsPermanentObjectOverlapped(Platform::Vector2Int cell, Platform::Vector2Int size) const;
    // The cell when nothing is anchored there, else the first cell on the rings of radius 3 to 15 around it
    // where the size's rectangle overlaps nothing; the cell itself when none is free.
    Platform::Vector2Int GetAvailableInteractionCell(Platform::Vector2Int cell,
                                                     Platform::Vector2Int size) const;

    // --- selection, moving, rotating and duplicating
    static constexpr float MaxGestureCaptureDuration = 0.4f;
    void HandleSelectControl(UserEditorInputMode mode, Platform::Vector3 position);
    // Selects the object under the screen point; false when there is none.
    bool SelectInteractionOnScreenPosition(Platform::Vector3 position);
    void SelectInteraction(InteractionLevelPlacement& placement);
    void UnselectInteraction();
    InteractionLevelPlacement* SelectedInteraction() const { return _selected; }
    bool IsPendingPlacement() const { return _pendingPlacement; }
    // Moves the placement to the cell at release: refused (and left where it was) outside the map limit, with
    // the range popup, or onto a permanent object; dropped on an object of its own linking kind it links to
    // it instead; otherwise the objects and blocks under its new footprint go and it is re-keyed there.
    bool ReplaceTargetGrid(Platform::Vector2Int target, InteractionLevelPlacement& placement);
    // One press of rotate: the selection turns at once; a pending placement is placed turned.
    void RotateSelect();
    // Places the pending single placement (once: it then becomes the selection), or applies the kind's
    // preview record to the selection.
    void ConfirmInteractionPlacement();
    // A selected checkpoint gets a copy one cell to its right, next after it in race order.
    void DuplicateInteraction();

    // --- moving-platform paths
    // The path tool (entered with SetEditorMode(Path), which lays out the moving platform preview record's
    // path, or its own cell for a record without one): a touch selects the node on the cell or offers a new
    // one; the node panel's buttons answer.
    void HandlePathEditorControl(UserEditorInputMode mode, Platform::Vector3 position);
    void ConfirmSelectNode() { _pathEditor.Confirm(); }
    void CancelSelectNode() { _pathEditor.Cancel(); }
    void DeleteSelectNode() { _pathEditor.Delete(); }
    void MoveSelectNode() { _pathEditor.Move(); }
    // Back to the object tool; the nodes' cells in order become the moving platform preview record's path
    // when a moving platform is the chosen kind (the panel's confirm then applies it).
    void ExitPathMode();
    const PathNodeEditor& PathNodes() const { return _pathEditor; }

    // --- undo, redo and the save mark
    // Each tool's edit is recorded; undo brings the cells it changed back to what they held before it (an
    // erase's decorations aside), redo to what they held after it. Nothing happens when the list is empty.
    void Undo();
    void Redo();
    // True while the level differs from its last save by an edit.
    bool IsRequireSave() const { return _history.IsRequireSave(); }
    // Marks the level as it stands as saved; only after a save that wrote, uploaded and registered it.
    void SaveRecord() { _history.SaveRecord(); }
    const EditorHistory& History() const { return _history; }

    // --- load and snapshot
    // Rebuilds the level from a record: throws (std::out_of_range for a mode outside the editor's tables, an
    // index or enum value outside its range; std::invalid_argument for a required list absent, two records on
    // one cell, a link whose cell holds no object) naming the record; what was built before stays.
    void LoadLevelFromData(const UserLevelData& level);
    // A new level: the configured theme's record, the floor row, the spawn point and, in time attack, the
    // goal area. Throws std::runtime_error when "level_editor_theme_id" is not set.
    UserLevelData NewLevelRecord() const;
    // The theme id the level at the path is edited in: the configured one ("level_editor_theme_id", which
    // must be set even when the file exists), or the file's own. Throws std::runtime_error without the
    // configured id, and the level reader's errors for a file that does not read.
    std::int32_t ThemeIdForLevel(const std::filesystem::path& file) const;
    // Loads the level file at the path, or starts a new level when there is none; the HUD's waiting popup
    // stands while it runs and is hidden in every outcome. Throws std::runtime_error "Level data is null"
    // for a file of another record, and the load's refusals.
    void LoadLevel(const std::filesystem::path& file);
    void InitializeLevel();
    // Starts a new level in the configured theme id: the floor row, the spawn point and, in time attack, the
    // goal area, in the Select tool. Throws std::runtime_error when "level_editor_theme_id" is not set.
    void StartNewLevel();
    void ResetLevel();
    Platform::Vector2Int GetMapCenter() const;
    UserLevelData GetUserLevelDataSaved(Platform::Vector2Int centre) const;

private:
    struct LoadContext;

    std::optional<std::int32_t>
    MatchTileStyle(TileBlockType type, Platform::Vector2Int cell,
                   const std::set<Platform::Vector2Int, CellOrder>& occupied) const;
    std::optional<std::int32_t>
    MatchWireStyle(Platform::Vector2Int cell,
                   const std::set<Platform::Vector2Int, CellOrder>& occupied) const;
    std::optional<std::int32_t>
    MatchClimbStyle(ClimbDirection direction, Platform::Vector2Int cell,
                    const std::set<Platform::Vector2Int, CellOrder>& occupied) const;
    void InstantiateTilesByPatterns(TileBlockType type, std::span<const Platform::Vector2Int> cells,
                                    const std::set<Platform::Vector2Int, CellOrder>& occupied);
    void ClearInteractionInfosByTiles(TileType type, Platform::Vector2Int start, Platform::Vector2Int range,
                                      Platform::Vector2Int direction);
    void ApplyRecordToPlacement(InteractionLevelPlacement& placement, const AnyLevelSave& record);
    template <class Record> void LoadInteractionList(const UserLevelData& level);
    void LoadLinks(const UserLevelData& level);
    void CheckTheme() const;
    // One step of a rail chain drag reaching the cell: a rail from the chain's start when one may go there,
    // the chain then going on from its end.
    void ChainRail(Platform::Vector2Int cell);
    // Places the chosen kind at a rail's centre as the rail's rider; no test, nothing cleared.
    void PlaceRailRider(Platform::Vector2Int centre);
    // The rider rides the rail whose centre is the cell, in the Normal direction; none else.
    void AttachToRailCentredOn(Platform::Vector2Int centre, const InteractionLevelPlacement& rider);
    // The path tool's nodes from the moving platform preview record.
    void LayOutPreviewPath();
    // The rider of a moved rail goes to the rail's new centre, keeping its direction.
    void MoveRiderWithRail(InteractionLevelPlacement& rider, const InteractionLevelPlacement& rail);
    // Removes the placement anchored at the cell from every table, whatever its kind.
    void RemovePlacementEntry(Platform::Vector2Int cell);

    // The recordings of the tools' edits, each made before the edit changes anything.
    EditRecording RecordDecorationPlacement(std::int32_t id, Platform::Vector2Int start,
                                            Platform::Vector2Int size);
    EditRecording RecordDecorationReplace(std::int32_t id, Platform::Vector2Int from, Platform::Vector2Int to,
                                          Platform::Vector2Int size);
    void ReplaceDecorationOnTargetGrid(Platform::Vector2Int cell);
    // The first decoration covering the cell, by its registry cell.
    std::optional<Platform::Vector2Int> TryGetDecorationOnGrid(Platform::Vector2Int cell) const;
    EditRecording RecordBlockPlacement(TileType type, Platform::Vector2Int start, Platform::Vector2Int end);
    EditRecording RecordEraseArea(Platform::Vector2Int start, Platform::Vector2Int end);
    EditRecording RecordInteractionPlacement(const AnyLevelSave& record, Platform::Vector2Int start,
                                             Platform::Vector2Int end, Platform::Vector2Int size);
    EditRecording RecordInteractionReplace(const AnyLevelSave& record, Platform::Vector2Int from,
                                           Platform::Vector2Int to, Platform::Vector2Int size);
    // Brings the cells and lists of the changes to one of their sides. A link or rider whose placement is
    // not there any more is skipped with a warning.
    void ApplyLevelChanges(const EditorLevelChanges& changes, HistoryDirection direction);

    EditorConfig _config;
    Settings _settings;
    IUserLevelEditorUI* _ui;
    EditorGrid _grid;
    EditorRegistries _registries;
    std::shared_ptr<const UserThemeData> _theme;
    std::map<InteractionType, AnyLevelSave> _previewRecords;
    TileType _tileType = TileType::Block;
    UserLevelEditorMode _editorMode = UserLevelEditorMode::Select;
    UserEditorPlayMode _playMode = UserEditorPlayMode::Editor;
    UserEditorGameMode _gameMode = UserEditorGameMode::TimeAttack;
    UserEditorCameraMode _cameraMode = UserEditorCameraMode::Share;
    UserLevelDataFlag _flagData = UserLevelDataFlag::None;
    std::int32_t _themeID = 0;
    EditorCamera _camera;
    EditorPointerInput _pointerInput{_camera};
    bool _gridHelperVisible = false;
    bool _isDragging = false;
    bool _isDragPlacementMode = false;
    Platform::Vector2Int _startGrid{0, 0};
    Platform::Vector2Int _endGrid{0, 0};
    Platform::Vector3 _prevPos;
    bool _isCameraDragging = false;
    InteractionType _interactionType = InteractionType::BoxObstacle;
    const InteractionLevelPlacement* _cursorPlacement = nullptr;
    std::optional<Platform::Vector2Int> _ghostCell;
    float _frameTime = 0.0f;
    bool _isGestureCaptureOn = false;
    float _gestureCaptureDuration = 0.0f;
    Platform::Vector2Int _interactionDragStart{0, 0};
    InteractionLevelPlacement* _captureTarget = nullptr;
    bool _isReplacementMode = false;
    InteractionLevelPlacement* _replaceTarget = nullptr;
    InteractionLevelPlacement* _selected = nullptr;
    bool _pendingPlacement = false;
    float _interactionAngle = 0.0f;
    IEditorPlayTest* _playTest = nullptr;
    EditorHistory _history;
    PathNodeEditor _pathEditor;
    std::int32_t _decorationID = 0;
    float _decorationAngle = 0.0f;
    std::optional<Platform::Vector2Int> _selectedDecoration;
    bool _isDecorationSelected = false;
    Platform::Vector2Int _decorationDragStart{0, 0};
    std::optional<Platform::Vector2Int> _decorationReplacement;

    // The press, drag and release of the tile and eraser tools over cells: true at the release of a drag
    // that began with a press, the dragged cells then from _startGrid to _endGrid.
    bool TrackCellDrag(UserEditorInputMode mode, Platform::Vector2Int cell);
    void HandleInteractionTouchOn(Platform::Vector2Int cell, Platform::Vector3 position);
    void HandleInteractionDrag(Platform::Vector2Int cell, Platform::Vector3 position);
    void HandleInteractionTouchOff(Platform::Vector2Int cell);
};

} // namespace Vantrel::Engine::UserLevelEditor
