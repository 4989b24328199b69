// The power-up deck screen in the lobby over the frontend service on the scripted server: the hub opens it,
// its list and equipped row follow the account, a tapped card scrolls into view and expands on the clock,
// the equip sequence dims and shakes until a slot is tapped and sends the equipped ids in slot order, and a
// failed equip leaves the account as it was.
#include "tests/ui/shop/deck/DeckScreenFixture.h"

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "framework/sound/SoundManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "ui/AnnouncementUI.h"
#include "ui/lobby/LobbyVirtualCamera.h"
#include "ui/shop/DeckCardInformationUI.h"
#include "ui/shop/DeckTexts.h"
#include "ui/shop/GalleryControlData.h"
#include "ui/shop/GalleryController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::DeckSlotUI;

// Adds nothing to the fixture; it gives the suite its own name, separate from other suites built
// on the same base.
class DeckScreen : public DeckScreenFixture
{
};

// A tutorial that plays the step it is given.
class PlayingTutorial final : public Engine::ITutorialInvoker
{
public:
    // Installs itself as the running tutorial on construction, so its scope in the test is the
    // time during which a tutorial plays.
    explicit PlayingTutorial(Engine::TutorialStep step) : _step(step)
    {
        Engine::ITutorialInvoker::SetInstance(this);
    }
    // Sets the instance to null and does not restore an earlier one, so two of these must not
    // overlap.
    ~PlayingTutorial() override { Engine::ITutorialInvoker::SetInstance(nullptr); }
    bool IsCompleted(Engine::TutorialStep) const override { return false; }
    bool TryStartTutorial(Engine::TutorialStep) override { return false; }
    void RequestTutorialComplete(Engine::TutorialStep) override {}
    bool IsPlayingAnyOf(std::span<const Engine::TutorialStep> steps) const override
    {
        // An empty list of steps asks whether anything is playing at all, and this tutorial always
        // is.
        return steps.empty() || std::find(steps.begin(), steps.end(), _step) != steps.end();
    }

private:
    Engine::TutorialStep _step;
};

TEST_F(DeckScreen, TheHubOpensItOnTheAccountsDeck)
{
    // Goes through the hub's own button instead of Open(), so the way into the screen is covered
    // too.
    Screens().Click("Bottom/LobbyUI/LeftTabs/PowerUps");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::DeckUI>() && !Cards().empty(); }));
    Step(2);

    // The slots in slot order, the rest empty.
    for (int i = 0; i < 3; ++i)
    {
        // Fatal, because the following lines read the item out of the optional.
        ASSERT_TRUE(Slot(i).DeckItem().has_value()) << i;
        EXPECT_EQ(Slot(i).DeckItem()->ItemId, EquippedIds()[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(Screens().Text(SlotPath(i) + "/Name"),
                  UI::DeckTexts::Name(EquippedIds()[static_cast<std::size_t>(i)]));
    }
    // Slot 1 holds 20001, which the account has at level 2.
    EXPECT_EQ(Screens().Text(SlotPath(1) + "/Card/Level"), "2");
    // Three ids are equipped, so slot 3 is the first empty one; its card must be hidden, not just
    // blank.
    EXPECT_FALSE(Slot(3).DeckItem().has_value());
    EXPECT_FALSE(Screens().Shown(SlotPath(3) + "/Card"));

    // The owned unequipped items first, then by unlock level; the cards in view are the list's first.
    const std::vector<DeckSlotUI*> cards = Cards();
    ASSERT_GE(cards.size(), 8u);
    // The owned cards 20008, 20009 and 20002 come first in order of their unlock levels 1, 2 and
    // 3. 20022 follows as the one level 1 item that is neither owned nor equipped, and the rest
    // continue by unlock level.
    const std::vector<std::int32_t> first{20008, 20009, 20002, 20022, 20012, 20015, 20014, 20018};
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(cards[i]->FetchedDeckItemId(), first[i]) << i;
    }
    // The first card is 20008, owned and unlocked from level 1, so it has no lock cover and its
    // equip button can be pressed.
    EXPECT_FALSE(
        Screens().Shown(std::string(kList) + "/Content/" + cards[0]->gameObject().Name() + "/Locked"));
    EXPECT_TRUE(cards[0]
                    ->gameObject()
                    .transform()
                    .Find("Menu/EquipButton")
                    ->gameObject()
                    .GetComponent<Platform::Button>()
                    ->IsInteractable());
    // The fourth card is 20022: its unlock level is reached, so the cover names the missing
    // ownership and not a level.
    EXPECT_EQ(cards[3]
                  ->gameObject()
                  .transform()
                  .Find("Locked/Text")
                  ->gameObject()
                  .GetComponent<Platform::Text>()
                  ->GetText(),
              "Not owned");
    EXPECT_EQ(cards[0]
                  ->gameObject()
                  .transform()
                  .Find("Name")
                  ->gameObject()
                  .GetComponent<Platform::Text>()
                  ->GetText(),
              UI::DeckTexts::Name(20008));
}

