/*
 * Runs a tutorial dialog from its placement to the report that it is done. Awake builds the
 * direction table; a command then calls Initialize, which stores the command and its data and
 * places the box and cursor, and ExecuteUI, which shows the first line or finishes at once without
 * any. Taps advance _dialogIndex through the keys until OnFinish calls the command's OnUIFinished,
 * which may close this screen. Command and data are held by raw pointer, so both must outlive
 * their use here.
 */
#include "tutorial/ui/OutGameDialogUI.h"

#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Vantrel::UI::Tutorial
{

// The direction table, command, data and line index are not copied: Awake fills the table and
// Initialize the rest, so a clone doesn't report to the source's command.
OutGameDialogUI::OutGameDialogUI(const OutGameDialogUI& other)
    : Cloneable(other), Core::IBaseUI(other),
      ITutorialUIOf<IOutGameDialogData>(other), Platform::IPointerClickHandler(other),
      _rectTransform(other._rectTransform), _root(other._root), _cursor(other._cursor),
      _dialogBox(other._dialogBox), _txtMessage(other._txtMessage),
      _blockRaycastCanvas(other._blockRaycastCanvas), _cursorEulerAngles(other._cursorEulerAngles),
      _dialogAngles(other._dialogAngles), _dialogDistances(other._dialogDistances),
      _layerType(other._layerType)
{
}

void OutGameDialogUI::Awake()
{
    _directionDataMap.clear();
    // The shortest list sets the count, so each entry has all three values: sizes 5, 5 and 4 give
    // 4 entries.
    const std::size_t count =
        std::min({_cursorEulerAngles.size(), _dialogAngles.size(), _dialogDistances.size()});
    for (std::size_t index = 0; index < count; ++index)
    {
        _directionDataMap.push_back(
            {_cursorEulerAngles[index], _dialogAngles[index], _dialogDistances[index]});
    }
}

void OutGameDialogUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.SetActive(false);
}

void OutGameDialogUI::OnDisable()
{
    if (Platform::Canvas* blocker = _blockRaycastCanvas.Get())
    {
        blocker->SetEnabled(false);
    }
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseUI<OutGameDialogUI>();
    }
}

const OutGameDialogUI::DirectionData* OutGameDialogUI::FindDirection(DialogDirection direction) const
{
    // The cast to unsigned turns a negative value into a huge index, so the one bound check also
    // rejects -1.
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(direction));
    return index < _directionDataMap.size() ? &_directionDataMap[index] : nullptr;
}

void OutGameDialogUI::Initialize(Engine::Tutorial::UIControlCommand<IOutGameDialogData>& command)
{
    if (Platform::Text* text = _txtMessage.Get())
    {
        text->SetText("");
    }
    // Set before the element is looked up: when it isn't found only the placement is skipped, and
    // ExecuteUI still has its data and a command to report to.
    _command = &command;
    _dialogData = &command.Parameter();
    if (Platform::Canvas* blocker = _blockRaycastCanvas.Get())
    {
        blocker->SetEnabled(_dialogData->BlockRaycast() != BlockRaycastType::None);
    }
    _dialogIndex = 0;
    Platform::Transform* layerRoot = _dialogData->GetTargetLayer();
    Platform::GameObject* element = _dialogData->GetUIElement();
    if (element == nullptr || layerRoot == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't find Target UI Element.");
        return;
    }
    PlaceOn(*element, *layerRoot);
}

