/*
 * Runs the level editor's HUD: button presses become calls on the controller, and the OnSet and
 * Set methods show the state handed to the HUD. Awake builds the object palette, binds the buttons
 * and creates the slots; Start then finds a controller if none is set and prepares the counter
 * texts. Open panels are tracked in _panels and the palette page in _objectPalette, and ShowPanels
 * and ShowObjectPage carry them to the screen. The selection and node panels are kept as world
 * corners, which PlaceOver projects onto the HUD again as frames pass.
 */
#include "editor/ui/UserLevelEditorUI.h"

#include "data/localization/LocalizationManager.h"
#include "editor/UserLevelEditorBehaviour.h"
#include "editor/ui/EditorModePanels.h"
#include "editor/ui/NodePanelState.h"
#include "editor/ui/ObjectSelectButtonSlot.h"
#include "editor/ui/SelectionPanelSides.h"
#include "match/core/editor/UserLevelEditorEvent.h"
#include "platform/engine/Object.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace Vantrel::Engine::UserLevelEditor
{

// Copies the references and the two flag lists. Listeners, palette, slots and the waiting game
// mode are not taken over; the copy's own Awake builds the first three. A new reference field has
// to be added to this list too, or a clone starts without it.
UserLevelEditorUI::UserLevelEditorUI(const UserLevelEditorUI& other)
    : Cloneable(other), _editorPanel(other._editorPanel), _inGamePanel(other._inGamePanel),
      _btnInGameEditor(other._btnInGameEditor), _btnSelect(other._btnSelect), _btnEraser(other._btnEraser),
      _btnReset(other._btnReset), _btnUndo(other._btnUndo), _btnRedo(other._btnRedo),
      _btnPlay(other._btnPlay), _blocksBtn(other._blocksBtn), _blocksCloseBtn(other._blocksCloseBtn),
      _blocksPanel(other._blocksPanel), _objectsBtn(other._objectsBtn),
      _objectsCloseBtn(other._objectsCloseBtn), _objectsPanel(other._objectsPanel),
      _objectSlotReference(other._objectSlotReference), _objectSlotPanel(other._objectSlotPanel),
      _btnObjectPrev(other._btnObjectPrev), _btnObjectNext(other._btnObjectNext),
      _flaggedObjectTypes(other._flaggedObjectTypes), _objectTypeFlags(other._objectTypeFlags),
      _gameModeBtn(other._gameModeBtn), _gameModePanel(other._gameModePanel),
      _gameModeChangePopup(other._gameModeChangePopup), _gameModeChangeBtn(other._gameModeChangeBtn),
      _gameModeChangeCloseBtn(other._gameModeChangeCloseBtn),
      _gameModeBattleRoyaleBtn(other._gameModeBattleRoyaleBtn),
      _gameModeTimeAttackBtn(other._gameModeTimeAttackBtn),
      _gameModeFallingSkiesBtn(other._gameModeFallingSkiesBtn),
      _gameModeBattleRoyaleOutline(other._gameModeBattleRoyaleOutline),
      _gameModeTimeAttackOutline(other._gameModeTimeAttackOutline),
      _gameModeFallingSkiesOutline(other._gameModeFallingSkiesOutline), _gameModeText(other._gameModeText),
      _selectPanel(other._selectPanel), _btnConfirmSelect(other._btnConfirmSelect),
      _btnCancelSelect(other._btnCancelSelect), _btnRotateSelect(other._btnRotateSelect),
      _interactionDetailPanel(other._interactionDetailPanel), _controlPanelUp(other._controlPanelUp),
      _controlPanelDown(other._controlPanelDown), _controlPanelLeft(other._controlPanelLeft),
      _controlPanelRight(other._controlPanelRight), _pathModePanel(other._pathModePanel),
      _nodePanel(other._nodePanel), _btnConfirmNode(other._btnConfirmNode),
      _btnCancelNode(other._btnCancelNode), _btnMoveNode(other._btnMoveNode),
      _btnDeleteNode(other._btnDeleteNode), _btnExitPathMode(other._btnExitPathMode),
      _triggerModePanel(other._triggerModePanel), _btnExitTriggerMode(other._btnExitTriggerMode),
      _limitPanel(other._limitPanel), _limitBlockText(other._limitBlockText),
      _limitInteractionText(other._limitInteractionText), _limitDecorationText(other._limitDecorationText),
      _limitWarningPopup(other._limitWarningPopup), _limitWarningCloseBtn(other._limitWarningCloseBtn),
      _limitRangePopup(other._limitRangePopup), _limitRangeCloseBtn(other._limitRangeCloseBtn),
      _popUpWaiting(other._popUpWaiting)
{
}

// Remembers the button with its listener id, which OnDestroy needs to remove the handler. An empty
// reference is skipped, so a HUD without that button still wakes up.
void UserLevelEditorUI::Bind(const ButtonRef& button, std::function<void()> handler)
{
    if (Platform::Button* target = button.Get())
    {
        _listeners.emplace_back(target, target->OnClick().AddListener(std::move(handler)));
    }
}

void UserLevelEditorUI::Awake()
{
    // Has to come before ShowObjectPage below, which uses the palette without a null check.
    // SetObjectSlotData, OnSetGameMode and the page buttons rely on it in the same way.
    _objectPalette = std::make_unique<EditorObjectPalette>(ObjectFlags());
    Bind(_btnSelect, [this] { OnSelectClicked(); });
    Bind(_btnEraser, [this] { OnEraserClicked(); });
    Bind(_btnReset, [this] { OnResetClicked(); });
    Bind(_btnUndo, [this] { OnUndoClicked(); });
    Bind(_btnRedo, [this] { OnRedoClicked(); });
    Bind(_btnPlay, [this] { OnPlayClicked(); });
    Bind(_btnInGameEditor, [this] { OnInGameEditorClicked(); });
    Bind(_blocksBtn, [this] { OnClickBlocks(); });
    Bind(_blocksCloseBtn, [this] { OnClickBlocks(); });
    Bind(_objectsBtn, [this] { OnClickObjects(); });
    Bind(_objectsCloseBtn, [this] { OnClickObjects(); });
    Bind(_btnObjectPrev, [this] { OnObjectPrevClicked(); });
    Bind(_btnObjectNext, [this] { OnObjectNextClicked(); });
    Bind(_gameModeBtn, [this] { OnClickGameMode(); });
    Bind(_gameModeBattleRoyaleBtn, [this] { ChangeGameMode(UserEditorGameMode::BattleRoyale); });
    Bind(_gameModeTimeAttackBtn, [this] { ChangeGameMode(UserEditorGameMode::TimeAttack); });
    Bind(_gameModeFallingSkiesBtn, [this] { ChangeGameMode(UserEditorGameMode::FallingSkies); });
    Bind(_gameModeChangeBtn, [this] { OnClickGameModeChange(); });
    // Leaves _pendingGameMode as it is: the popup opens again through ChangeGameMode, after Pick
    // has stored a new choice.
    Bind(_gameModeChangeCloseBtn, [this] { SetShown(_gameModeChangePopup, false); });
    Bind(_btnConfirmSelect, [this] { OnConfirmSelectClicked(); });
    Bind(_btnCancelSelect, [this] { OnCancelSelectClicked(); });
    Bind(_btnRotateSelect, [this] { OnRotateSelectClicked(); });
    Bind(_btnConfirmNode, [this] { OnConfirmNodeClicked(); });
    Bind(_btnCancelNode, [this] { OnCancelNodeClicked(); });
    Bind(_btnMoveNode, [this] { OnMoveNodeClicked(); });
    Bind(_btnDeleteNode, [this] { OnDeleteNodeClicked(); });
    Bind(_btnExitPathMode, [this] { OnExitPathModeClicked(); });
    Bind(_btnExitTriggerMode, [this] { OnExitTriggerModeClicked(); });
    Bind(_limitWarningCloseBtn, [this] { SetShown(_limitWarningPopup, false); });
    Bind(_limitRangeCloseBtn, [this] { SetShown(_limitRangePopup, false); });

    // Six slots of one page, under their panel, from the slot template.
    if (!_objectSlotReference.empty())
    {
        for (std::int32_t i = 0; i < ObjectCountPerPage; ++i)
        {
            Platform::GameObject* copy =
                Platform::PrefabRegistry::Instantiate(_objectSlotReference, _objectSlotPanel.Get());
            if (copy == nullptr)
            {
                // One failed copy ends the loop; the palette page then works with the slots made
                // so far.
                break;
            }
            if (auto* slot = copy->GetComponent<ObjectSelectButtonSlot>())
            {
                // The slot does not search its parents for the HUD, so without this call its
                // presses would go nowhere.
                slot->SetParent(this);
                // The position in this list is the slot number ShowObjectPage asks the palette
                // for, so the order of creation is the order on the page.
                _objectSlots.push_back(slot);
            }
        }
    }
    // No entries have been set yet; this first pass brings the fresh slots and the page buttons in
    // line with the new palette.
    ShowObjectPage();
    ShowPanels();
}

void UserLevelEditorUI::Start()
{
    // A controller that was set before Start is kept; the scene is searched only when there is
    // none.
    if (_controller == nullptr)
    {
        if (auto* scene = Platform::Object::FindObjectOfType<UserLevelEditorBehaviour>())
        {
            // Can leave the pointer null if the behaviour has no controller, which is why the
            // button handlers test it again.
            _controller = scene->Controller();
        }
    }
    if (Data::LocalizationManager::HasInstance())
    {
        // The count setters do nothing until this exists, so counts sent before Start are not
        // shown, and without a localization manager the counters keep the text they had.
        _texts = std::make_unique<EditorCounterTexts>(Data::LocalizationManager::Instance());
    }
    if (Platform::RectTransform* panel = _selectPanel.Get())
    {
        panel->gameObject().SetActive(false);
    }
}

void UserLevelEditorUI::OnDestroy()
{
    // Uses the recorded pairs rather than the button fields, so exactly what Bind added is
    // removed.
    for (const auto& [button, listener] : _listeners)
    {
        button->OnClick().RemoveListener(listener);
    }
    _listeners.clear();
}

// An empty reference is ignored, so callers can show or hide optional parts without testing them
// first.
void UserLevelEditorUI::SetShown(const ObjectRef& object, bool shown)
{
    if (Platform::GameObject* target = object.Get())
    {
        target->SetActive(shown);
    }
}

// Joins two parallel lists by position: the type at i gets the flag at i.
EditorPaletteFilter::ObjectFlags UserLevelEditorUI::ObjectFlags() const
{
    EditorPaletteFilter::ObjectFlags flags;
    // Stops at the shorter list: five types with three flags give three pairs, and the last two
    // types get no entry.
    for (std::size_t i = 0; i < _flaggedObjectTypes.size() && i < _objectTypeFlags.size(); ++i)
    {
        // If a type is listed twice, the later flag replaces the earlier one.
        flags.insert_or_assign(_flaggedObjectTypes[i], _objectTypeFlags[i]);
    }
    return flags;
}

// ---- counters and popups

void UserLevelEditorUI::SetBlockCount(std::int32_t current, std::int32_t max)
{
    // Needs both the label and the localised texts; if either is missing the call changes nothing.
    if (Platform::Text* text = _limitBlockText.Get(); text != nullptr && _texts != nullptr)
    {
        text->SetText(_texts->Blocks(current, max));
    }
}

void UserLevelEditorUI::SetInteractionCount(std::int32_t current, std::int32_t max)
{
    if (Platform::Text* text = _limitInteractionText.Get(); text != nullptr && _texts != nullptr)
    {
        text->SetText(_texts->Interactions(current, max));
    }
}

void UserLevelEditorUI::SetDecorationCount(std::int32_t current, std::int32_t max)
{
    if (Platform::Text* text = _limitDecorationText.Get(); text != nullptr && _texts != nullptr)
    {
        text->SetText(_texts->Decorations(current, max));
    }
}

void UserLevelEditorUI::ShowPopupRangeLimit()
{
    SetShown(_limitRangePopup, true);
}

void UserLevelEditorUI::ShowPopupWarningLimit()
{
    SetShown(_limitWarningPopup, true);
}

void UserLevelEditorUI::SetWaitingPopupVisible(bool visible)
{
    SetShown(_popUpWaiting, visible);
}

void UserLevelEditorUI::OnSetThemeID(std::int32_t themeId)
{
    (void)themeId; // the theme selector is not on this HUD yet
}

void UserLevelEditorUI::SetDecorationSlotData(std::span<const DecorationSlotData> slots)
{
    (void)slots; // the decoration palette is not on this HUD yet
}

void UserLevelEditorUI::OnSetCameraMode(UserEditorCameraMode mode)
{
    (void)mode; // the camera mode has no selector on this HUD yet
}

// Tells whether a press at this point belongs to the HUD. It walks the graphics below the HUD on
// each call and stops at the first hit.
bool UserLevelEditorUI::IsPointerOverHud(Platform::Vector3 screenPosition) const
{
    const Platform::Vector2 point{screenPosition.x, screenPosition.y};
    for (const Platform::Graphic* graphic : GetComponentsInChildren<Platform::Graphic>())
    {
        // Disabled graphics, those that take no raycasts and those hidden through a parent let the
        // point pass through.
        if (graphic->Enabled() && graphic->RaycastTarget() && graphic->gameObject().ActiveInHierarchy())
        {
            // The test is on the rectangle, so a transparent part of an image inside it counts as
            // a hit too.
            if (const auto* rect = graphic->gameObject().GetComponent<Platform::RectTransform>();
                rect != nullptr && Platform::RectTransformUtility::RectangleContainsScreenPoint(*rect, point))
            {
                return true;
            }
        }
    }
    return false;
}

// ---- palettes

void UserLevelEditorUI::PanelVisibility(EditorHudPanel panel)
{
    _panels.Toggle(panel);
    // Refreshes the whole set and not just this panel, so a change Toggle makes to another panel
    // reaches the screen as well.
    ShowPanels();
}

Platform::GameObject* UserLevelEditorUI::PanelObject(EditorHudPanel panel) const
{
    switch (panel)
    {
    case EditorHudPanel::Blocks:
        return _blocksPanel.Get();
    case EditorHudPanel::Objects:
        return _objectsPanel.Get();
    case EditorHudPanel::GameMode:
        return _gameModePanel.Get();
    case EditorHudPanel::Decorations:
    case EditorHudPanel::Theme:
        // These two have no object here. ShowPanels skips a null, so their open state can change
        // without anything to show.
        return nullptr;
    }
    return nullptr;
}

void UserLevelEditorUI::ShowPanels()
{
    for (const EditorHudPanel panel :
         {EditorHudPanel::Blocks, EditorHudPanel::Objects, EditorHudPanel::Decorations,
          EditorHudPanel::GameMode, EditorHudPanel::Theme})
    {
        if (Platform::GameObject* object = PanelObject(panel))
        {
            object->SetActive(_panels.IsOpen(panel));
        }
    }
    // The counters have no entry in the list above; their visibility is derived from the state of
    // the panels as a whole.
    SetShown(_limitPanel, _panels.AreCountersShown());
}

void UserLevelEditorUI::SetObjectSlotData(std::span<const ObjectSlotData> slots)
{
    // The entries go in first, because ShowObjectPage reads the current page back out of the
    // palette.
    _objectPalette->SetEntries(slots);
    ShowObjectPage();
}

void UserLevelEditorUI::ShowObjectPage()
{
    for (std::size_t i = 0; i < _objectSlots.size(); ++i)
    {
        const std::optional<ObjectSlotData> entry = _objectPalette->Slot(static_cast<std::int32_t>(i));
        // A position without an entry is hidden: with four entries on the page, slots 0 to 3 show
        // and slots 4 and 5 do not.
        _objectSlots[i]->gameObject().SetActive(entry.has_value());
        if (entry)
        {
            _objectSlots[i]->SetSlot(*entry);
        }
    }
    if (Platform::Button* next = _btnObjectNext.Get())
    {
        // The pager decides after each change whether there is a page to go to, so the buttons are
        // set here together with the slots.
        next->gameObject().SetActive(_objectPalette->Pager().IsNextShown());
    }
    if (Platform::Button* previous = _btnObjectPrev.Get())
    {
        previous->gameObject().SetActive(_objectPalette->Pager().IsPreviousShown());
    }
}

void UserLevelEditorUI::OnObjectPrevClicked()
{
    _objectPalette->Previous();
    ShowObjectPage();
}

void UserLevelEditorUI::OnObjectNextClicked()
{
    _objectPalette->Next();
    ShowObjectPage();
}

void UserLevelEditorUI::OnTileSlotClicked(TileType type)
{
    if (_controller != nullptr)
    {
        // Selects the block tool as well as the kind, so a press in the palette works from
        // whichever tool was active.
        _controller->SetEditorMode(UserLevelEditorMode::Tile);
        _controller->SetTileType(type);
    }
    // Closes the palette even without a controller; ShowPanels then applies the new state.
    _panels.Close(EditorHudPanel::Blocks);
    ShowPanels();
}

void UserLevelEditorUI::OnObjectSlotClicked(InteractionType type)
{
    if (_controller != nullptr)
    {
        // As with tiles, the press switches the tool and then sets the kind it places.
        _controller->SetEditorMode(UserLevelEditorMode::Interaction);
        _controller->SetInteractionType(type);
    }
    _panels.Close(EditorHudPanel::Objects);
    ShowPanels();
}

// ---- modes

void UserLevelEditorUI::OnSetPlayMode(UserEditorPlayMode mode)
{
    SetShown(_editorPanel, mode == UserEditorPlayMode::Editor);
    // The in-game panel shows for any mode other than Editor, so exactly one of the two panels is
    // asked to show.
    SetShown(_inGamePanel, mode != UserEditorPlayMode::Editor);
    // Applies in both directions: neither entering nor leaving the play test keeps the selection
    // panel up.
    SetSelectPanelVisibility(false);
}

void UserLevelEditorUI::OnSetEditorMode(UserLevelEditorMode mode)
{
    const EditorModePanels panels = EditorModePanels::For(mode);
    // Some modes leave the layout alone; returning here keeps the panels of the mode before.
    if (!panels.ChangesPanels)
    {
        return;
    }
    SetShown(_editorPanel, panels.EditorPanel);
    SetShown(_pathModePanel, panels.PathModePanel);
    SetShown(_triggerModePanel, panels.TriggerModePanel);
    if (InteractionDetailPanel* panel = _interactionDetailPanel.Get())
    {
        panel->gameObject().SetActive(panels.PropertyPanel);
    }
}

void UserLevelEditorUI::OnSetGameMode(UserEditorGameMode mode)
{
    _gameMode = mode;
    // The palette has to know the mode before the page is drawn, since the entries offered depend
    // on it.
    _objectPalette->SetGameMode(mode);
    ShowObjectPage();
    // Three separate comparisons leave at most one outline on and clear the one of the former
    // mode.
    SetShown(_gameModeBattleRoyaleOutline, mode == UserEditorGameMode::BattleRoyale);
    SetShown(_gameModeTimeAttackOutline, mode == UserEditorGameMode::TimeAttack);
    SetShown(_gameModeFallingSkiesOutline, mode == UserEditorGameMode::FallingSkies);
    if (Platform::Text* text = _gameModeText.Get())
    {
        switch (mode)
        {
        case UserEditorGameMode::BattleRoyale:
            text->SetText("Battle Royale");
            break;
        case UserEditorGameMode::TimeAttack:
            text->SetText("Time Attack");
            break;
        case UserEditorGameMode::FallingSkies:
            text->SetText("Falling Skies");
            break;
        }
    }
}

// Asks before changing, as a confirmed change clears the spawn points and checkpoints. Nothing in
// the level changes until OnClickGameModeChange.
void UserLevelEditorUI::ChangeGameMode(UserEditorGameMode mode)
{
    if (_controller == nullptr)
    {
        return;
    }
    // Pick refuses the mode the level already has: in Time Attack, pressing Time Attack opens
    // nothing, while pressing Battle Royale stores that mode and opens the popup.
    if (_pendingGameMode.Pick(mode, _controller->GameMode()))
    {
        SetShown(_gameModeChangePopup, true);
    }
}

void UserLevelEditorUI::OnClickGameModeChange()
{
    SetShown(_gameModeChangePopup, false);
    // Confirm empties the stored choice, so a second press finds no mode and skips the change
    // below.
    const std::optional<UserEditorGameMode> mode = _pendingGameMode.Confirm();
    if (_controller != nullptr && mode)
    {
        // The old mode's points are removed before the new mode is set, and the respawn is
        // triggered after both.
        _controller->ClearSpawnPointsAndCheckPoints();
        _controller->SetGameMode(*mode);
        // The play-test runners start again at the new mode's spawn points.
        UserLevelEditorEvent::Trigger(UserLevelEditorEvent::E::Respawn);
    }
    _panels.Close(EditorHudPanel::GameMode);
    ShowPanels();
}

// ---- tool buttons

void UserLevelEditorUI::OnSelectClicked()
{
    if (_controller != nullptr)
    {
        _controller->SetEditorMode(UserLevelEditorMode::Select);
    }
}

void UserLevelEditorUI::OnEraserClicked()
{
    if (_controller != nullptr)
    {
        _controller->SetEditorMode(UserLevelEditorMode::Eraser);
    }
}

void UserLevelEditorUI::OnResetClicked()
{
    if (_controller != nullptr)
    {
        _controller->ResetLevel();
    }
}

void UserLevelEditorUI::OnUndoClicked()
{
    if (_controller != nullptr)
    {
        _controller->Undo();
    }
}

void UserLevelEditorUI::OnRedoClicked()
{
    if (_controller != nullptr)
    {
        _controller->Redo();
    }
}

void UserLevelEditorUI::OnPlayClicked()
{
    if (_controller != nullptr)
    {
        // Requests the mode only; the swap between editor and in-game panel is done by
        // OnSetPlayMode.
        _controller->SetPlayMode(UserEditorPlayMode::Game);
    }
}

void UserLevelEditorUI::OnInGameEditorClicked()
{
    if (_controller != nullptr)
    {
        // The way back from the play test, again with the panels left to OnSetPlayMode.
        _controller->SetPlayMode(UserEditorPlayMode::Editor);
    }
}

// ---- selection and path nodes

void UserLevelEditorUI::SetSelectPanel(const Platform::Rect& rect)
{
    _selectedGridStart = {rect.x, rect.y, 0.0f};
    // Turns position and size into the opposite corner: x 2, y 3, width 4, height 1 gives start
    // (2, 3) and end (6, 4).
    _selectedGridEnd = {rect.x + rect.width, rect.y + rect.height, 0.0f};
    // Lets LateUpdate keep the panel over the selection until confirm or cancel turns this off.
    _isControlPanelEnabled = true;
    SetSelectPanelVisibility(true);
    // Places the panel at once, so it does not appear at its former position first.
    UpdateControlPanel();
}

void UserLevelEditorUI::SetSelectPanelVisibility(bool visible)
{
    if (Platform::RectTransform* panel = _selectPanel.Get())
    {
        panel->gameObject().SetActive(visible);
    }
}

bool UserLevelEditorUI::GetSelectPanelActive() const
{
    const Platform::RectTransform* panel = _selectPanel.Get();
    // Reads the panel's own flag, so it can be true while a hidden parent keeps the panel off the
    // screen.
    return panel != nullptr && panel->gameObject().ActiveSelf();
}

void UserLevelEditorUI::SetRotationEnabled(bool enabled)
{
    if (Platform::Button* rotate = _btnRotateSelect.Get())
    {
        rotate->gameObject().SetActive(enabled);
    }
}

void UserLevelEditorUI::SetTargetLevelSave(AnyLevelSave* levelSave, std::int32_t cancelLength)
{
    if (InteractionDetailPanel* panel = _interactionDetailPanel.Get())
    {
        panel->SetTargetLevelSave(levelSave, cancelLength);
    }
}

// Stores and places the node panel without showing it; visibility is set by SetPathEditorMode or
// SetModePanelVisibility.
void UserLevelEditorUI::SetNodePanel(const Platform::Rect& rect)
{
    _selectedNodeGridStart = {rect.x, rect.y, 0.0f};
    _selectedNodeGridEnd = {rect.x + rect.width, rect.y + rect.height, 0.0f};
    // Until this is set the corners hold no node's position, and LateUpdate leaves the panel where
    // it is.
    _nodePanelPlaced = true;
    if (Platform::RectTransform* panel = _nodePanel.Get())
    {
        PlaceOver(*panel, _selectedNodeGridStart, _selectedNodeGridEnd);
    }
}

// Acts on the node panel, not on the path mode or trigger mode panel.
void UserLevelEditorUI::SetModePanelVisibility(bool visible)
{
    if (Platform::RectTransform* panel = _nodePanel.Get())
    {
        panel->gameObject().SetActive(visible);
    }
}

void UserLevelEditorUI::SetPathEditorMode(PathEditorMode mode)
{
    Platform::RectTransform* panel = _nodePanel.Get();
    // The current visibility is read before anything is changed, because moving a node keeps it. A
    // missing panel counts as hidden.
    const NodePanelState state =
        NodePanelState::For(mode, panel != nullptr && panel->gameObject().ActiveSelf());
    if (panel != nullptr)
    {
        panel->gameObject().SetActive(state.Shown);
    }
    if (Platform::Button* confirm = _btnConfirmNode.Get())
    {
        confirm->gameObject().SetActive(state.ConfirmShown);
    }
    if (Platform::Button* remove = _btnDeleteNode.Get())
    {
        remove->gameObject().SetActive(state.DeleteShown);
    }
    if (Platform::Button* move = _btnMoveNode.Get())
    {
        move->gameObject().SetActive(state.MoveShown);
    }
}

// Lays a panel over two world corners by projecting them to the screen and then into the HUD's
// rectangle. For the selection panel it also picks the sides for the property panel and the rotate
// button.
void UserLevelEditorUI::PlaceOver(Platform::RectTransform& panel, Platform::Vector3 start,
                                  Platform::Vector3 end) const
{
    auto* hudRect = gameObject().GetComponent<Platform::RectTransform>();
    // The projection needs the controller's camera and the HUD's own rectangle; without either the
    // panel stays where it was.
    if (_controller == nullptr || hudRect == nullptr)
    {
        return;
    }
    const EditorCamera& camera = _controller->Camera();
    const Platform::Vector3 startScreen = camera.WorldToScreen(start);
    const Platform::Vector3 endScreen = camera.WorldToScreen(end);
    Platform::Vector2 startLocal;
    Platform::Vector2 endLocal;
    // The null camera is the form used for a canvas drawn directly over the screen.
    Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *hudRect, {startScreen.x, startScreen.y}, nullptr, startLocal);
    Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*hudRect, {endScreen.x, endScreen.y},
                                                                       nullptr, endLocal);
    panel.SetAnchoredPosition(startLocal);
    // Sizes must not be negative, hence the absolute difference. Local corners (-200, -50) and
    // (-80, 70) give a size of 120 by 120.
    panel.SetSizeDelta({std::abs(endLocal.x - startLocal.x), std::abs(endLocal.y - startLocal.y)});
    // The node panel is finished here: the parts moved below belong to the selection panel.
    if (&panel != _selectPanel.Get())
    {
        return;
    }
    // With the corners (-200, -50) and (-80, 70) the x sum is -280, so the properties go right,
    // and the y sum is 20, so the rotate button goes down.
    const SelectionPanelSides sides = SelectionPanelSides::For(startLocal, endLocal);
    if (InteractionDetailPanel* properties = _interactionDetailPanel.Get())
    {
        Platform::Transform* side = sides.PropertyPanel == SelectionPanelSides::Horizontal::Right
                                        ? _controlPanelRight.Get()
                                        : _controlPanelLeft.Get();
        // Moves the panel only when the side changes, since this can run every frame. A missing
        // side leaves it under its present parent.
        if (side != nullptr && properties->transform().Parent() != side)
        {
            // Passing false keeps the local placement instead of the world position, so the panel
            // follows its new parent.
            properties->transform().SetParent(side, false);
        }
        if (auto* rect = properties->gameObject().GetComponent<Platform::RectTransform>())
        {
            // Puts the panel back on its anchor within the chosen side.
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    if (Platform::Button* rotate = _btnRotateSelect.Get())
    {
        Platform::Transform* side = sides.RotateButton == SelectionPanelSides::Vertical::Up
                                        ? _controlPanelUp.Get()
                                        : _controlPanelDown.Get();
        // Same rule as for the property panel: change the parent only for a different, existing
        // side.
        if (side != nullptr && rotate->transform().Parent() != side)
        {
            rotate->transform().SetParent(side, false);
        }
        if (auto* rect = rotate->gameObject().GetComponent<Platform::RectTransform>())
        {
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
}

void UserLevelEditorUI::UpdateControlPanel()
{
    if (Platform::RectTransform* panel = _selectPanel.Get())
    {
        PlaceOver(*panel, _selectedGridStart, _selectedGridEnd);
    }
}

// The corners are world positions, so they are projected again as the camera moves or zooms.
// Running after the frame's updates lets the panels use the camera's latest position.
void UserLevelEditorUI::LateUpdate()
{
    if (!_isControlPanelEnabled)
    {
        return;
    }
    UpdateControlPanel();
    if (Platform::RectTransform* panel = _nodePanel.Get(); panel != nullptr && _nodePanelPlaced)
    {
        PlaceOver(*panel, _selectedNodeGridStart, _selectedNodeGridEnd);
    }
}

void UserLevelEditorUI::OnConfirmSelectClicked()
{
    SetSelectPanelVisibility(false);
    // Stops LateUpdate from placing a panel that is no longer shown.
    _isControlPanelEnabled = false;
    if (_controller != nullptr)
    {
        // The placement is confirmed while the object is still selected; only then is the
        // selection dropped.
        _controller->ConfirmInteractionPlacement();
        _controller->UnselectInteraction();
    }
}

void UserLevelEditorUI::OnCancelSelectClicked()
{
    SetSelectPanelVisibility(false);
    _isControlPanelEnabled = false;
    if (_controller != nullptr)
    {
        // Unlike confirm, this drops the selection without confirming the placement.
        _controller->UnselectInteraction();
    }
}

void UserLevelEditorUI::OnRotateSelectClicked()
{
    if (_controller != nullptr)
    {
        _controller->RotateSelect();
    }
}

void UserLevelEditorUI::OnConfirmNodeClicked()
{
    if (_controller != nullptr)
    {
        // The node handlers just pass the press on; which buttons show afterwards is decided when
        // SetPathEditorMode is called.
        _controller->ConfirmSelectNode();
    }
}

void UserLevelEditorUI::OnCancelNodeClicked()
{
    if (_controller != nullptr)
    {
        _controller->CancelSelectNode();
    }
}

void UserLevelEditorUI::OnMoveNodeClicked()
{
    if (_controller != nullptr)
    {
        _controller->MoveSelectNode();
    }
}

void UserLevelEditorUI::OnDeleteNodeClicked()
{
    if (_controller != nullptr)
    {
        _controller->DeleteSelectNode();
    }
}

void UserLevelEditorUI::OnExitPathModeClicked()
{
    if (_controller != nullptr)
    {
        _controller->ExitPathMode();
    }
}

void UserLevelEditorUI::OnExitTriggerModeClicked()
{
    if (_controller != nullptr)
    {
        // Leaving the trigger tool leads to the object tool; OnSetEditorMode then switches the
        // panels.
        _controller->SetEditorMode(UserLevelEditorMode::Interaction);
    }
}

// ---- the property panel

void UserLevelEditorUI::ConfirmInteractionPlacement()
{
    // Forwards the confirmation alone; the selection and its panel stay, unlike in
    // OnConfirmSelectClicked.
    if (_controller != nullptr)
    {
        _controller->ConfirmInteractionPlacement();
    }
}

void UserLevelEditorUI::OnDuplicateClicked()
{
    if (_controller != nullptr)
    {
        _controller->DuplicateInteraction();
    }
}

void UserLevelEditorUI::OnPathModeClicked()
{
    if (_controller != nullptr)
    {
        _controller->SetEditorMode(UserLevelEditorMode::Path);
    }
}

// Reached from the set button of InteractionTriggerSlot, which swaps its own buttons after this
// call.
void UserLevelEditorUI::OnTriggerModeClicked()
{
    if (_controller != nullptr)
    {
        _controller->SetEditorMode(UserLevelEditorMode::Trigger);
    }
}

void UserLevelEditorUI::OnClearTriggerClicked()
{
    if (_controller != nullptr)
    {
        // Clears the link of the selected receiver; the row that sent the press then offers its
        // set button again.
        _controller->ClearSelectedReceiverTrigger();
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