TEST_F(DeckScreen, ATappedCardScrollsIntoViewThenExpandsAndASecondTapClosesIt)
{
    Open();
    // The second line lies below the viewport's expanded reach: it scrolls first.
    DeckSlotUI* card = Cards().at(4);
    // Read before the tap, so the focus texts are compared with the item that was chosen.
    const std::int32_t id = card->FetchedDeckItemId();
    Platform::RectTransform& content = *Screens().Get<Platform::ScrollRect>(kList).Content();
    Tap(card->gameObject().transform());
    // Checked right after the tap without a step. Expanding before the scroll is over would put
    // the card's lower part outside the viewport.
    EXPECT_FALSE(card->Expand()) << "it expands only once its scroll has ended";
    EXPECT_EQ(Screens().Text("Center/DeckUI/FocusName"), "");
    ASSERT_TRUE(ExpandedSoon(*card));
    // The same sum as in the scroll rule: the second line's top at 400 plus 300 for the card and
    // 90 for its expansion is 790, less the viewport's 560.
    EXPECT_NEAR(content.AnchoredPosition().y, 230.0f, 0.5f)
        << "the expanded card's bottom at the viewport's bottom";
    EXPECT_EQ(Screens().Text("Center/DeckUI/FocusName"), UI::DeckTexts::Name(id));
    EXPECT_EQ(Screens().Text("Center/DeckUI/FocusDesc"), UI::DeckTexts::Description(id));
    // The focus is exclusive, so the comparison demands that the tapped card is open and the
    // others are closed.
    for (DeckSlotUI* other : Cards())
    {
        EXPECT_EQ(other->Expand(), other == card) << other->FetchedDeckItemId();
    }

    Tap(card->gameObject().transform());
    EXPECT_FALSE(card->Expand());
    EXPECT_EQ(Screens().Text("Center/DeckUI/FocusName"), "");

    // A card in view expands at once, another one takes the focus over, and a drag on the list drops it.
    DeckSlotUI* inView = Cards().at(5);
    // This card is in the line just scrolled into view, so no scroll is needed and its expansion
    // is expected without a wait.
    Tap(inView->gameObject().transform());
    EXPECT_TRUE(inView->Expand());
    DeckSlotUI* next = Cards().at(6);
    Tap(next->gameObject().transform());
    EXPECT_TRUE(next->Expand());
    EXPECT_FALSE(inView->Expand());
    Platform::PointerEventData drag(Platform::EventSystem::Current());
    // The drag's start is sent to the list directly; dropping the focus depends on that event
    // alone and not on how far the pointer moves.
    Screens().Get<UI::DeckScrollListUI>(kList).OnBeginDrag(drag);
    EXPECT_FALSE(next->Expand()) << "the drag's start drops the focus";
    EXPECT_EQ(Screens().Text("Center/DeckUI/FocusName"), "");
}

TEST_F(DeckScreen, AFocusedCardAtTheListsEndGrowsTheContentByTheExpansion)
{
    // An item table of the owned items only: the three unequipped ones make one line, shorter than the view.
    std::shared_ptr<Engine::Data::GameDataAsset> tables =
        Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
    // Leaves the six owned items in the table. Three of them are equipped and therefore not
    // listed, so three cards remain.
    for (std::int32_t id : tables->Items.Keys())
    {
        const std::vector<Card> owned = OwnedCards();
        if (std::none_of(owned.begin(), owned.end(), [id](const Card& card) { return card.Id == id; }))
        {
            tables->Items.Remove(id);
        }
    }
    // Has to happen before Open(), as the list is built from the shared tables when the screen is
    // filled.
    Engine::Data::DataManager::Instance().ConvertToData(*tables);
    Open();
    ASSERT_EQ(Cards().size(), 3u);
    auto& list = Screens().Get<UI::DeckScrollListUI>(kList);
    Platform::RectTransform& content = *Screens().Get<Platform::ScrollRect>(kList).Content();
    // The length before any focus, taken as the base for both later comparisons. It includes no
    // expansion yet.
    const float plain = content.SizeDelta().y;
    DeckSlotUI* last = Cards().back();
    Tap(last->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*last));
    // The content grows by the height of the expansion, since the last line has nothing below it
    // that the open card could spread over and scroll into.
    EXPECT_FLOAT_EQ(content.SizeDelta().y, plain + list.SlotExpandSize().y);

    Tap(last->gameObject().transform());
    EXPECT_FLOAT_EQ(content.SizeDelta().y, plain) << "without a focus the content is its plain length";
}

