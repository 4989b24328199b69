/*
 * Binds the close button, confirm button and name field of a level name popup, and keeps confirm
 * in step with what is typed. Each change goes through OnLevelNameFieldChanged, which either
 * writes a sanitised text back or sets confirm from IsConfirmable. Awake adds the listeners and
 * OnDestroy removes them by their stored ids, with _wired telling whether there are any to remove.
 * CheckName uses none of the widgets: it asks the level store, building it first when needed.
 */
#include "ui/levels/LevelNamePopupUIBase.h"

#include "level/MapUtils.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/levels/LevelDataContainer.h"

namespace Vantrel::UI
{

using Engine::UserLevelEditor::MapUtils;

// _wired and the listener ids are left at their defaults, because the source's listeners capture
// the source's this; the copy adds its own in Awake.
LevelNamePopupUIBase::LevelNamePopupUIBase(const LevelNamePopupUIBase& other)
    : Platform::Behaviour(other), Core::IBaseUI(other), _layerType(other._layerType),
      _inputNewLevelName(other._inputNewLevelName), _btnClose(other._btnClose), _btnConfirm(other._btnConfirm)
{
}

void LevelNamePopupUIBase::Awake()
{
    gameObject().SetActive(false);
    if (Platform::Button* confirm = _btnConfirm.Get())
    {
        confirm->SetInteractable(false);
        _confirmListener = confirm->OnClick().AddListener([this] { OnClickConfirm(); });
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::InputField* field = _inputNewLevelName.Get())
    {
        _changedListener = field->OnValueChanged().AddListener([this](const std::string& text)
                                                               { OnLevelNameFieldChanged(text); });
        field->SetCharacterLimit(MapUtils::MAX_MAP_NAME_LENGTH);
        if (auto* placeholder = dynamic_cast<Platform::Text*>(field->Placeholder()))
        {
            placeholder->SetText(kPlaceholderText);
        }
    }
    _wired = true;
}

void LevelNamePopupUIBase::OnDestroy()
{
    // Without Awake the ids hold defaults that no AddListener returned, so there is nothing to
    // remove.
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* confirm = _btnConfirm.Get())
    {
        confirm->OnClick().RemoveListener(_confirmListener);
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::InputField* field = _inputNewLevelName.Get())
    {
        field->OnValueChanged().RemoveListener(_changedListener);
    }
    _wired = false;
}

Platform::Task<void> LevelNamePopupUIBase::OnOpen()
{
    if (Platform::InputField* field = _inputNewLevelName.Get())
    {
        field->SetText("");
    }
    // An empty field raises no change when it was empty already.
    if (Platform::Button* confirm = _btnConfirm.Get())
    {
        confirm->SetInteractable(false);
    }
    return Platform::NextFrame();
}

void LevelNamePopupUIBase::OnLevelNameFieldChanged(const std::string& text)
{
    const std::string sanitized = MapUtils::SanitizeMapName(text);
    if (sanitized != text)
    {
        // Raises the change again with the sanitised text, which settles it.
        if (Platform::InputField* field = _inputNewLevelName.Get())
        {
            field->SetText(sanitized);
            return;
        }
    }
    if (Platform::Button* confirm = _btnConfirm.Get())
    {
        confirm->SetInteractable(IsConfirmable(sanitized));
    }
}

std::string LevelNamePopupUIBase::Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // An all-blank text must leave here, since substr throws when it starts at npos.
    if (first == std::string::npos)
    {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    // Both ends are inclusive, hence the + 1: "  My Map " has first 2 and last 7, so 6 characters
    // from index 2 give "My Map".
    return text.substr(first, last - first + 1);
}

bool LevelNamePopupUIBase::IsConfirmable(const std::string& text)
{
    return MapUtils::IsValidName(Trim(text));
}

std::string LevelNamePopupUIBase::TakeTrimmedName()
{
    Platform::InputField* field = _inputNewLevelName.Get();
    if (field == nullptr)
    {
        return {};
    }
    field->SetText(Trim(field->GetText()));
    // Read back instead of returning the trimmed string, because the write can raise a change that
    // sanitises the text further; the caller gets what the field really holds.
    return field->GetText();
}

// The name is taken by value so that the coroutine keeps its own copy while it is suspended in the
// build.
Platform::Task<LevelNamePopupUIBase::NameCheck> LevelNamePopupUIBase::CheckName(std::string name)
{
    if (!LevelDataContainer::IsLoaded())
    {
        Platform::Task<std::shared_ptr<LevelDataContainer>> build = LevelDataContainer::Build();
        const std::shared_ptr<LevelDataContainer> store = co_await build;
        if (store == nullptr)
        {
            co_return NameCheck::StoreFailed;
        }
    }
    co_return LevelDataContainer::HasMyMap(name) ? NameCheck::Taken : NameCheck::Free;
}

} // namespace Vantrel::UI
