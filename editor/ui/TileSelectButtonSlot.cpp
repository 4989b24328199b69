/*
 * Names a tile button from the tile table when it wakes and sends its presses to the HUD above it.
 * The tile kind comes from the field itself, so no setup call is needed.
 */
#include "editor/ui/TileSelectButtonSlot.h"

#include "data/tables/DataManager.h"
#include "data/tables/TileInfoData.h"
#include "editor/ui/UserLevelEditorUI.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The listener state stays behind; the copy registers its own in Awake.
TileSelectButtonSlot::TileSelectButtonSlot(const TileSelectButtonSlot& other)
    : Cloneable(other), _tileType(other._tileType), _textTileName(other._textTileName), _button(other._button)
{
}

void TileSelectButtonSlot::Awake()
{
    if (Platform::Text* name = _textTileName.Get())
    {
        std::string text;
        if (Data::DataManager::HasInstance())
        {
            // The editor and the table have separate tile enums; the cast through the integer
            // relies on both using the same numbers.
            if (const auto* found = Data::DataManager::Instance().TileInfoData().Find(
                    static_cast<Data::TileType>(static_cast<std::int32_t>(_tileType))))
            {
                text = (*found)->Name();
            }
        }
        name->SetText(text);
    }
    if (Platform::Button* button = _button.Get())
    {
        _listener = button->OnClick().AddListener([this] { OnButtonClicked(); });
        _wired = true;
    }
}

void TileSelectButtonSlot::OnDestroy()
{
    if (Platform::Button* button = _button.Get(); button != nullptr && _wired)
    {
        button->OnClick().RemoveListener(_listener);
    }
    _wired = false;
}

void TileSelectButtonSlot::OnButtonClicked()
{
    // Looked up on each press, so the button needs no stored HUD pointer.
    if (auto* hud = GetComponentInParent<UserLevelEditorUI>(true))
    {
        hud->OnTileSlotClicked(_tileType);
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
