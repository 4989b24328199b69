#pragma once

#include "level/MapUtils.h"

#include <string>
#include <string_view>

namespace Vantrel::Engine::UserLevelEditor
{

// The name field of the save-under-a-new-name popup: what is typed is cleaned as it comes, the confirm button
// is enabled only while the trimmed text is a valid level name, and the text is trimmed when confirmed, by
// the name popups' rule. Whether one of the player's own levels takes the name is the popups' CheckName.
class LevelNameField
{
public:
    static constexpr std::size_t MaxCharacters = MapUtils::MAX_MAP_NAME_LENGTH;

    // The field's text after a change: the cleaned form of typed, cut to the field's limit.
    const std::string& OnChanged(std::string_view typed);

    const std::string& Text() const { return _text; }
    bool IsConfirmEnabled() const { return _confirmEnabled; }
    // The name to save under, trimmed (and written back to the field); empty while confirm is disabled.
    std::string Confirm();

private:
    std::string _text;
    bool _confirmEnabled = false;
};

} // namespace Vantrel::Engine::UserLevelEditor
