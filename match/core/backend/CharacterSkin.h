#pragma once

#include <cstdint>

namespace Vantrel::Engine
{
namespace Data
{
struct CharacterSkinData;
}

// A skin as the locker room lists it: its id, its runner and whether it is worn.
class CharacterSkin
{
public:
    // From a skin table row; without one both ids stay 0.
    explicit CharacterSkin(const Data::CharacterSkinData* row);

    std::int32_t Id() const { return _id; }
    std::int32_t HeroId() const { return _heroId; }
    bool Equipped = false;

private:
    std::int32_t _id = 0;
    std::int32_t _heroId = 0;
};

} // namespace Vantrel::Engine
