/*
 * Puts the lobby on an account with a known deck and gives tests ways to reach the deck screen's
 * cards, slots and buttons. SetUp syncs that account from the scripted server, and State builds
 * both this first answer and the ones tests queue later, so an answer differs from the start just
 * in the cards and ids passed in. Open has to come before the card and slot lookups, which search
 * the open screen. Taps go through the pointer at a widget's laid-out place, and since a card may
 * scroll before it expands, ExpandedSoon belongs between tapping a card and tapping its menu.
 */
#pragma once

#include "tests/support/ui/LobbyScreenFixture.h"

#include "definition/deck.pb.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/shop/DeckEquippedSlotUI.h"
#include "ui/shop/DeckSlotUI.h"
#include "ui/shop/DeckUI.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

// The lobby with an account that owns six items of the content set and has three equipped, slot order
// differing from owned order, and the deck screen's paths and widgets.
class DeckScreenFixture : public LobbyScreenFixture
{
protected:
    // These names select the scripted answer and the recorded calls on the server, so they have to
    // match the service and method of the proto exactly.
    static constexpr const char* kUpdateEquippedCall = "/frontend.Deck/UpdateEquippedDeckItems";
    static constexpr const char* kUpgradeCall = "/frontend.Deck/UpgradeDeckItem";
    static constexpr const char* kList = "Center/DeckUI/List";
    static constexpr const char* kBlur = "Center/DeckUI/BlurBg";
    static constexpr const char* kPopup = "Top/DeckCardInformationUI/Panel";

    struct Card
    {
        std::int32_t Id = 0;
        std::int32_t Level = 1;
        std::int32_t Count = 0;
    };
    // Owned 20001, 20008, 20011, 20017, 20009, 20002 (in that order); the slots hold 20017, 20001, 20011.
    static std::vector<Card> OwnedCards()
    {
        // Tests rely on details of this list: 20001 comes first and is changed by index for the
        // upgrade answer, and 20008 is the one card at level 3.
        return {{20001, 2, 5}, {20008, 3, 1}, {20011, 1, 0}, {20017, 2, 2}, {20009, 2, 10}, {20002, 1, 0}};
    }
    // Leaves 20008, 20009 and 20002 as the owned cards that the list shows.
    static std::vector<std::int32_t> EquippedIds() { return {20017, 20001, 20011}; }

    static commons::UserState State(const std::vector<Card>& owned, const std::vector<std::int32_t>& equipped)
    {
        commons::UserState state = UserStateSamples::Accepted();
        // The sample account may bring deck entries of its own, and the add calls below append, so
        // both lists are emptied first.
        state.clear_owneddeckitems();
        state.clear_equippeddeckitemids();
        for (const Card& card : owned)
        {
            commons::DeckItemEntry& entry = *state.add_owneddeckitems();
            entry.set_deckitemid(card.Id);
            entry.set_level(card.Level);
            entry.set_count(card.Count);
        }
        for (std::int32_t id : equipped)
        {
            state.add_equippeddeckitemids(id);
        }
        return state;
    }

    void SetUp() override
    {
        EnterLobby();
        // The lobby's own puzzle sync has to be over before the default answer changes; a failure
        // there ends SetUp at once.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = State(OwnedCards(), EquippedIds());
        // Set as the default rather than queued, so any later sync gets the same account and does
        // not undo the deck in the middle of a test.
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        ASSERT_NO_FATAL_FAILURE(SyncAccount());
    }

    UI::DeckUI& Open()
    {
        UI::DeckUI* screen = ScreenManager().OpenUI<UI::DeckUI>();
        EXPECT_NE(screen, nullptr) << "the lobby lists the deck screen";
        // The list fills some steps after the screen opens. The two further steps let the layout
        // settle before positions are read or tapped.
        StepUntilTrue([&] { return !Cards().empty(); });
        Step(2);
        return *screen;
    }

    // The list's cards that hold an item and are shown, in list order.
    std::vector<UI::DeckSlotUI*> Cards()
    {
        std::vector<UI::DeckSlotUI*> cards;
        for (Core::UI::ISlotUI* slot : Screens().Get<Core::UI::VTScrollListUIBase>(kList).SlotComponents())
        {
            auto* card = dynamic_cast<UI::DeckSlotUI*>(slot);
            // Slots without an item or not shown are passed over, so indices into the result count
            // what the player sees.
            if (card != nullptr && card->FetchedDeckItemId() > 0 && card->gameObject().ActiveInHierarchy())
            {
                cards.push_back(card);
            }
        }
        std::sort(
            cards.begin(), cards.end(),
            [](UI::DeckSlotUI* a, UI::DeckSlotUI* b)
            {
                // Sorted by place, not by the order of the slot components: y grows upwards, so
                // the larger y is the earlier line, and within a line x runs from left to right.
                return a->RectTransform()->AnchoredPosition().y > b->RectTransform()->AnchoredPosition().y ||
                       (a->RectTransform()->AnchoredPosition().y ==
                            b->RectTransform()->AnchoredPosition().y &&
                        a->RectTransform()->AnchoredPosition().x < b->RectTransform()->AnchoredPosition().x);
            });
        return cards;
    }
    // Null when no shown card holds the item, for instance because it is equipped. Look a card up
    // again after the list has been redrawn, as the list decides which item a widget holds.
    UI::DeckSlotUI* CardOf(std::int32_t itemId)
    {
        for (UI::DeckSlotUI* card : Cards())
        {
            if (card->FetchedDeckItemId() == itemId)
            {
                return card;
            }
        }
        return nullptr;
    }
    UI::DeckEquippedSlotUI& Slot(int index)
    {
        return Screens().Get<UI::DeckEquippedSlotUI>("Center/DeckUI/EquippedList/Slot" +
                                                     std::to_string(index));
    }
    std::string SlotPath(int index) { return "Center/DeckUI/EquippedList/Slot" + std::to_string(index); }

    // A tap on the middle of a widget.
    void Tap(Platform::Transform& transform)
    {
        // The reference cast throws for a transform that is no RectTransform, so a wrong target
        // fails loudly instead of tapping somewhere else.
        auto& rect = dynamic_cast<Platform::RectTransform&>(transform);
        // Brings the layout up to date, since after a scroll or an expansion the corners could
        // otherwise be those of the last drawn state.
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        rect.GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their mean is the centre. Press and release
        // happen there without a step or a move in between, which makes it a tap and not a drag.
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
    }
    void TapMenu(UI::DeckSlotUI& card, const char* button)
    {
        Tap(*card.gameObject().transform().Find(std::string("Menu/") + button));
    }
    float BlurAlpha() { return Screens().Get<Platform::Image>(kBlur).GetColor().a; }
    static float Angle(UI::DeckEquippedSlotUI& slot)
    {
        return slot.gameObject().transform().LocalRotation().EulerAngles().z;
    }
    std::vector<std::int32_t> AccountEquippedIds()
    {
        // Returns a copy, so a list taken before a call can be compared with the account after it.
        return Engine::IUserDataManager::Instance()->UserData().EquippedDeckItemIds;
    }
    // Waits until the card has scrolled into view and expanded.
    bool ExpandedSoon(UI::DeckSlotUI& card)
    {
        // True as soon as the card is open, also when it already was; false when the wait runs
        // out.
        return StepUntilTrue([&] { return card.Expand(); });
    }
};

} // namespace Vantrel::Testing
