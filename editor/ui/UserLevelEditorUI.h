#pragma once

#include "editor/IUserLevelEditorUI.h"
#include "editor/UserLevelEditorController.h"
#include "editor/kinds/AnyLevelSave.h"
#include "editor/paths/PathEditorMode.h"
#include "editor/ui/EditorCounterTexts.h"
#include "editor/ui/EditorHudPanel.h"
#include "editor/ui/EditorObjectPalette.h"
#include "editor/ui/EditorPanelSwitch.h"
#include "editor/ui/InteractionDetailPanel.h"
#include "editor/ui/LevelEditorObjectFlag.h"
#include "editor/ui/PendingHudChoice.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

class ObjectSelectButtonSlot;

// The editor's HUD over the level editor scene: the tool buttons, the block and object palettes, the game
// mode selector, the counters against their limits, the selection panel beside the selected cells, the
// path-node panel, the editor's popups and the property panel. It holds no level data: every press becomes
// one call on the editor controller, and the controller reports back through IUserLevelEditorUI what the HUD
// shows. At most one palette or selector is open, and the counters hide while one is.
class UserLevelEditorUI final : public Platform::Cloneable<UserLevelEditorUI>, public IUserLevelEditorUI
{
public:
    static constexpr std::int32_t ObjectCountPerPage = EditorObjectPalette::ObjectCountPerPage;

    UserLevelEditorUI() = default;
    UserLevelEditorUI(const UserLevelEditorUI& other);

    // The controller the HUD speaks to; when none is given, the scene's editor controller is taken at start.
    void SetController(UserLevelEditorController* controller) { _controller = controller; }
    UserLevelEditorController* Controller() const { return _controller; }
    InteractionDetailPanel* DetailPanel() const { return _interactionDetailPanel.Get(); }

    // --- reported by the controller
    void SetBlockCount(std::int32_t current, std::int32_t max) override;
    void SetInteractionCount(std::int32_t current, std::int32_t max) override;
    void SetDecorationCount(std::int32_t current, std::int32_t max);
    void ShowPopupRangeLimit() override;
    void ShowPopupWarningLimit() override;
    void SetWaitingPopupVisible(bool visible) override;
    void OnSetThemeID(std::int32_t themeId) override;
    void SetObjectSlotData(std::span<const ObjectSlotData> slots) override;
    void SetDecorationSlotData(std::span<const DecorationSlotData> slots) override;
    void OnSetEditorMode(UserLevelEditorMode mode) override;
    void OnSetPlayMode(UserEditorPlayMode mode) override;
    void OnSetGameMode(UserEditorGameMode mode) override;
    void OnSetCameraMode(UserEditorCameraMode mode) override;
    bool IsPointerOverHud(Platform::Vector3 screenPosition) const override;
    // The selected rectangle in world units: the selection panel shows over it and follows it every frame.
    void SetSelectPanel(const Platform::Rect& rect);
    void SetSelectPanelVisibility(bool visible);
    bool GetSelectPanelActive() const;
    void SetRotationEnabled(bool enabled);
    // Passed on unchanged to the property panel: the controller's own record (null for none) and the length
    // correction of a refused step.
    void SetTargetLevelSave(AnyLevelSave* levelSave, std::int32_t cancelLength);
    // The selected path node's cells in world units.
    void SetNodePanel(const Platform::Rect& rect);
    void SetModePanelVisibility(bool visible);
    void SetPathEditorMode(PathEditorMode mode);

    // --- the HUD's buttons
    void OnSelectClicked();
    void OnEraserClicked();
    void OnResetClicked();
    void OnUndoClicked();
    void OnRedoClicked();
    void OnPlayClicked();
    void OnInGameEditorClicked();
    void OnClickBlocks() { PanelVisibility(EditorHudPanel::Blocks); }
    void OnClickObjects() { PanelVisibility(EditorHudPanel::Objects); }
    void OnClickGameMode() { PanelVisibility(EditorHudPanel::GameMode); }
    void OnObjectPrevClicked();
    void OnObjectNextClicked();
    // A mode button: another mode than the level's asks for confirmation; the level's own does nothing.
    void ChangeGameMode(UserEditorGameMode mode);
    // The confirmation: the spawn points and checkpoints are reset, then the mode is set and the runners
    // respawned; the selector closes.
    void OnClickGameModeChange();
    void OnConfirmSelectClicked();
    void OnCancelSelectClicked();
    void OnRotateSelectClicked();
    void OnConfirmNodeClicked();
    void OnCancelNodeClicked();
    void OnMoveNodeClicked();
    void OnDeleteNodeClicked();
    void OnExitPathModeClicked();
    void OnExitTriggerModeClicked();

    // --- the palette slots and the property panel
    void OnTileSlotClicked(TileType type);
    void OnObjectSlotClicked(InteractionType type);
    void OnPathModeClicked();
    void OnTriggerModeClicked();
    void OnClearTriggerClicked();
    void OnDuplicateClicked();
    void ConfirmInteractionPlacement();

