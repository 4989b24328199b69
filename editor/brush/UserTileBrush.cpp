/*
 * Chooses a brush's pattern list by tile shape. ListFor builds a small BrushPatternList on each
 * call, and both the style lookup and Validate go through it, so the list names stand in one
 * place.
 */
#include "editor/brush/UserTileBrush.h"

namespace Vantrel::Engine::UserLevelEditor
{

BrushPatternList UserTileBrush::ListFor(TileBlockType type) const
{
    switch (type)
    {
    case TileBlockType::RampLeft:
        return {*_brush, "LeftRampsByPatterns"};
    case TileBlockType::RampRight:
        return {*_brush, "RightRampsByPatterns"};
    case TileBlockType::EaveLeft:
        return {*_brush, "LeftEavesByPatterns"};
    case TileBlockType::EaveRight:
        return {*_brush, "RightEavesByPatterns"};
    // Block has no case of its own and is served here.
    default:
        return {*_brush, "TilesByPatterns"};
    }
}

void UserTileBrush::Validate() const
{
    // The first list that fails throws, so the ones after it stay unchecked.
    for (TileBlockType type : {TileBlockType::Block, TileBlockType::RampLeft, TileBlockType::RampRight,
                               TileBlockType::EaveLeft, TileBlockType::EaveRight})
    {
        ListFor(type).Validate("TileBrush");
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