TEST_F(DeckScreen, APressOutsideAnOpenCardClosesItExceptDuringAPowerUpTutorial)
{
    Open();
    DeckSlotUI* card = Cards().at(0);
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    {
        // Lives for this block alone. Its destructor removes the tutorial, so the later press on
        // the same title is treated normally.
        PlayingTutorial tutorial(Engine::TutorialStep::PowerUps);
        Screens().Click("Center/DeckUI/Title");
        EXPECT_TRUE(card->Expand()) << "the tutorial keeps the card open";
    }
    // Without it a press elsewhere closes the card and ends a wait for a slot.
    TapMenu(*card, "EquipButton");
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    // An id of 0 means that the slot is not waiting for an item.
    EXPECT_EQ(Slot(0).SelectingDeckItemId(), 0) << "a card tap cancels the wait";
    DeckSlotUI* other = Cards().at(1);
    Tap(other->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*other));
    TapMenu(*other, "EquipButton");
    // A second wait, now for the other card. The slots have to carry its id and not the one from
    // the cancelled wait.
    ASSERT_EQ(Slot(0).SelectingDeckItemId(), other->FetchedDeckItemId());
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    Screens().Click("Center/DeckUI/Title");
    // The title is the same target as under the tutorial, so the difference in outcome comes from
    // the tutorial alone.
    EXPECT_FALSE(card->Expand());
}

TEST_F(DeckScreen, EquipDimsAndShakesUntilASlotIsTappedThenSendsTheSlotOrder)
{
    Open();
    DeckSlotUI* card = CardOf(20008);
    ASSERT_NE(card, nullptr);
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    TapMenu(*card, "EquipButton");
    // The card closes as the wait begins.
    EXPECT_FALSE(card->Expand());
    // Slots 0 to 5 wait, the empty ones included, because an empty slot can take the item too.
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(Slot(i).SelectingDeckItemId(), 20008) << i;
    }
    // The backdrop dims over 0.2 s; the slots swing, neighbours out of phase.
    Step();
    // After one step the fade must have begun without being finished, which rules out a backdrop
    // that jumps to its full value.
    EXPECT_GT(BlurAlpha(), 0.0f);
    EXPECT_LT(BlurAlpha(), 0.6f);
    // A little longer than the 0.2 s fade, so the end value is reached and held.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(BlurAlpha(), 0.6f);
    EXPECT_TRUE(Screens().Get<UI::DeckEquippedListUI>("Center/DeckUI/EquippedList").IsShaking());
    EXPECT_NE(Angle(Slot(0)), Angle(Slot(1)));

    // Same owned cards, with 20008 in place of 20001 in the middle slot. Only the answer changes
    // the account, so it has to agree with the slot tapped below.
    frontend::UpdateEquippedDeckItemsResponse answer;
    *answer.mutable_userstate() = State(OwnedCards(), {20017, 20008, 20011});
    server.Enqueue(kUpdateEquippedCall, CallScript().Answer(answer));
    Tap(Slot(1).gameObject().transform());
    // The tapped slot drops its id when the call has been dealt with, so this is the sign that the
    // request and the answer are through.
    ASSERT_TRUE(StepUntilTrue([&] { return Slot(1).SelectingDeckItemId() == 0; }));
    const auto calls = server.Calls(kUpdateEquippedCall);
    // One tap sends one request; the check is fatal because the next line reads the first call.
    ASSERT_EQ(calls.size(), 1u);
    const auto request = calls[0].Request<frontend::UpdateEquippedDeckItemsRequest>();
    // Built by the client before any answer: {20017, 20001, 20011} with the id held by slot 1
    // replaced where it stands.
    EXPECT_EQ(std::vector<std::int32_t>(request.deckitemids().begin(), request.deckitemids().end()),
              (std::vector<std::int32_t>{20017, 20008, 20011}));

    // The answer is the account; the row and the list are drawn from it.
    EXPECT_EQ(AccountEquippedIds(), (std::vector<std::int32_t>{20017, 20008, 20011}));
    ASSERT_TRUE(Slot(1).DeckItem().has_value());
    EXPECT_EQ(Slot(1).DeckItem()->ItemId, 20008);
    // An equipped item leaves the list.
    EXPECT_EQ(CardOf(20008), nullptr);
    EXPECT_NE(CardOf(20001), nullptr) << "the replaced item is listed again";
    // 20001 unlocks at level 1 and has the lowest id there, so it sorts before the other owned
    // cards and takes the first place.
    EXPECT_EQ(Cards().at(0)->FetchedDeckItemId(), 20001) << "at its ordered place";
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(Slot(i).SelectingDeckItemId(), 0) << i;
    }
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(BlurAlpha(), 0.0f);
    EXPECT_FALSE(Screens().Get<UI::DeckEquippedListUI>("Center/DeckUI/EquippedList").IsShaking());
    for (int i = 0; i < 6; ++i)
    {
        // Taken modulo a full turn so that a rotation read as 360 counts as upright.
        EXPECT_NEAR(std::fmod(Angle(Slot(i)), 360.0f), 0.0f, 1e-3f) << "slot " << i << " is straight again";
    }
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
}

