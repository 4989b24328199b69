#pragma once

#include "level/LevelStreamDeclined.h"
#include "level/LevelStreamLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The class layouts a level stream has brought, by the id of the object that brought each. Looking up an id
// no layout came with, or bringing one under an id of 65,536 or more in magnitude, declines the stream.
class LevelStreamLayouts
{
public:
    const LevelStreamLayout& Add(std::int32_t id, LevelStreamLayout layout);

    [[gnu::always_inline]] const LevelStreamLayout& Of(std::int32_t id)
    {
        // Records of a few layouts alternate (a record, its values, its cells): the last layouts looked up
        // are kept by the low bits of their id.
        Hit& hit = _recent[static_cast<std::uint32_t>(id) & (Recent - 1)];
        if (hit.Id == id && hit.Found != nullptr)
        {
            return *hit.Found;
        }
        const LevelStreamLayout& found = LookUp(id);
        hit = Hit{id, &found};
        return found;
    }

    // The layout an id brought, or null: for looking ahead without declining.
    const LevelStreamLayout* Find(std::int32_t id) const;

private:
    struct Hit
    {
        std::int32_t Id = 0;
        const LevelStreamLayout* Found = nullptr;
    };
    static constexpr std::size_t Recent = 8;

    const LevelStreamLayout& LookUp(std::int32_t id) const;
    const LevelStreamLayout*& Slot(std::int32_t id);

    std::array<Hit, Recent> _recent{};
    std::vector<const LevelStreamLayout*> _byPositiveId;
    std::vector<const LevelStreamLayout*> _byNegativeId;
    std::vector<std::unique_ptr<LevelStreamLayout>> _layouts;
};

} // namespace Vantrel::Engine::UserLevelEditor
