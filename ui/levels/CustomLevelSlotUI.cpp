/*
 * Shows one level as a row of the level list and passes its clicks on to the details screen or to
 * the shared level actions. Rows are reused while the list scrolls, so binding a record resets the
 * widgets and gives up the picture fetch of the record before. A fetched picture is stored on the
 * record, which spares a second fetch when that record is bound again. Owner, publish status,
 * tutorial progress and the configured closed contents together decide what the delete and edit
 * buttons offer.
 */
#include "ui/levels/CustomLevelSlotUI.h"

#include "data/tables/DataManager.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/EnumExtensions.h"
#include "framework/tools/UtilsSprites.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/engine/GameObject.h"
#include "session/assets/MapDownloadManager.h"
#include "ui/levels/ICustomLevelInfoUI.h"
#include "ui/levels/LevelActions.h"
#include "ui/levels/PublishStatusText.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Vantrel::UI
{

namespace
{

void ShowObject(Platform::Component* component, bool shown)
{
    if (component != nullptr)
    {
        component->gameObject().SetActive(shown);
    }
}

} // namespace

// Copies the widget references only. Listeners, tasks, the wired flag and the remembered status
// belong to one live row; the copy registers its own listeners in Awake.
CustomLevelSlotUI::CustomLevelSlotUI(const CustomLevelSlotUI& other)
    : Cloneable(other), _btnSlot(other._btnSlot), _btnDelete(other._btnDelete), _btnEdit(other._btnEdit),
      _imgModeIcon(other._imgModeIcon), _imgThumbnail(other._imgThumbnail), _txtMapName(other._txtMapName),
      _txtPublishStatus(other._txtPublishStatus), _imgPublishStatus(other._imgPublishStatus)
{
}

void CustomLevelSlotUI::Awake()
{
    if (Platform::Button* slot = _btnSlot.Get())
    {
        _slotListener = slot->OnClick().AddListener([this] { OnClickSlot(); });
    }
    if (Platform::Button* remove = _btnDelete.Get())
    {
        _deleteListener = remove->OnClick().AddListener([this] { OnClickDelete(); });
    }
    if (Platform::Button* edit = _btnEdit.Get())
    {
        _editListener = edit->OnClick().AddListener([this] { OnClickEdit(); });
    }
    _wired = true;
}

void CustomLevelSlotUI::OnDestroy()
{
    // If Awake did not run, the listener members hold no registration and there is nothing to
    // remove.
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* slot = _btnSlot.Get())
    {
        slot->OnClick().RemoveListener(_slotListener);
    }
    if (Platform::Button* remove = _btnDelete.Get())
    {
        remove->OnClick().RemoveListener(_deleteListener);
    }
    if (Platform::Button* edit = _btnEdit.Get())
    {
        edit->OnClick().RemoveListener(_editListener);
    }
    _wired = false;
}

void CustomLevelSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // The base class takes the record first; SlotData() is read after that, so the row shows the
    // new one.
    VTScrollSlotUIBase::ApplyData(data);
    if (SlotData() != nullptr)
    {
        ShowCustomLevelInfo(SlotData());
    }
}

// Builds the sprite name from the enum name in lower case: a mode named "TimeAttack" gives
// "mode_timeattack". Renaming a mode therefore requires renaming its sprite.
std::string CustomLevelSlotUI::GetMapModeIconPath(Engine::Data::ModeType mode)
{
    std::string name(Engine::Data::EnumName(mode));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "mode_" + name;
}

// Lists the statuses in which an owner may still delete or edit. A status not named here,
// including one added later, counts as locked.
bool CustomLevelSlotUI::IsChangeable(Engine::LevelPublishStatus status)
{
    return status == Engine::LevelPublishStatus::Created || status == Engine::LevelPublishStatus::Submitted ||
           status == Engine::LevelPublishStatus::Rejected;
}