TEST_F(DeckScreen, AnEmptySlotTakesTheItemAtTheEnd)
{
    Open();
    DeckSlotUI* card = CardOf(20009);
    ASSERT_NE(card, nullptr);
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    TapMenu(*card, "EquipButton");
    // Four ids now: the new one stands at the end, although the tap goes to slot 4.
    frontend::UpdateEquippedDeckItemsResponse answer;
    *answer.mutable_userstate() = State(OwnedCards(), {20017, 20001, 20011, 20009});
    server.Enqueue(kUpdateEquippedCall, CallScript().Answer(answer));
    Tap(Slot(4).gameObject().transform());
    ASSERT_TRUE(StepUntilTrue([&] { return Slot(4).SelectingDeckItemId() == 0; }));
    const auto request =
        server.Calls(kUpdateEquippedCall).at(0).Request<frontend::UpdateEquippedDeckItemsRequest>();
    // Slots 0 to 2 are filled and slot 4 is empty, so the id is appended as the fourth entry. The
    // number of the tapped slot does not reach the server.
    EXPECT_EQ(std::vector<std::int32_t>(request.deckitemids().begin(), request.deckitemids().end()),
              (std::vector<std::int32_t>{20017, 20001, 20011, 20009}));
    ASSERT_TRUE(Slot(3).DeckItem().has_value())
        << "the row is drawn from the answer: the fourth item is in slot 3";
    EXPECT_EQ(Slot(3).DeckItem()->ItemId, 20009);
    // The tapped slot itself stays empty, as the row shows the ids without gaps.
    EXPECT_FALSE(Slot(4).DeckItem().has_value());
}

TEST_F(DeckScreen, AFailedEquipLeavesTheAccountAndKeepsTheOtherSlotsWaiting)
{
    Open();
    // Keeping the shared pointer allows a comparison by identity later, and it also keeps the
    // object alive, so a new account could not turn up at the same address.
    const std::shared_ptr<Engine::UserData> before =
        dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance())->HeldUserData();
    DeckSlotUI* card = CardOf(20008);
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    TapMenu(*card, "EquipButton");
    StepSeconds(0.25f);
    // The server refuses the call, so no new account arrives.
    server.Enqueue(kUpdateEquippedCall, CallScript().Fail(grpc::StatusCode::INVALID_ARGUMENT, "refused"));
    Tap(Slot(1).gameObject().transform());
    // The wait ends for the tapped slot even on failure, which makes this usable as the sign that
    // the call is over.
    ASSERT_TRUE(StepUntilTrue([&] { return Slot(1).SelectingDeckItemId() == 0; }));
    Step(2);

    // The same object means that no account was put in place of the old one. An edit inside that
    // object would go unnoticed here, which is why the ids are compared as well.
    EXPECT_EQ(dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance())->HeldUserData(),
              before);
    EXPECT_EQ(AccountEquippedIds(), EquippedIds()) << "the account's list is not edited";
    EXPECT_EQ(Slot(1).DeckItem()->ItemId, 20001);
    // The player can pick another slot without starting over, so the shaking and the dimmed
    // backdrop have to stay as well.
    EXPECT_EQ(Slot(0).SelectingDeckItemId(), 20008) << "the other slots still wait";
    EXPECT_TRUE(Screens().Get<UI::DeckEquippedListUI>("Center/DeckUI/EquippedList").IsShaking());
    EXPECT_FLOAT_EQ(BlurAlpha(), 0.6f);
    // A failed call must not leave the back key locked.
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
}