void OutGameDialogUI::PlaceOn(Platform::GameObject& element, Platform::Transform& layerRoot)
{
    Platform::Vector2 point{};
    Platform::Canvas* canvas = layerRoot.gameObject().GetComponentInParent<Platform::Canvas>();
    Platform::Canvas* rootCanvas = canvas != nullptr ? canvas->RootCanvas() : nullptr;
    const Platform::Vector3 world = element.transform().Position();
    // A camera canvas needs the world position projected to the screen and then into this screen's
    // rect. On an overlay canvas, or with none found, world x and y are used as they are. In other
    // cases the point stays (0, 0) and only the relative position counts.
    if (rootCanvas != nullptr && rootCanvas->RenderMode() == Platform::RenderMode::ScreenSpaceCamera &&
        _rectTransform.Get() != nullptr)
    {
        const Platform::Camera* camera = rootCanvas->WorldCamera();
        const Platform::Vector2 screen = Platform::RectTransformUtility::WorldToScreenPoint(camera, world);
        Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_rectTransform, screen, camera,
                                                                           point);
    }
    else if (rootCanvas == nullptr || rootCanvas->RenderMode() == Platform::RenderMode::ScreenSpaceOverlay)
    {
        point = {world.x, world.y};
    }
    point = point + _dialogData->RelativePosition();
    if (Platform::RectTransform* root = _root.Get())
    {
        root->SetAnchoredPosition(point);
    }

    const DialogDirection direction = _dialogData->Direction();
    const DirectionData* placement = FindDirection(direction);
    if (placement == nullptr)
    {
        Core::DebugPrint::Log(kLogTag, "Can't find direction data " +
                                           std::to_string(static_cast<std::int32_t>(direction)) + ".");
    }
    // A direction without an entry still gets a defined placement: no cursor rotation and the box
    // at (0, 0).
    const DirectionData none{};
    const DirectionData& used = placement != nullptr ? *placement : none;
    if (Platform::RectTransform* cursor = _cursor.Get())
    {
        cursor->SetLocalEulerAngles(used.CursorEulerAngle);
        cursor->gameObject().SetActive(direction != DialogDirection::None);
    }
    if (Platform::RectTransform* box = _dialogBox.Get())
    {
        // Turns angle and distance into x and y: angle 90 and distance 200 put the box at about
        // (0, 200), angle 0 at (200, 0).
        const float radians = used.DialogAngle * std::numbers::pi_v<float> / 180.0f;
        box->SetAnchoredPosition(
            {used.DialogDistance * std::cos(radians), used.DialogDistance * std::sin(radians)});
        box->gameObject().SetActive(!_dialogData->DialogKeys().empty());
    }
}

void OutGameDialogUI::ExecuteUI()
{
    if (_dialogData == nullptr || _dialogData->DialogKeys().empty())
    {
        if (Platform::RectTransform* box = _dialogBox.Get())
        {
            box->gameObject().SetActive(false);
        }
        OnFinish();
        return;
    }
    ShowLine();
}

void OutGameDialogUI::ShowLine()
{
    const std::string& key = _dialogData->DialogKeys()[_dialogIndex];
    if (Platform::Text* text = _txtMessage.Get())
    {
        text->SetText(Engine::Data::LocalizationManager::HasInstance()
                          ? Engine::Data::LocalizationManager::Instance().Get(key)
                          : key);
    }
}

void OutGameDialogUI::OnPointerClick(Platform::PointerEventData&)
{
    OnClickDialog();
}

void OutGameDialogUI::OnClickDialog()
{
    if (_dialogData == nullptr || _command == nullptr || _command->IsCompleted())
    {
        return;
    }
    const std::size_t lines = _dialogData->DialogKeys().size();
    // With three keys, taps move the index to 1, 2 and 3; 3 is past the end and finishes. When the
    // data asks to finish on the last line, the tap that reaches 2 shows that line and finishes at
    // once.
    _dialogIndex = std::min(_dialogIndex + 1, lines);
    if (_dialogIndex < lines)
    {
        ShowLine();
        if (_dialogIndex + 1 == lines && _dialogData->FinishImmediatelyOnLastLog())
        {
            OnFinish();
        }
        return;
    }
    OnFinish();
}

void OutGameDialogUI::OnFinish()
{
    // Once the command is completed nothing is reported again, even if the screen stays open.
    if (_command == nullptr || _command->IsCompleted())
    {
        return;
    }
    // Done before the report, because OnUIFinished may close this screen.
    if (_dialogData->BlockRaycast() == BlockRaycastType::BlockExceptLast)
    {
        if (Platform::Canvas* blocker = _blockRaycastCanvas.Get())
        {
            blocker->SetEnabled(false);
        }
    }
    _command->OnUIFinished();
}

} // namespace Vantrel::UI::Tutorial