void CustomLevelSlotUI::ShowCustomLevelInfo(const std::shared_ptr<LevelSlotData>& level)
{
    // A picture still on its way for the level bound before is given up: it shows nothing here.
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }

    const bool own = level->IsMyMap;
    const bool changeable = own && IsChangeable(level->PublishStatus());
    if (Platform::Button* remove = _btnDelete.Get())
    {
        // The button is visible on own levels but can be pressed only while the status allows a
        // change.
        remove->gameObject().SetActive(own);
        remove->SetInteractable(changeable);
    }
    if (Platform::Image* icon = _imgModeIcon.Get())
    {
        icon->SetSprite(Core::AtlasManager::HasInstance()
                            ? Core::AtlasManager::Instance().GetSprite(GetMapModeIconPath(level->Mode))
                            : nullptr);
    }
    if (Platform::Text* name = _txtMapName.Get())
    {
        name->SetText(level->MapName);
    }
    const Engine::LevelPublishStatus publishStatus = level->PublishStatus();
    if (Platform::Text* status = _txtPublishStatus.Get())
    {
        // The whole group around the text is switched, so a stranger's level shows neither the
        // status text nor what surrounds it.
        if (Platform::Transform* group = status->gameObject().Transform().Parent())
        {
            group->gameObject().SetActive(own);
        }
        // Rows are rebound as the list scrolls; the text is looked up only when the status changes.
        if (!_shownStatus || *_shownStatus != publishStatus)
        {
            status->SetText(PublishStatusText(publishStatus));
            _shownStatus = publishStatus;
        }
    }
    if (Platform::Image* statusImage = _imgPublishStatus.Get())
    {
        statusImage->SetColor(Tools::EnumExtensions::StatusColor(publishStatus));
    }
    if (level->Thumbnail != nullptr)
    {
        // A picture loaded before is shown at once; only a missing one is fetched.
        if (Platform::Image* image = _imgThumbnail.Get())
        {
            image->SetSprite(level->Thumbnail);
            ShowObject(image, true);
        }
        // No fetch is needed, so an unset or unfinished task left from the binding before is
        // replaced by a completed one.
        if (!_thumbnailTask.IsValid() || !_thumbnailTask.IsCompleted())
        {
            _thumbnailTask = Platform::Task<void>::CompletedTask();
        }
    }
    else
    {
        // Each fetch has its own source, so the next binding can cancel it without touching the
        // fetch it starts itself.
        _cancellationTokenSource = std::make_shared<Platform::CancellationTokenSource>();
        _thumbnailTask =
            UpdateThumbnail(Platform::Ref<CustomLevelSlotUI>(this), level, _cancellationTokenSource->Token());
    }
    if (Platform::Button* edit = _btnEdit.Get())
    {
        edit->gameObject().SetActive(own);
        // Editing needs one thing more than deleting: level creation must be unlocked by the
        // tutorial.
        edit->SetInteractable(changeable && IsLevelCreationUnlocked());
    }
    // Last, so that a closed map editor keeps the edit button hidden for an own level too.
    ContentOff();
}

