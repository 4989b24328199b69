/*
 * Builds a theme from a JSON document and answers lookups in it by interaction type or decoration
 * ID. Text goes through Parse, which hands the parsed document to FromJson; that fills a new theme
 * section by section with the small readers above it. The readers pass along a path naming the
 * place in the document, and the first check that fails throws std::invalid_argument with it, so a
 * caller gets a whole theme or none. Optional members may be absent or null and then read as
 * empty.
 */
#include "level/UserThemeData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// Does not return, and the callers lean on that: Member, for one, would otherwise go on to
// dereference the end iterator. A failure at "TileBrush[0]" reads "theme: TileBrush[0]: not an
// object".
[[noreturn]] void Refuse(const std::string& where, const std::string& what)
{
    throw std::invalid_argument("theme: " + where + ": " + what);
}

// Returns a reference into the document, so it lasts only as long as that does. A null member
// counts as present here, unlike in Text, and is left to the caller's type check.
const nlohmann::json& Member(const nlohmann::json& object, const char* name, const std::string& where)
{
    auto found = object.find(name);
    if (found == object.end())
    {
        Refuse(where, std::string("member \"") + name + "\" is missing");
    }
    return *found;
}

// Null and absent are treated alike: refused when required, empty text otherwise. An empty text
// that is present passes even when required.
std::string Text(const nlohmann::json& object, const char* name, const std::string& where, bool required)
{
    auto found = object.find(name);
    if (found == object.end() || found->is_null())
    {
        if (required)
        {
            Refuse(where, std::string("member \"") + name + "\" is missing");
        }
        return {};
    }
    if (!found->is_string())
    {
        Refuse(where, std::string("member \"") + name + "\" is not a text");
    }
    return found->get<std::string>();
}

std::int32_t Integer(const nlohmann::json& value, const std::string& where)
{
    // The library keeps 3.0 as a floating-point number, so it is refused although its value is
    // whole.
    if (!value.is_number_integer())
    {
        Refuse(where, "not a whole number");
    }
    // Compares in 64 bits before narrowing, so 2147483648 is refused instead of turning into a
    // negative number.
    const auto number = value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX)
    {
        Refuse(where, "out of range");
    }
    return static_cast<std::int32_t>(number);
}

std::vector<std::int32_t> Integers(const nlohmann::json& object, const char* name, const std::string& where)
{
    std::vector<std::int32_t> values;
    auto found = object.find(name);
    // Unlike List, takes an absent or null member as no entries.
    if (found == object.end() || found->is_null())
    {
        return values;
    }
    if (!found->is_array())
    {
        Refuse(where, std::string("member \"") + name + "\" is not a list");
    }
    for (std::size_t i = 0; i < found->size(); ++i)
    {
        // The path reaches down to the element, as in InteractionData[2].EffectIds[0].
        values.push_back(Integer((*found)[i], where + "." + name + "[" + std::to_string(i) + "]"));
    }
    return values;
}

const nlohmann::json& List(const nlohmann::json& object, const char* name, const std::string& where)
{
    const nlohmann::json& list = Member(object, name, where);
    if (!list.is_array())
    {
        Refuse(where, std::string("member \"") + name + "\" is not a list");
    }
    return list;
}

// The pattern lists of a brush: an object of lists of {"Pattern": bits, "ID": style index}, under the brush's
// name followed by "Patterns"; a theme without it has no lists.
void ReadPatternLists(const nlohmann::json& document, const std::string& name, UserBrush& brush)
{
    // For the brush TileBrush this is TileBrushPatterns.
    const std::string member = name + "Patterns";
    auto found = document.find(member);
    if (found == document.end() || found->is_null())
    {
        return;
    }
    if (!found->is_object())
    {
        Refuse(member, "not an object");
    }
    for (const auto& [listName, list] : found->items())
    {
        const std::string where = member + "." + listName;
        if (!list.is_array())
        {
            Refuse(where, "not a list");
        }
        // Taken before the loop, so a list with no elements still enters its name in PatternLists.
        std::vector<UserBrushPattern>& entries = brush.PatternLists[listName];
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (!list[i].is_object())
            {
                Refuse(at, "not an object");
            }
            UserBrushPattern entry;
            entry.Pattern = Integer(Member(list[i], "Pattern", at), at + ".Pattern");
            entry.ID = Integer(Member(list[i], "ID", at), at + ".ID");
            entries.push_back(entry);
        }
    }
}

UserBrush ReadBrush(const nlohmann::json& document, const char* name)
{
    UserBrush brush;
    // Read before the styles, so when both are malformed the pattern error is the one reported.
    ReadPatternLists(document, name, brush);
    const nlohmann::json& styles = List(document, name, "document");
    for (std::size_t i = 0; i < styles.size(); ++i)
    {
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        if (!styles[i].is_object())
        {
            Refuse(where, "not an object");
        }
        UserBrushStyle style;
        style.Name = Text(styles[i], "Name", where, false);
        style.TargetObjectReference =
            Platform::Content::ContentReference(Text(styles[i], "TargetObjectReference", where, true));
        brush.UserBrushStyles.push_back(std::move(style));
    }
    return brush;
}

} // namespace

