/*
 * Walks the entries once, looks up each one's flag in a map and copies the entries that are not
 * ruled out. Objects are looked up by their type and decorations by their ID, and both share the
 * same test for withheld flags.
 */
#include "editor/ui/EditorPaletteFilter.h"

namespace Vantrel::Engine::UserLevelEditor
{

std::vector<ObjectSlotData> EditorPaletteFilter::Objects(std::span<const ObjectSlotData> entries,
                                                         const ObjectFlags& flags,
                                                         UserEditorGameMode gameMode)
{
    std::vector<ObjectSlotData> offered;
    for (const ObjectSlotData& entry : entries)
    {
        const auto found = flags.find(entry.Type);
        // The end() test must come first, as found->second may not be read without a match. A
        // found flag drops the entry if it is withheld or does not match the game mode.
        if (found != flags.end() &&
            (IsWithheld(found->second) || !FlagMatchesGameMode(gameMode, found->second)))
        {
            continue;
        }
        offered.push_back(entry);
    }
    return offered;
}

std::vector<DecorationSlotData> EditorPaletteFilter::Decorations(std::span<const DecorationSlotData> entries,
                                                                 const DecorationFlags& flags)
{
    std::vector<DecorationSlotData> offered;
    for (const DecorationSlotData& entry : entries)
    {
        const auto found = flags.find(entry.ID);
        if (found != flags.end() && IsWithheld(found->second))
        {
            continue;
        }
        offered.push_back(entry);
    }
    return offered;
}

// One of the two flags is enough to withhold an entry, whatever else its flag contains.
bool EditorPaletteFilter::IsWithheld(LevelEditorObjectFlag flag)
{
    return FlagContains(flag, LevelEditorObjectFlag::Hidden) ||
           FlagContains(flag, LevelEditorObjectFlag::EditorOnly);
}

} // namespace Vantrel::Engine::UserLevelEditor
