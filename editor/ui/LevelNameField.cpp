#include "editor/ui/LevelNameField.h"

#include "level/MapUtils.h"
#include "ui/levels/LevelNamePopupUIBase.h"

namespace Vantrel::Engine::UserLevelEditor
{

const std::string& LevelNameField::OnChanged(std::string_view typed)
{
    // A cleaned name is ASCII, so the cut never splits a character.
    _text = MapUtils::SanitizeMapName(typed);
    if (_text.size() > MaxCharacters)
    {
        _text.resize(MaxCharacters);
    }
    // The name popups' rule: the text, trimmed, is a valid level name.
    _confirmEnabled = UI::LevelNamePopupUIBase::IsConfirmable(_text);
    return _text;
}

std::string LevelNameField::Confirm()
{
    if (!_confirmEnabled)
    {
        return {};
    }
    _text = UI::LevelNamePopupUIBase::Trim(_text);
    return _text;
}

} // namespace Vantrel::Engine::UserLevelEditor
