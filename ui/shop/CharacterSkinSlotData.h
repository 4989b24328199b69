#pragma once

#include "framework/ui/ISlotUIData.h"
#include "match/core/backend/CharacterSkin.h"

#include <cstdint>

namespace Vantrel::UI
{

// The list record of a skin row: the skin and its runner, from the skin table row.
struct CharacterSkinSlotData final : Core::UI::ISlotUIData
{
    explicit CharacterSkinSlotData(const Engine::Data::CharacterSkinData* row) : Skin(row) {}

    std::int32_t Id() const { return Skin.Id(); }
    std::int32_t HeroId() const { return Skin.HeroId(); }

    Engine::CharacterSkin Skin;
};

} // namespace Vantrel::UI
