/*
 * Holds a snapshot that OnEvent refreshes in one go and the accessors expose, so the four values
 * belong to the same account sync.
 */
#pragma once

#include "match/core/backend/UserDataSyncEvent.h"
#include "match/core/backend/UserHero.h"
#include "match/core/skills/deck/DeckItem.h"
#include "platform/toolkit/EventListener.h"
#include "tutorial/observers/TutorialConditionObserver.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

// Keeps the runners, deck items, hero material and gold of the last synchronised account.
class UpgradableContentsObserver final : public TutorialConditionObserver,
                                         public Platform::EventListener<UserDataSyncEvent>
{
public:
    UpgradableContentsObserver();
    ~UpgradableContentsObserver() override;
    void Dispose() override;
    void OnEvent(const UserDataSyncEvent& event) override;

    // Refers to the live vector: the next sync that brings an account assigns over it, which can
    // invalidate iterators and element references.
    const std::vector<UserHero>& OwnedHeroes() const { return _heroes; }
    const std::vector<DeckItem>& OwnedDeckItems() const { return _deckItems; }
    std::int32_t CurrentHeroMaterialStocks() const { return _heroMaterial; }
    std::int32_t CurrentGolds() const { return _gold; }

private:
    std::vector<UserHero> _heroes;
    std::vector<DeckItem> _deckItems;
    // Stays 0, as the lists stay empty, until a sync first brings an account.
    std::int32_t _heroMaterial = 0;
    std::int32_t _gold = 0;
};

} // namespace Vantrel::Engine::Tutorial
