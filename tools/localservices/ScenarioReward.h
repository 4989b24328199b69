#pragma once

#include <string>

namespace Vantrel::LocalServices
{

// One content a purchase or a claim grants: what it adds to the account and the ids it is named by.
struct ScenarioReward
{
    enum class Grant
    {
        Gold,
        Gem,
        Cash,
        HeroMaterial,
        BoxTicket,
        Runner,   // the runner `target` (a hero id); owned already: its card count grows by `amount`
        DeckItem, // the deck item `target` (a deck item id); its count grows by `amount`
    };

    // The content id of the answer's claim entry, and the reward id a product lists (the content id when the
    // scenario names none).
    std::string contentId;
    std::string rewardId;
    Grant grant = Grant::Gold;
    std::string target;
    int amount = 0;
};

} // namespace Vantrel::LocalServices
