#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// What the deck screens read of the item table and the account by item id.
class DeckTexts
{
public:
    DeckTexts() = delete;

    // The item's name and description; empty for an id the item table lacks (or whose skill is missing).
    static std::string Name(std::int32_t itemId);
    static std::string Description(std::int32_t itemId);
    // The held account's level, 0 without an account manager.
    static std::int32_t AccountLevel();
};

} // namespace Vantrel::UI
