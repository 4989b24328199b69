#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// One slot of the HUD's decoration palette: the decoration id and the name of its icon sprite.
struct DecorationSlotData
{
    std::int32_t ID = 0;
    std::string IconPath;

    bool operator==(const DecorationSlotData&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
