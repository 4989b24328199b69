#pragma once

#include "data/localization/LocalizationStore.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The HUD's localised texts, fetched once when the HUD starts: the three counters' formats ("{0}" the count,
// "{1}" the limit) and the question asked before quitting with unsaved edits.
class EditorCounterTexts
{
public:
    static constexpr const char* BlockKey = "custom_level_limit_block_key";
    static constexpr const char* InteractionKey = "custom_level_limit_interaction_key";
    static constexpr const char* DecorationKey = "custom_level_limit_decoration_key";
    static constexpr const char* RequireSaveKey = "level_editor_save_message";

    explicit EditorCounterTexts(const Data::LocalizationStore& texts);

    // A format the formatter cannot read throws Tools::FormatException.
    std::string Blocks(std::int32_t current, std::int32_t max) const;
    std::string Interactions(std::int32_t current, std::int32_t max) const;
    std::string Decorations(std::int32_t current, std::int32_t max) const;
    const std::string& RequireSaveMessage() const { return _requireSave; }

private:
    std::string _blocks;
    std::string _interactions;
    std::string _decorations;
    std::string _requireSave;
};

} // namespace Vantrel::Engine::UserLevelEditor