// Takes a weak view of the row and its own hold on the record, because the download can outlast
// both the row and its binding. Row and image are looked up again after the wait instead of being
// kept across it.
Platform::Task<void> CustomLevelSlotUI::UpdateThumbnail(Platform::Ref<CustomLevelSlotUI> self,
                                                        std::shared_ptr<LevelSlotData> level,
                                                        Platform::CancellationToken token)
{
    if (CustomLevelSlotUI* row = self.Get())
    {
        if (Platform::Image* image = row->_imgThumbnail.Get())
        {
            if (level->Thumbnail != nullptr)
            {
                image->SetSprite(level->Thumbnail);
                ShowObject(image, true);
                co_return;
            }
            // The reused row may still carry the last level's picture, so it is hidden and cleared
            // before the download starts.
            ShowObject(image, false);
            image->SetSprite(nullptr);
        }
    }
    Platform::Task<std::vector<std::uint8_t>> fetched =
        Engine::MapDownloadManager::Instance().GetMap(level->CreatorId, level->MapName, "png", token);
    const std::vector<std::uint8_t> bytes = co_await fetched;
    // A fetch given up for a newer binding shows nothing.
    if (bytes.empty() || token.IsCancellationRequested())
    {
        co_return;
    }
    // Stored on the record before the row is checked, so the picture is kept even if the row has
    // gone or moved on.
    level->Thumbnail = Tools::Utils::GetSprite(bytes);
    CustomLevelSlotUI* row = self.Get();
    // The row may have been bound to another level during the wait; comparing the record pointers
    // keeps this picture off a row that now shows something else.
    if (row == nullptr || row->SlotData() != level)
    {
        co_return;
    }
    if (Platform::Image* image = row->_imgThumbnail.Get())
    {
        image->SetSprite(level->Thumbnail);
        // If the bytes gave no sprite, the image stays hidden rather than showing an empty frame.
        ShowObject(image, level->Thumbnail != nullptr);
    }
}

void CustomLevelSlotUI::ContentOff()
{
    static const std::string key = kClosedContentsKey;
    const std::string* closed = Engine::Data::DataManager::Instance().GameConfigData().Find(key);
    if (closed == nullptr || closed->empty())
    {
        return;
    }
    // Walks a comma-separated list without copying it. For "a,b" the comma is at 1, "a" is
    // compared, two characters are dropped and "b" is left; it has no comma, so substr takes all
    // of it and the loop ends. Entries must match whole, and spaces are not trimmed.
    std::string_view rest = *closed;
    for (;;)
    {
        const auto comma = rest.find(',');
        if (rest.substr(0, comma) == kMapEditorContent)
        {
            ShowObject(_btnEdit.Get(), false);
            return;
        }
        if (comma == std::string_view::npos)
        {
            return;
        }
        rest.remove_prefix(comma + 1);
    }
}

void CustomLevelSlotUI::OnClickSlot()
{
    if (ICustomLevelInfoUI* details = ICustomLevelInfoUI::Instance();
        details != nullptr && SlotData() != nullptr)
    {
        details->ShowLevelInfo(SlotData(), commons::TIMEATTACK);
    }
}

bool CustomLevelSlotUI::IsLevelCreationUnlocked()
{
    const Engine::ITutorialInvoker* tutorial = Engine::ITutorialInvoker::Instance();
    // Creation is open while its tutorial step is being played, since the step itself needs it,
    // and after it is completed. Where there is no tutorial service nothing is held back.
    return tutorial == nullptr || tutorial->IsPlayingTutorial({Engine::TutorialStep::CreateMap}) ||
           tutorial->IsCompleted(Engine::TutorialStep::CreateMap);
}

void CustomLevelSlotUI::OnClickDelete()
{
    if (SlotData() == nullptr)
    {
        return;
    }
    // The confirmation may be answered after the row was destroyed, so the callback holds a
    // reference it can test and not the bare pointer. The record is read only then, from whatever
    // the row is bound to at that time.
    Platform::Ref<CustomLevelSlotUI> self(this);
    LevelActions::ConfirmDelete(
        [self]
        {
            if (CustomLevelSlotUI* row = self.Get())
            {
                row->_actionTask = row->DeleteMap();
            }
        });
}

Platform::Task<void> CustomLevelSlotUI::DeleteMap()
{
    return LevelActions::DeleteMap(SlotData(), LevelActions::DeleteOrigin::Row);
}

void CustomLevelSlotUI::OnClickEdit()
{
    if (SlotData() != nullptr)
    {
        // The task is kept in the member that deletion uses too, so the row holds one running
        // action at a time.
        _actionTask = LevelActions::EditMap(SlotData(), _analytics);
    }
}

} // namespace Vantrel::UI
