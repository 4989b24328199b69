#pragma once

#include "level/DecorationData.h"
#include "level/InteractionData.h"
#include "level/UserBrush.h"
#include "platform/content/ContentReference.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A level theme as a data asset (the theme table's ThemeDataPath is its address): the background, the tile,
// wire and climb brushes, the path-blocker line, and the entries of the level-object kinds and decorations.
//
// Its JSON form: {"BackgroundObjectReference": "<address>", "TileBrush": [{"Name": "...",
// "TargetObjectReference": "<address>"}, ...], "TileBrushPatterns": {"TilesByPatterns": [{"Pattern": <bits>,
// "ID": <style index>}, ...], ...}, "WireBrush": [...], "WireBrushPatterns": {...}, "ClimbBrush": [...],
// "ClimbBrushPatterns": {...},
// "PathBlockerLineReference": "<address>", "InteractionData": [{"Type": <kind number>, "IconPath": "...",
// "PrefabReference": "<address>", "EditorPrefabReference": "<address>" (optional), "EffectIds": [...],
// "SoundIds": [...]}, ...], "DecorationData": [{"ID": n, "Size": [x, y], "IconPath": "...",
// "PrefabReference": "<address>"}, ...]}.
class UserThemeData
{
public:
    Platform::Content::ContentReference BackgroundObjectReference;
    UserBrush TileBrush;
    UserBrush WireBrush;
    UserBrush ClimbBrush;
    Platform::Content::ContentReference PathBlockerLineReference;
    std::vector<Engine::UserLevelEditor::InteractionData> InteractionData;
    std::vector<Engine::UserLevelEditor::DecorationData> DecorationData;

    // The first entry of the kind, or null.
    const Engine::UserLevelEditor::InteractionData* FindInteraction(InteractionType type) const;
    // The first decoration of the id, or null.
    const Engine::UserLevelEditor::DecorationData* FindDecoration(std::int32_t id) const;

    // Throw std::invalid_argument naming the member for a malformed document (a missing or mistyped member,
    // a kind number out of range, a footprint below one cell).
    static std::shared_ptr<UserThemeData> FromJson(const nlohmann::json& document);
    static std::shared_ptr<UserThemeData> Parse(std::string_view text);
};

} // namespace Vantrel::Engine::UserLevelEditor
