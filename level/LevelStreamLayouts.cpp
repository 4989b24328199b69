/*
 * Stores layouts under signed ids in two vectors, one for negative ids and one for the rest,
 * indexed by magnitude. The layouts themselves are owned through separate heap allocations, so
 * pointers to them stay valid while the vectors grow.
 */
#include "level/LevelStreamLayouts.h"

#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

std::size_t Magnitude(std::int32_t id)
{
    // Widened to 64 bits before negating, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    return id < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(id)) : static_cast<std::size_t>(id);
}

} // namespace

const LevelStreamLayout& LevelStreamLayouts::Add(std::int32_t id, LevelStreamLayout layout)
{
    // Taken first so that an id out of range declines before anything is stored. The reference
    // survives the push_back below, which grows a different vector.
    const LevelStreamLayout*& slot = Slot(id);
    layout.Id = id;
    _layouts.push_back(std::make_unique<LevelStreamLayout>(std::move(layout)));
    slot = _layouts.back().get();
    return *slot;
}

const LevelStreamLayout& LevelStreamLayouts::LookUp(std::int32_t id) const
{
    const auto& dense = id < 0 ? _byNegativeId : _byPositiveId;
    const std::size_t magnitude = Magnitude(id);
    if (magnitude >= dense.size() || dense[magnitude] == nullptr)
    {
        DeclineLevelStream();
    }
    return *dense[magnitude];
}

const LevelStreamLayout* LevelStreamLayouts::Find(std::int32_t id) const
{
    const auto& dense = id < 0 ? _byNegativeId : _byPositiveId;
    const std::size_t magnitude = Magnitude(id);
    return magnitude < dense.size() ? dense[magnitude] : nullptr;
}

const LevelStreamLayout*& LevelStreamLayouts::Slot(std::int32_t id)
{
    const std::size_t magnitude = Magnitude(id);
    if (magnitude >= 65536)
    {
        DeclineLevelStream();
    }
    auto& dense = id < 0 ? _byNegativeId : _byPositiveId;
    if (magnitude >= dense.size())
    {
        dense.resize(magnitude + 1, nullptr);
    }
    return dense[magnitude];
}

} // namespace Vantrel::Engine::UserLevelEditor