    const EditorObjectPalette& ObjectPalette() const { return *_objectPalette; }
    bool IsPanelOpen(EditorHudPanel panel) const { return _panels.IsOpen(panel); }
    UserEditorGameMode ShownGameMode() const { return _gameMode; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using ButtonRef = Platform::Ref<Platform::Button>;
    using ObjectRef = Platform::Ref<Platform::GameObject>;

    void Bind(const ButtonRef& button, std::function<void()> handler);
    void PanelVisibility(EditorHudPanel panel);
    void ShowPanels();
    Platform::GameObject* PanelObject(EditorHudPanel panel) const;
    void ShowObjectPage();
    EditorPaletteFilter::ObjectFlags ObjectFlags() const;
    // The panel's rectangle over the two world corners, through the editor camera.
    void PlaceOver(Platform::RectTransform& panel, Platform::Vector3 start, Platform::Vector3 end) const;
    void UpdateControlPanel();
    static void SetShown(const ObjectRef& object, bool shown);

    // Play and edit roots
    ObjectRef _editorPanel;
    VANTREL_FIELD(UserLevelEditorUI, _editorPanel);
    ObjectRef _inGamePanel;
    VANTREL_FIELD(UserLevelEditorUI, _inGamePanel);
    ButtonRef _btnInGameEditor;
    VANTREL_FIELD(UserLevelEditorUI, _btnInGameEditor);
    // Tool buttons
    ButtonRef _btnSelect;
    VANTREL_FIELD(UserLevelEditorUI, _btnSelect);
    ButtonRef _btnEraser;
    VANTREL_FIELD(UserLevelEditorUI, _btnEraser);
    ButtonRef _btnReset;
    VANTREL_FIELD(UserLevelEditorUI, _btnReset);
    ButtonRef _btnUndo;
    VANTREL_FIELD(UserLevelEditorUI, _btnUndo);
    ButtonRef _btnRedo;
    VANTREL_FIELD(UserLevelEditorUI, _btnRedo);
    ButtonRef _btnPlay;
    VANTREL_FIELD(UserLevelEditorUI, _btnPlay);
    // Block palette
    ButtonRef _blocksBtn;
    VANTREL_FIELD(UserLevelEditorUI, _blocksBtn);
    ButtonRef _blocksCloseBtn;
    VANTREL_FIELD(UserLevelEditorUI, _blocksCloseBtn);
    ObjectRef _blocksPanel;
    VANTREL_FIELD(UserLevelEditorUI, _blocksPanel);
    // Object palette
    ButtonRef _objectsBtn;
    VANTREL_FIELD(UserLevelEditorUI, _objectsBtn);
    ButtonRef _objectsCloseBtn;
    VANTREL_FIELD(UserLevelEditorUI, _objectsCloseBtn);
    ObjectRef _objectsPanel;
    VANTREL_FIELD(UserLevelEditorUI, _objectsPanel);
    std::string _objectSlotReference;
    VANTREL_FIELD(UserLevelEditorUI, _objectSlotReference);
    Platform::Ref<Platform::Transform> _objectSlotPanel;
    VANTREL_FIELD(UserLevelEditorUI, _objectSlotPanel);
    ButtonRef _btnObjectPrev;
    VANTREL_FIELD(UserLevelEditorUI, _btnObjectPrev);
    ButtonRef _btnObjectNext;
    VANTREL_FIELD(UserLevelEditorUI, _btnObjectNext);
    // The authored flags of the object palette: entry i of the types has flag i.
    std::vector<InteractionType> _flaggedObjectTypes;
    VANTREL_FIELD(UserLevelEditorUI, _flaggedObjectTypes);
    std::vector<LevelEditorObjectFlag> _objectTypeFlags;
    VANTREL_FIELD(UserLevelEditorUI, _objectTypeFlags);
    // Game mode
    ButtonRef _gameModeBtn;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeBtn);
    ObjectRef _gameModePanel;
    VANTREL_FIELD(UserLevelEditorUI, _gameModePanel);
    ObjectRef _gameModeChangePopup;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeChangePopup);
    ButtonRef _gameModeChangeBtn;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeChangeBtn);
    ButtonRef _gameModeChangeCloseBtn;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeChangeCloseBtn);
    ButtonRef _gameModeBattleRoyaleBtn;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeBattleRoyaleBtn);
    ButtonRef _gameModeTimeAttackBtn;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeTimeAttackBtn);
    ButtonRef _gameModeFallingSkiesBtn;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeFallingSkiesBtn);
    ObjectRef _gameModeBattleRoyaleOutline;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeBattleRoyaleOutline);
    ObjectRef _gameModeTimeAttackOutline;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeTimeAttackOutline);
    ObjectRef _gameModeFallingSkiesOutline;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeFallingSkiesOutline);
    Platform::Ref<Platform::Text> _gameModeText;
    VANTREL_FIELD(UserLevelEditorUI, _gameModeText);
    // Selection
    Platform::Ref<Platform::RectTransform> _selectPanel;
    VANTREL_FIELD(UserLevelEditorUI, _selectPanel);
    ButtonRef _btnConfirmSelect;
    VANTREL_FIELD(UserLevelEditorUI, _btnConfirmSelect);
    ButtonRef _btnCancelSelect;
    VANTREL_FIELD(UserLevelEditorUI, _btnCancelSelect);
    ButtonRef _btnRotateSelect;
    VANTREL_FIELD(UserLevelEditorUI, _btnRotateSelect);
    Platform::Ref<InteractionDetailPanel> _interactionDetailPanel;
    VANTREL_FIELD(UserLevelEditorUI, _interactionDetailPanel);
    Platform::Ref<Platform::Transform> _controlPanelUp;
    VANTREL_FIELD(UserLevelEditorUI, _controlPanelUp);
    Platform::Ref<Platform::Transform> _controlPanelDown;
    VANTREL_FIELD(UserLevelEditorUI, _controlPanelDown);
    Platform::Ref<Platform::Transform> _controlPanelLeft;
    VANTREL_FIELD(UserLevelEditorUI, _controlPanelLeft);
    Platform::Ref<Platform::Transform> _controlPanelRight;
    VANTREL_FIELD(UserLevelEditorUI, _controlPanelRight);
    // Path and trigger modes
    ObjectRef _pathModePanel;
    VANTREL_FIELD(UserLevelEditorUI, _pathModePanel);
    Platform::Ref<Platform::RectTransform> _nodePanel;
    VANTREL_FIELD(UserLevelEditorUI, _nodePanel);
    ButtonRef _btnConfirmNode;
    VANTREL_FIELD(UserLevelEditorUI, _btnConfirmNode);
    ButtonRef _btnCancelNode;
    VANTREL_FIELD(UserLevelEditorUI, _btnCancelNode);
    ButtonRef _btnMoveNode;
    VANTREL_FIELD(UserLevelEditorUI, _btnMoveNode);
    ButtonRef _btnDeleteNode;
    VANTREL_FIELD(UserLevelEditorUI, _btnDeleteNode);
    ButtonRef _btnExitPathMode;
    VANTREL_FIELD(UserLevelEditorUI, _btnExitPathMode);
    ObjectRef _triggerModePanel;
    VANTREL_FIELD(UserLevelEditorUI, _triggerModePanel);
    ButtonRef _btnExitTriggerMode;
    VANTREL_FIELD(UserLevelEditorUI, _btnExitTriggerMode);
    // Limits and popups
    ObjectRef _limitPanel;
    VANTREL_FIELD(UserLevelEditorUI, _limitPanel);
    Platform::Ref<Platform::Text> _limitBlockText;
    VANTREL_FIELD(UserLevelEditorUI, _limitBlockText);
    Platform::Ref<Platform::Text> _limitInteractionText;
    VANTREL_FIELD(UserLevelEditorUI, _limitInteractionText);
    Platform::Ref<Platform::Text> _limitDecorationText;
    VANTREL_FIELD(UserLevelEditorUI, _limitDecorationText);
    ObjectRef _limitWarningPopup;
    VANTREL_FIELD(UserLevelEditorUI, _limitWarningPopup);
    ButtonRef _limitWarningCloseBtn;
    VANTREL_FIELD(UserLevelEditorUI, _limitWarningCloseBtn);
    ObjectRef _limitRangePopup;
    VANTREL_FIELD(UserLevelEditorUI, _limitRangePopup);
    ButtonRef _limitRangeCloseBtn;
    VANTREL_FIELD(UserLevelEditorUI, _limitRangeCloseBtn);
    ObjectRef _popUpWaiting;
    VANTREL_FIELD(UserLevelEditorUI, _popUpWaiting);

    UserLevelEditorController* _controller = nullptr;
    std::unique_ptr<EditorCounterTexts> _texts;
    EditorPanelSwitch _panels;
    std::unique_ptr<EditorObjectPalette> _objectPalette;
    std::vector<ObjectSelectButtonSlot*> _objectSlots;
    UserEditorGameMode _gameMode = UserEditorGameMode::TimeAttack;
    PendingHudChoice<UserEditorGameMode> _pendingGameMode;
    bool _isControlPanelEnabled = false;
    Platform::Vector3 _selectedGridStart;
    Platform::Vector3 _selectedGridEnd;
    Platform::Vector3 _selectedNodeGridStart;
    Platform::Vector3 _selectedNodeGridEnd;
    bool _nodePanelPlaced = false;
    std::vector<std::pair<Platform::Button*, Platform::UIEvent<>::ListenerId>> _listeners;
};

} // namespace Vantrel::Engine::UserLevelEditor