TEST_F(DeckScreen, AnItemTheAccountDoesNotOwnIsRefusedWithoutACall)
{
    Open();
    // Calls the slot directly, because a card that is not owned has its equip button disabled and
    // cannot start the wait by a tap. 20022 is in the tables but not among the owned cards.
    Platform::Task<void> sync = Slot(0).SyncDeckItem(20022);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    Step(2);
    EXPECT_EQ(Screens().Text("Top/AnnouncementUI/Panel/Message"),
              UI::DeckEquippedSlotUI::kInvalidRequestText);
    // The refusal comes from the client's own check, before a request is made.
    EXPECT_TRUE(server.Calls(kUpdateEquippedCall).empty());
    EXPECT_EQ(AccountEquippedIds(), EquippedIds());
}

TEST_F(DeckScreen, ClosingWhileWaitingEndsTheWaitFirst)
{
    Open();
    DeckSlotUI* card = CardOf(20008);
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    TapMenu(*card, "EquipButton");
    StepSeconds(0.25f);
    Screens().Click("Center/DeckUI/CloseButton");
    // Checked before any step: the wait is over as soon as the button is pressed, while the screen
    // itself may take some steps to close.
    EXPECT_EQ(Slot(0).SelectingDeckItemId(), 0);
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::DeckUI>(); }));
    // Leaving the screen cancels the equip and must not send one.
    EXPECT_TRUE(server.Calls(kUpdateEquippedCall).empty());
}

TEST_F(DeckScreen, WhileShownTheGalleryTakesTheDeckViewWithoutTurningAndGetsTheLobbysBackOnClose)
{
    UI::GalleryController* gallery = UI::GalleryController::Current();
    ASSERT_NE(gallery, nullptr) << "the lobby scene carries the gallery";
    // A copy, taken before the screen opens, to compare with what the gallery shows after closing.
    const UI::GalleryControlData lobby = gallery->CurrentGalleryControlData();
    Platform::GameObject& platform = gallery->transform().Find("HeroPlatform")->gameObject();
    // The platform has to be visible at first, or finding it hidden under the deck screen would
    // prove nothing.
    ASSERT_TRUE(platform.ActiveSelf());
    UI::DeckUI& screen = Open();
    // Fatal if both views are equal, since the checks for the switch and for the return could then
    // not be told apart.
    ASSERT_NE(screen.DeckGalleryData(), lobby) << "the screen brings a view of its own";
    EXPECT_EQ(gallery->CurrentGalleryControlData(), screen.DeckGalleryData());
    // The control data alone does not move anything; the camera's position shows that the view was
    // applied.
    EXPECT_EQ(gallery->HeroVirtualCamera()->transform().LocalPosition(),
              screen.DeckGalleryData().CameraPosition);
    EXPECT_FALSE(platform.ActiveSelf());
    EXPECT_TRUE(gallery->LockRotation()) << "drags do not turn the runner behind the list";

    Screens().Click("Center/DeckUI/CloseButton");
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::DeckUI>(); }));
    // Data, camera, platform and rotation lock are each checked again, because any of them could
    // be left in the deck's state on its own.
    EXPECT_EQ(gallery->CurrentGalleryControlData(), lobby);
    EXPECT_EQ(gallery->HeroVirtualCamera()->transform().LocalPosition(), lobby.CameraPosition);
    EXPECT_TRUE(platform.ActiveSelf());
    EXPECT_FALSE(gallery->LockRotation());
}

// ---- the card information

