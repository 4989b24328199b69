#include "editor/ui/LevelNameField.h"

#include "level/MapUtils.h"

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
    _confirmEnabled = MapUtils::IsValidName(Trimmed(_text));
    return _text;
}

std::string LevelNameField::Confirm()
{
    if (!_confirmEnabled)
    {
        return {};
    }
    _text = Trimmed(_text);
    return _text;
}

std::string LevelNameField::Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
    {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace Vantrel::Engine::UserLevelEditor
