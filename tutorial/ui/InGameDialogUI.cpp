/*
 * Steps through a dialog's lines by tap and reports to the command that supplied them. Initialize
 * has to come first: it stores the command and its data, sets the touch blocker and rewinds the
 * index, and ExecuteUI then shows the first line. Each tap goes through OnClickDialog, which moves
 * the index and either shows a line or calls OnFinish. The command and data pointers are borrowed,
 * so the command has to outlive their use here.
 */
#include "tutorial/ui/InGameDialogUI.h"

#include "data/localization/LocalizationManager.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "tutorial/ui/InGameTutorialExit.h"

#include <algorithm>
#include <string>

namespace Vantrel::UI::Tutorial
{

// The command, the data and the index are not copied, so a clone ignores taps until its own
// Initialize has run.
InGameDialogUI::InGameDialogUI(const InGameDialogUI& other)
    : Cloneable(other), Core::IBaseUI(other),
      ITutorialUIOf<IDialogData>(other), Platform::IPointerClickHandler(other),
      _txtMessage(other._txtMessage), _blockRaycastCanvas(other._blockRaycastCanvas),
      _skipButton(other._skipButton), _layerType(other._layerType)
{
}

void InGameDialogUI::Awake()
{
    if (Platform::Button* skip = _skipButton.Get())
    {
        skip->OnClick().AddListener([this] { OnClickSkip(); });
    }
}

void InGameDialogUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.SetActive(false);
}

void InGameDialogUI::OnDisable()
{
    if (Platform::Canvas* blocker = _blockRaycastCanvas.Get())
    {
        // For blocking types other than BlockExceptLast, OnFinish leaves the blocker on, and it is
        // switched off here.
        blocker->SetEnabled(false);
    }
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseUI<InGameDialogUI>();
    }
}

void InGameDialogUI::OnDestroy()
{
    if (Platform::Button* skip = _skipButton.Get())
    {
        skip->OnClick().RemoveAllListeners();
    }
}

void InGameDialogUI::Initialize(Engine::Tutorial::UIControlCommand<IDialogData>& command)
{
    if (Platform::Text* text = _txtMessage.Get())
    {
        text->SetText("");
    }
    _command = &command;
    _dialogData = &command.Parameter();
    if (Platform::Canvas* blocker = _blockRaycastCanvas.Get())
    {
        blocker->SetEnabled(_dialogData->BlockRaycast() != BlockRaycastType::None);
    }
    _dialogIndex = 0;
}

void InGameDialogUI::ExecuteUI()
{
    if (_dialogData == nullptr)
    {
        return;
    }
    // A dialog without lines has nothing to show or to wait for.
    if (_dialogData->DialogKeys().empty())
    {
        OnFinish();
        return;
    }
    ShowLine();
}

void InGameDialogUI::ShowLine()
{
    const std::string& key = _dialogData->DialogKeys()[_dialogIndex];
    if (Platform::Text* text = _txtMessage.Get())
    {
        // Without a localisation manager the raw key is shown.
        text->SetText(Engine::Data::LocalizationManager::HasInstance()
                          ? Engine::Data::LocalizationManager::Instance().Get(key)
                          : key);
    }
}

void InGameDialogUI::OnPointerClick(Platform::PointerEventData&)
{
    OnClickDialog();
}

void InGameDialogUI::OnClickDialog()
{
    if (_dialogData == nullptr || _command == nullptr || _command->IsCompleted())
    {
        return;
    }
    const std::size_t lines = _dialogData->DialogKeys().size();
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

void InGameDialogUI::OnFinish()
{
    // A command that is already completed is not told again.
    if (_command == nullptr || _command->IsCompleted())
    {
        return;
    }
    if (_dialogData->BlockRaycast() == BlockRaycastType::BlockExceptLast)
    {
        if (Platform::Canvas* blocker = _blockRaycastCanvas.Get())
        {
            blocker->SetEnabled(false);
        }
    }
    _command->OnUIFinished();
}

void InGameDialogUI::OnClickSkip()
{
    InGameTutorialExit::AskToSkip();
}

} // namespace Vantrel::UI::Tutorial