// Scans in document order and returns the first match, or null if there is none. FromJson does not
// refuse a repeated type, so a later entry with the same type is not reached. The pointer refers
// into the vector and is invalid once that is reallocated or destroyed.
const InteractionData* UserThemeData::FindInteraction(InteractionType type) const
{
    for (const auto& entry : InteractionData)
    {
        if (entry.Type == type)
        {
            return &entry;
        }
    }
    return nullptr;
}

// Works like FindInteraction, keyed by ID; with IDs 4, 7, 7 a search for 7 gives the second entry
// and 5 gives null.
const DecorationData* UserThemeData::FindDecoration(std::int32_t id) const
{
    for (const auto& entry : DecorationData)
    {
        if (entry.ID == id)
        {
            return &entry;
        }
    }
    return nullptr;
}

std::shared_ptr<UserThemeData> UserThemeData::FromJson(const nlohmann::json& document)
{
    if (!document.is_object())
    {
        Refuse("document", "not an object");
    }
    auto theme = std::make_shared<UserThemeData>();
    theme->BackgroundObjectReference =
        Platform::Content::ContentReference(Text(document, "BackgroundObjectReference", "document", false));
    theme->TileBrush = ReadBrush(document, "TileBrush");
    theme->WireBrush = ReadBrush(document, "WireBrush");
    theme->ClimbBrush = ReadBrush(document, "ClimbBrush");
    theme->PathBlockerLineReference =
        Platform::Content::ContentReference(Text(document, "PathBlockerLineReference", "document", false));

    const nlohmann::json& kinds = List(document, "InteractionData", "document");
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        const std::string where = "InteractionData[" + std::to_string(i) + "]";
        if (!kinds[i].is_object())
        {
            Refuse(where, "not an object");
        }
        // Qualified because the plain name means the theme's vector member inside this method.
        Engine::UserLevelEditor::InteractionData entry;
        const std::int32_t type = Integer(Member(kinds[i], "Type", where), where + ".Type");
        // Checked before the cast, so that no value outside 0 to MAX - 1 becomes an
        // InteractionType.
        if (type < 0 || type >= static_cast<std::int32_t>(InteractionType::MAX))
        {
            Refuse(where, "kind " + std::to_string(type) + " is not a level-object kind");
        }
        entry.Type = static_cast<InteractionType>(type);
        entry.IconPath = Text(kinds[i], "IconPath", where, false);
        entry.PrefabReference =
            Platform::Content::ContentReference(Text(kinds[i], "PrefabReference", where, true));
        entry.EditorPrefabReference =
            Platform::Content::ContentReference(Text(kinds[i], "EditorPrefabReference", where, false));
        entry.EffectIds = Integers(kinds[i], "EffectIds", where);
        entry.SoundIds = Integers(kinds[i], "SoundIds", where);
        theme->InteractionData.push_back(std::move(entry));
    }

    const nlohmann::json& decorations = List(document, "DecorationData", "document");
    for (std::size_t i = 0; i < decorations.size(); ++i)
    {
        const std::string where = "DecorationData[" + std::to_string(i) + "]";
        if (!decorations[i].is_object())
        {
            Refuse(where, "not an object");
        }
        Engine::UserLevelEditor::DecorationData entry;
        entry.ID = Integer(Member(decorations[i], "ID", where), where + ".ID");
        const nlohmann::json& size = Member(decorations[i], "Size", where);
        // Requires exactly two elements before indexing them; [2, 3] becomes x 2, y 3, and [0, 3]
        // is refused below.
        if (!size.is_array() || size.size() != 2)
        {
            Refuse(where, "member \"Size\" is not a pair of whole numbers");
        }
        entry.Size =
            Platform::Vector2Int(Integer(size[0], where + ".Size"), Integer(size[1], where + ".Size"));
        if (entry.Size.x < 1 || entry.Size.y < 1)
        {
            Refuse(where, "a footprint is at least one cell");
        }
        entry.IconPath = Text(decorations[i], "IconPath", where, false);
        entry.PrefabReference =
            Platform::Content::ContentReference(Text(decorations[i], "PrefabReference", where, true));
        theme->DecorationData.push_back(std::move(entry));
    }
    return theme;
}

std::shared_ptr<UserThemeData> UserThemeData::Parse(std::string_view text)
{
    nlohmann::json document;
    try
    {
        document = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        // Turned into the exception the other checks throw, so callers of Parse handle bad syntax
        // and bad content alike. Empty text ends here too.
        Refuse("document", std::string("not JSON: ") + error.what());
    }
    return FromJson(document);
}

} // namespace Vantrel::Engine::UserLevelEditor