TEST_F(DeckScreen, InfoOpensTheCardAndItsEquipStartsTheWait)
{
    Open();
    // Owned at level 2 with 10 cards and not equipped, so both buttons of the popup have something
    // to offer.
    DeckSlotUI* card = CardOf(20009);
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    TapMenu(*card, "InfoButton");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::DeckCardInformationUI>(); }));
    Step();
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::DeckUI>()) << "the popup stands over the screen";
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/Name"), UI::DeckTexts::Name(20009));
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/Info/Desc"), UI::DeckTexts::Description(20009));
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/EquipButton/Label"), "Equip");
    // Rare level 2 costs 100 gold and 2 cards: the account has 1200 and 10.
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/UpgradeButton/Cost"), "100");
    EXPECT_TRUE(Screens().Shown(std::string(kPopup) + "/UpgradableHighlight"));
    EXPECT_TRUE(Screens().Shown(std::string(kPopup) + "/Info/Stats/Row0")) << "the item's stat rows";

    // The toggle swaps to the video page and back.
    Screens().Click(std::string(kPopup) + "/InfoToggle");
    // The two pages exclude each other, so both are checked after the switch.
    EXPECT_TRUE(Screens().Shown(std::string(kPopup) + "/Video"));
    EXPECT_FALSE(Screens().Shown(std::string(kPopup) + "/Info"));
    Screens().Click(std::string(kPopup) + "/InfoToggle");
    EXPECT_TRUE(Screens().Shown(std::string(kPopup) + "/Info"));

    Screens().Click(std::string(kPopup) + "/EquipButton");
    // The popup closes and the slots wait without a step in between, the same state that the
    // card's own equip button leads to.
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::DeckCardInformationUI>());
    EXPECT_EQ(Slot(2).SelectingDeckItemId(), 20009);

    // An equipped slot's Info shows its item as equipped.
    Screens().Click("Center/DeckUI/CloseButton");
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::DeckUI>(); }));
    Open();
    // With no wait running, a press on a filled slot opens its menu instead of equipping; the
    // screen was closed and reopened above to end the wait.
    Screens().Click(SlotPath(0));
    ASSERT_TRUE(Screens().Shown(SlotPath(0) + "/Menu"));
    Screens().Click(SlotPath(0) + "/Menu/InfoButton");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::DeckCardInformationUI>(); }));
    // Slot 0 holds 20017, and equipping it again makes no sense, so the label changes and the
    // button is disabled.
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/EquipButton/Label"), "Equipped");
    EXPECT_FALSE(Screens().Get<Platform::Button>(std::string(kPopup) + "/EquipButton").IsInteractable());
}

TEST_F(DeckScreen, UpgradeLocksTheBackKeyPlaysItsSoundAndRedrawsFromTheAnswer)
{
    Open();
    Screens().Click(SlotPath(1));
    Screens().Click(SlotPath(1) + "/Menu/InfoButton");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::DeckCardInformationUI>(); }));
    UI::DeckCardInformationUI& popup = *ScreenManager().GetUI<UI::DeckCardInformationUI>();
    // Slot 1 holds 20001 at level 2 with 5 cards; the costs below follow from that.
    ASSERT_EQ(popup.ShownItem()->ItemId, 20001);
    // Common level 2 costs 50 gold and 1 card.
    ASSERT_TRUE(Screens().Get<Platform::Button>(std::string(kPopup) + "/UpgradeButton").IsInteractable());

    std::vector<Card> upgraded = OwnedCards();
    // The first owned card after the upgrade: level 3, and 5 cards less the 1 spent leave 4.
    upgraded[0] = {20001, 3, 4};
    frontend::UpgradeDeckItemResponse answer;
    *answer.mutable_userstate() = State(upgraded, EquippedIds());
    // 1200 gold less the cost of 50.
    answer.mutable_userstate()->mutable_userdata()->set_gold(1150);
    // The delay holds the answer back, so the locked key, the disabled button and the running
    // effect can be observed while the call is under way.
    server.Enqueue(kUpgradeCall, CallScript().Delay(std::chrono::milliseconds(100)).Answer(answer));
    // Taken before the press; the sound is recognised by the counter having grown.
    const std::uint64_t sounds = Core::SoundManager::Instance().PlayRequests();

    Screens().Click(std::string(kPopup) + "/UpgradeButton");
    // Locked at once, without a step, so the popup cannot be left by the back key while the
    // upgrade is unanswered.
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    EXPECT_FALSE(Screens().Get<Platform::Button>(std::string(kPopup) + "/UpgradeButton").IsInteractable());
    EXPECT_TRUE(popup.IsEffectRunning());
    EXPECT_TRUE(Screens().Shown(std::string(kPopup) + "/Effects/common")) << "the rarity's effect";
    // The lock ends when the answer has been handled, so it serves as the signal that the upgrade
    // is complete.
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsEscapeLocked(); }));
    Step();

    EXPECT_EQ(server.Calls(kUpgradeCall).at(0).Request<frontend::UpgradeDeckItemRequest>().deckitemid(),
              20001);
    EXPECT_GT(Core::SoundManager::Instance().PlayRequests(), sounds);
    EXPECT_EQ(popup.ShownItem()->Level, 3) << "the popup is redrawn from the answer's account";
    // Level 3 costs 200 gold and 2 cards.
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/UpgradeButton/Cost"), "200");
    // The answered account has 1150 gold and 4 cards against a cost of 200 and 2, so a further
    // upgrade is possible.
    EXPECT_TRUE(Screens().Get<Platform::Button>(std::string(kPopup) + "/UpgradeButton").IsInteractable());
    EXPECT_FALSE(Screens().Shown(std::string(kPopup) + "/Effects/common")) << "the redraw hides the effect";
    // The slot behind the popup has to follow as well, not just the popup that made the call.
    EXPECT_EQ(Slot(1).DeckItem()->Level, 3) << "the deck screen is refreshed";
    EXPECT_EQ(Screens().Text(SlotPath(1) + "/Card/Level"), "3");
}

