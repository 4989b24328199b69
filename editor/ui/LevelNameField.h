#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Engine::UserLevelEditor
{

// The name field of the save-under-a-new-name popup: what is typed is cleaned as it comes, the confirm button
// is enabled only while the trimmed text is a valid level name, and the text is trimmed when confirmed.
class LevelNameField
{
public:
    static constexpr std::size_t MaxCharacters = 20;

    // The field's text after a change: the cleaned form of typed, cut to the field's limit.
    const std::string& OnChanged(std::string_view typed);

    const std::string& Text() const { return _text; }
    bool IsConfirmEnabled() const { return _confirmEnabled; }
    // The name to save under, trimmed (and written back to the field); empty while confirm is disabled.
    std::string Confirm();

private:
    static std::string Trimmed(std::string_view text);

    std::string _text;
    bool _confirmEnabled = false;
};

} // namespace Vantrel::Engine::UserLevelEditor