TEST_F(DeckScreen, AFailedUpgradeUnlocksAndRedrawsFromTheUnchangedAccount)
{
    Open();
    Screens().Click(SlotPath(1));
    Screens().Click(SlotPath(1) + "/Menu/InfoButton");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::DeckCardInformationUI>(); }));
    UI::DeckCardInformationUI& popup = *ScreenManager().GetUI<UI::DeckCardInformationUI>();
    // The button is enabled on the client's data, so the press does reach the server, and the
    // refusal has to be handled there.
    server.Enqueue(kUpgradeCall, CallScript().Fail(grpc::StatusCode::FAILED_PRECONDITION, "not enough gold"));
    const std::uint64_t sounds = Core::SoundManager::Instance().PlayRequests();

    Screens().Click(std::string(kPopup) + "/UpgradeButton");
    // The lock must also end on failure, otherwise the player would be stuck in the popup.
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsEscapeLocked(); }));
    Step();
    // An equal count also shows that the press itself requests no sound.
    EXPECT_EQ(Core::SoundManager::Instance().PlayRequests(), sounds) << "no upgrade sound";
    EXPECT_EQ(popup.ShownItem()->Level, 2);
    // Level 2 still costs 50 gold and 1 card, which the unchanged account can pay, so a second try
    // is possible.
    EXPECT_TRUE(Screens().Get<Platform::Button>(std::string(kPopup) + "/UpgradeButton").IsInteractable());
    EXPECT_EQ(Engine::IUserDataManager::Instance()->UserData().Gold(), 1200);
}

TEST_F(DeckScreen, OpenedFromElsewhereTheCardIsViewOnly)
{
    Open();
    // Opened without a card or a slot in between, as another screen would do it.
    UI::DeckCardInformationUI* popup = ScreenManager().OpenUI<UI::DeckCardInformationUI>();
    ASSERT_NE(popup, nullptr);
    // Other screens reach the popup through this interface, so it has to name the object that was
    // opened.
    ASSERT_EQ(UI::IDeckCardInformationUI::Instance(), popup);
    // Count 10 comes before level 2 in the constructor. The values are those of the owned card, so
    // ownership and price are no reason for disabled buttons.
    Engine::DeckItem card(20009, false, 10, 2, 0);
    // Set by hand, as the constructor takes no rarity and nothing here fills it from the table.
    card.RarityType = Engine::Data::RarityType::Rare;
    // False marks the card as not coming from the deck, and this alone makes it view-only.
    popup->SetCardInfo(card, false);
    Step();
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/EquipButton/Label"), "Locked");
    EXPECT_FALSE(Screens().Get<Platform::Button>(std::string(kPopup) + "/EquipButton").IsInteractable());
    EXPECT_FALSE(Screens().Get<Platform::Button>(std::string(kPopup) + "/UpgradeButton").IsInteractable());
    // The same card costs 100 when opened from the deck; here the price is left out together with
    // the upgrade.
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/UpgradeButton/Cost"), "");
    // The description side still works: a view-only card keeps its name.
    EXPECT_EQ(Screens().Text(std::string(kPopup) + "/Name"), UI::DeckTexts::Name(20009));
}

} // namespace
} // namespace Vantrel::Testing
