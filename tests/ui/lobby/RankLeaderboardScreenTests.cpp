// The rank leaderboard's rows, list and detail view as their prefabs build them in the lobby, with the
// content set's hero and skin tables and the look-up over gRPC to the scripted server on 127.0.0.1.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/tools/SystemType.h"
#include "framework/ui/IBaseUI.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "ui/lobby/RankLeaderboardDeckSlotUI.h"
#include "ui/lobby/RankLeaderboardSlotListUI.h"
#include "ui/lobby/RankLeaderboardSlotUI.h"
#include "ui/lobby/RankLeaderboardViewUI.h"
#include "ui/shop/DeckCardInformationUI.h"
#include "ui/shop/IDeckCardInformationUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::RankLeaderboardSlotData;
using UI::Lobby::RankLeaderboardSlotListUI;
using UI::Lobby::RankLeaderboardSlotUI;
using UI::Lobby::RankLeaderboardViewUI;

// Full gRPC method path: the scripted server keys both its answers and its record of received
// calls by it, so scripting and checking have to use the same string.
constexpr const char* kRankScreenLookupCall = "/frontend.UserData/LookupUser";

// Ids of one hero and two of its skins. All zeros mean that no such hero was found, which SetUp
// checks through heroId alone.
struct RankSkinPair
{
    int heroId = 0;
    int firstSkin = 0;
    int secondSkin = 0;
};

// A hero of the content set with two skins.
RankSkinPair HeroWithTwoSkins()
{
    // Takes the first match in the table's own order, so which hero comes out depends on the
    // content set; the tests therefore compare with these ids and with looked-up names, not with
    // fixed ones.
    for (const auto& [heroId, skins] : Engine::Data::DataManager::Instance().CharacterSkinData())
    {
        // A hero may have a null skin list or null entries in it; both are passed over before the
        // ids are read.
        if (skins && skins->size() >= 2 && (*skins)[0] && (*skins)[1])
        {
            return {heroId, (*skins)[0]->ID, (*skins)[1]->ID};
        }
    }
    return {};
}

// A card of the item table's first item at the level.
Engine::DeckItem RankCard(int level)
{
    const auto& items = Engine::Data::DataManager::Instance().Items();
    Engine::DeckItem card;
    // With an empty item table the id is 0. The checks tell cards apart by level alone, so every
    // card may share one item.
    card.ItemId = items.Keys().empty() ? 0 : items.Keys().front();
    card.Level = level;
    return card;
}

// Builds a row's record the way the list takes it: the place stands beside the leaderboard entry,
// not in it. Hero and skin are strings here so that a test can hand in ids that are no numbers,
// such as "x7". The tag is the user id plus "#12", so "user-3" is shown as "user-3#12" and can be
// told from a tag that came with a look-up.
std::shared_ptr<RankLeaderboardSlotData> RankRow(std::int64_t place, const std::string& user, float mmr,
                                                 bool ranked, const std::string& heroId,
                                                 const std::string& skinId)
{
    commons::MmrLeaderboardEntry entry;
    entry.set_userid(user);
    entry.set_runnertag(user + "#12");
    entry.set_mmr(mmr);
    entry.set_ranked(ranked);
    entry.set_selectedheroid(heroId);
    entry.set_selectedskinid(skinId);
    return std::make_shared<RankLeaderboardSlotData>(place, std::move(entry));
}

// The card information popup's place in the scene: a screen that records the cards it is given.
class RankCardPopupStandIn final : public Platform::Behaviour,
                                   public Core::IBaseUI,
                                   public UI::IDeckCardInformationUI
{
public:
    Core::UILayerType LayerType() const override { return Core::UILayerType::Center; }
    void SetLayerType(Core::UILayerType) override {}
    void SetCardInfo(const Engine::DeckItem& deckItem, bool isOpenedByDeckUI) override
    {
        // Appends instead of overwriting, so a popup filled twice by one touch would show as a
        // second pair.
        shown.emplace_back(deckItem.Level, isOpenedByDeckUI);
    }
    std::vector<std::pair<int, bool>> shown;

protected:
    // Waking puts this component in place as the interface's instance; destroying it clears the
    // pointer, so that no caller is left with a dead screen.
    void Awake() override { UI::IDeckCardInformationUI::SetInstance(this); }
    void OnDestroy() override { UI::IDeckCardInformationUI::SetInstance(nullptr); }
};

// Puts the leaderboard's widgets on a canvas of their own inside a running lobby. SetUp picks the
// hero and skins, Make or MakeList builds the widget under test, and View() reads and clicks it by
// path. Frames pass only through Step and StepUntilTrue, so a test decides when deferred work has
// had its turn.
class RankLeaderboardScreenTest : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        skins = HeroWithTwoSkins();
        // A fatal failure here leaves the canvas and driver null. GoogleTest then skips the test
        // body but still runs TearDown, which copes with an empty driver.
        ASSERT_NE(skins.heroId, 0) << "the content set has a hero with two skins";
        _canvas = &Platform::UIFactory::CreateCanvas("RankCanvas");
        _canvas->SetSortingOrder(500);
        // The driver gets Step as its way to advance frames. The lambda captures this, so the
        // driver must not outlive the fixture.
        _driver = std::make_unique<WidgetDriver>(engine, _canvas->transform(), [this] { Step(); });
    }
    void TearDown() override
    {
        // The driver was built over the engine and the canvas, so it is dropped before the base
        // fixture takes the lobby down.
        _driver.reset();
        LobbyScreenFixture::TearDown();
    }

    // The driver over the canvas the test's widgets stand on.
    WidgetDriver& View() { return *_driver; }

    // Instantiates a prefab under the test's canvas and lets one frame pass before handing it out,
    // so callers get a widget that has been through a step.
    Platform::GameObject& Make(const char* prefab)
    {
        Platform::GameObject* made = Platform::PrefabRegistry::Instantiate(prefab, &_canvas->transform());
        if (made == nullptr)
        {
            // GoogleTest's ASSERT macros need a function returning void, so a missing prefab is
            // thrown instead; the framework reports the exception as a failure of the running
            // test.
            throw std::runtime_error(std::string("no prefab ") + prefab);
        }
        // Paths below name the view by its class.
        const std::string_view name(prefab);
        // Keeps what follows the last slash: "ui/lobby/RankLeaderboardViewUI" becomes
        // "RankLeaderboardViewUI". For a name without a slash rfind gives npos, and npos + 1 wraps
        // to 0, so the whole name stays.
        made->SetName(std::string(name.substr(name.rfind('/') + 1)));
        Step();
        return *made;
    }

    // The child is named relative to the row and must exist with a Text on it, since neither
    // look-up is checked.
    static std::string RankText(Platform::GameObject& row, const char* child)
    {
        return row.transform().Find(child)->gameObject().GetComponent<Platform::Text>()->GetText();
    }

    // A scroll view of 900 x 560 with the rank list on it, woken under the canvas.
    RankLeaderboardSlotListUI& MakeList()
    {
        using Platform::Vector2;
        Platform::GameObject& root = Platform::GameObject::CreateWith<Platform::RectTransform>("RankList");
        // Held inactive while it is put together, so that the components wake at SetActive(true)
        // below, when viewport and content are already assigned.
        root.SetActive(false);
        root.transform().SetParent(&_canvas->transform());
        dynamic_cast<Platform::RectTransform&>(root.transform()).SetSizeDelta(Vector2(900.0f, 560.0f));
        Platform::GameObject& viewport =
            Platform::GameObject::CreateWith<Platform::RectTransform>("Viewport", &root.transform());
        auto& viewRect = dynamic_cast<Platform::RectTransform&>(viewport.transform());
        // Anchors at opposite corners with a zero size delta stretch the viewport over its parent,
        // giving it the full 900 x 560.
        viewRect.SetAnchors(Vector2(0, 0), Vector2(1, 1));
        viewRect.SetSizeDelta(Vector2::Zero());
        Platform::GameObject& content =
            Platform::GameObject::CreateWith<Platform::RectTransform>("Content", &viewport.transform());
        auto& contentRect = dynamic_cast<Platform::RectTransform&>(content.transform());
        // Anchors and pivot both sit at the top left, so an anchored y of 0 is the start of the
        // list and a growing y pushes the content up, which scrolls down. The refresh test relies
        // on both.
        contentRect.SetAnchors(Vector2(0, 1), Vector2(0, 1));
        contentRect.SetPivot(Vector2(0, 1));
        contentRect.SetSizeDelta(Vector2(900.0f, 560.0f));
        auto& scroll = root.AddComponent<Platform::ScrollRect>();
        scroll.SetViewport(&viewRect);
        scroll.SetContent(&contentRect);
        root.AddComponent<Core::UI::VTScrollListUIBase>();
        auto& list = root.AddComponent<RankLeaderboardSlotListUI>();
        root.SetActive(true);
        Step();
        return list;
    }

    // Places count from 1 while ids count from 0: with the prefix "old-", the record "old-20"
    // stands at place 21. All rows are ranked and name a valid skin, so none is turned away when
    // applied.
    std::vector<std::shared_ptr<RankLeaderboardSlotData>> RankRows(const std::string& prefix, int count) const
    {
        std::vector<std::shared_ptr<RankLeaderboardSlotData>> rows;
        for (int i = 0; i < count; ++i)
        {
            rows.push_back(RankRow(i + 1, prefix + std::to_string(i), static_cast<float>(i), true,
                                   std::to_string(skins.heroId), std::to_string(skins.firstSkin)));
        }
        return rows;
    }

    // The user ids of the rows in view, top to bottom.
    static std::vector<std::string> RowsInView(const Core::UI::VTScrollListUIBase& list)
    {
        // Pooled rows come in no promised screen order once recycled, so they are sorted by
        // position. Rows lower down have a smaller y, hence the negation: rows at y 0 and -80 get
        // the keys 0 and 80, and the top one comes first.
        std::vector<std::pair<float, std::string>> shown;
        for (Core::UI::ISlotUI* slot : list.SlotComponents())
        {
            auto* row = dynamic_cast<RankLeaderboardSlotUI*>(slot);
            // The pool keeps rows that have nothing to show as inactive objects; they would
            // otherwise report the id of an earlier record.
            if (row != nullptr && row->gameObject().ActiveSelf())
            {
                shown.emplace_back(-row->RectTransform()->AnchoredPosition().y, row->UserId());
            }
        }
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> ids;
        for (const auto& [place, id] : shown)
        {
            ids.push_back(id);
        }
        return ids;
    }

    // Filled in SetUp; in a test body heroId is never 0.
    RankSkinPair skins;

private:
    Platform::Canvas* _canvas = nullptr;
    std::unique_ptr<WidgetDriver> _driver;
};

// Applies every case to the same row, so each also proves that the texts of the case before are
// replaced: the "7" of the first has to vanish for place 0.
TEST_F(RankLeaderboardScreenTest, RowsShowPlaceAndTrophiesOnlyWhenRankedAndPlacedAboveZero)
{
    struct Case
    {
        const char* name;
        std::int64_t place;
        bool ranked;
        float mmr;
        std::string placeText;
        std::string trophiesText;
    };
    // A ranked player always shows trophies, but a place only above 0; an unranked one shows "-"
    // for both, even with place 4 and a rating of 50. The expected trophies come from the game's
    // own conversion, so this table pins what is shown and not the formula.
    const Case cases[] = {
        {"Placed", 7, true, 10.0f, "7", std::to_string(Engine::UserData::MmrToTrophies(10.0f))},
        {"PlaceZero", 0, true, -0.5f, "", std::to_string(Engine::UserData::MmrToTrophies(-0.5f))},
        {"UnrankedPlace", -1, true, 3.0f, "", std::to_string(Engine::UserData::MmrToTrophies(3.0f))},
        {"NotRanked", 4, false, 50.0f, "-", "-"},
    };
    Platform::GameObject& row = Make(RankLeaderboardSlotUI::kSlotTemplateName);
    auto& slot = *row.GetComponent<RankLeaderboardSlotUI>();
    for (const Case& c : cases)
    {
        slot.ApplyData(RankRow(c.place, c.name, c.mmr, c.ranked, std::to_string(skins.heroId),
                               std::to_string(skins.firstSkin)));
        EXPECT_EQ(RankText(row, "Rank"), c.placeText) << c.name;
        EXPECT_EQ(RankText(row, "Trophies"), c.trophiesText) << c.name;
        EXPECT_EQ(slot.UserId(), c.name) << c.name;
        // Searched for within the text, which leaves the row free to put styling around the tag.
        EXPECT_NE(RankText(row, "NickName").find("#12"), std::string::npos) << c.name;
    }
    // Another player's tag adds no markup of its own.
    slot.ApplyData(
        RankRow(1, "<b>Ann</b>", 1.0f, true, std::to_string(skins.heroId), std::to_string(skins.firstSkin)));
    EXPECT_EQ(RankText(row, "NickName").find("<b>"), std::string::npos) << RankText(row, "NickName");
}

// First applies a good record, then three whose hero or skin cannot be resolved: a hero id that is
// no number, an empty skin id, and a skin number that is not found. A row must check the ids
// before it changes anything, or it would end up half old and half new.
TEST_F(RankLeaderboardScreenTest, ARowWhoseIdsDoNotNameASkinKeepsWhatItShowed)
{
    Platform::GameObject& row = Make(RankLeaderboardSlotUI::kSlotTemplateName);
    auto& slot = *row.GetComponent<RankLeaderboardSlotUI>();
    slot.ApplyData(
        RankRow(3, "shown", 1.0f, true, std::to_string(skins.heroId), std::to_string(skins.firstSkin)));
    for (const auto& [hero, skin] : std::vector<std::pair<std::string, std::string>>{
             {"x7", std::to_string(skins.firstSkin)}, {std::to_string(skins.heroId), ""}, {"1", "999999"}})
    {
        // Were this record applied, the place would read "-", as it is not ranked, and the id
        // would be "other"; so "3" and "shown" prove that it was dropped whole.
        slot.ApplyData(RankRow(9, "other", 5.0f, false, hero, skin));
        EXPECT_EQ(RankText(row, "Rank"), "3") << hero << "/" << skin;
        EXPECT_EQ(slot.UserId(), "shown") << "a touch still looks up the shown player";
    }
    // Looked up once after the loop, so it asks for at least one such message and not for one per
    // record.
    EXPECT_TRUE(LoggedAt(Platform::LogType::Error, "no skin"));
}

TEST_F(RankLeaderboardScreenTest, AListRefreshReplacesItsRowsAndReturnsToTheStart)
{
    RankLeaderboardSlotListUI& ranks = MakeList();
    Core::UI::VTScrollListUIBase& list = *ranks.ScrollList();
    ASSERT_TRUE(list.IsScrollListReady()) << "the rank rows are the list's template";
    ranks.Refresh(RankRows("old-", 30));
    EXPECT_EQ(list.FetchedDataCount(), 30);
    // Kept for the comparison after the second refresh: a refresh has to rebind the pooled rows,
    // not add to them.
    const std::size_t pooled = list.SlotComponents().size();
    EXPECT_LT(pooled, 30u) << "rows are recycled";

    // Scrolled well down: the recycled rows carry the ids of the records in view, for the touch.
    Platform::RectTransform& content = *list.ScrollRect()->Content();
    // Moves the content up by twenty times the height the list reports, which has to bring record
    // 20, "old-20", among the rows in view.
    content.SetAnchoredPosition(Platform::Vector2(0.0f, 20.0f * list.ContentActualSize().y));
    // Moving the content by hand does not count on the scroll rect to report it, so the event is
    // raised here. The vector passed is zero although the list is scrolled down, so the list has
    // to go by the content's position.
    list.ScrollRect()->OnValueChanged().Invoke(Platform::Vector2::Zero());
    const std::vector<std::string> scrolled = RowsInView(list);
    ASSERT_FALSE(scrolled.empty());
    EXPECT_NE(std::find(scrolled.begin(), scrolled.end(), "old-20"), scrolled.end());

    ranks.Refresh(RankRows("new-", 3));
    EXPECT_EQ(list.FetchedDataCount(), 3);
    // The position must go back to the start as well: left scrolled twenty rows down, a list of
    // three records would have them all above the viewport.
    EXPECT_EQ(content.AnchoredPosition().y, 0.0f);
    EXPECT_EQ(RowsInView(list), (std::vector<std::string>{"new-0", "new-1", "new-2"}));
    EXPECT_EQ(list.SlotComponents().size(), pooled) << "the same rows, rebound";

    // A null list is valid input and means no records; the rows are put away, not left with the
    // last players.
    ranks.Refresh(nullptr);
    EXPECT_EQ(list.FetchedDataCount(), 0);
    EXPECT_TRUE(RowsInView(list).empty());
}

// Runs one view through a chain of refreshes in which each step builds on what the last one left,
// so the order of the calls matters. The deck slots carry the trace: levels 1 to 4 at first, then
// 7 in slot 0 only, then 1 to 3 in the first three slots.
TEST_F(RankLeaderboardScreenTest,
       TheViewKeepsItsModelWhileHeroAndSkinStayAndDeckSlotsBeyondTheListKeepTheirCard)
{
    Platform::GameObject& view = Make("ui/lobby/RankLeaderboardViewUI");
    auto& detail = *view.GetComponent<RankLeaderboardViewUI>();
    const std::vector<Engine::DeckItem> four = {RankCard(1), RankCard(2), RankCard(3), RankCard(4)};
    detail.Refresh(skins.heroId, skins.firstSkin, four, "Ann#1", 3100, 5, 9, 0);
    // Kept as an identity: the later checks compare the pointer to tell a reused model from a new
    // one.
    Platform::GameObject* first = detail.RunnerModel();
    ASSERT_NE(first, nullptr) << "the skin's lobby model is made within the call";
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/Info/NickName"), "Ann#1");
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/Info/Trophies"), "3100");
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/Info/MostPlayed"), "") << "no most played hero";

    const std::vector<Engine::DeckItem> three(four.begin(), four.begin() + 3);
    // Only one card is given, so only slot 0 is written. Slots 1 to 3 are not cleared, which is
    // why slot 3 still reads "Lv. 4".
    detail.Refresh(skins.heroId, skins.firstSkin, {RankCard(7)}, "Ann#1", 3100, 5, 9, 0);
    EXPECT_EQ(detail.RunnerModel(), first) << "the same hero and skin reuse the model";
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/DeckArea/Slot0/Level"), "Lv. 7");
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/DeckArea/Slot3/Level"), "Lv. 4")
        << "a slot beyond the shorter deck keeps the earlier card";

    // Changes the skin but not the hero, which is enough for a new model. The last argument now
    // names a most played hero, where the 0 before left that text empty.
    detail.Refresh(skins.heroId, skins.secondSkin, three, "Bo#2", 3000, 0, 0, skins.heroId);
    Step();
    EXPECT_NE(detail.RunnerModel(), nullptr);
    EXPECT_NE(detail.RunnerModel(), first) << "another skin, another model";
    EXPECT_EQ(detail.CurrentSkinId(), skins.secondSkin);
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/Info/MostPlayed"),
              Engine::Data::DataManager::Instance().GetHero(skins.heroId)->FullName());

    // A hero without skins: the texts follow, model and deck stay.
    Platform::GameObject* kept = detail.RunnerModel();
    // The deck handed in here has a card of level 9, which must not arrive.
    detail.Refresh(987654, 1, {RankCard(9)}, "Cy#3", 2990, 1, 2, 0);
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/Info/NickName"), "Cy#3");
    EXPECT_EQ(detail.RunnerModel(), kept);
    // This level 1 comes from the three-card refresh above; "Lv. 9" would mean the deck was
    // applied although the hero was refused.
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/DeckArea/Slot0/Level"), "Lv. 1");
    EXPECT_TRUE(LoggedAt(Platform::LogType::Error, "has no skins"));

    detail.Reset();
    Step();
    EXPECT_EQ(detail.RunnerModel(), nullptr);
    EXPECT_EQ(detail.CurrentHeroId(), 0);
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/Info/NickName"), "");
    // Slot 3 was last written by the first refresh and passed over by the shorter decks since, so
    // it shows that Reset clears slots a refresh would leave alone.
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/DeckArea/Slot3/Level"), "");
}

TEST_F(RankLeaderboardScreenTest, TouchingADeckCardOpensTheInformationPopupOnItWhenTheSceneHoldsOne)
{
    Platform::GameObject& view = Make("ui/lobby/RankLeaderboardViewUI");
    view.GetComponent<RankLeaderboardViewUI>()->Refresh(skins.heroId, skins.firstSkin,
                                                        {RankCard(5), RankCard(6)}, "Ann#1", 3100, 5, 9, 0);
    // The deck area is hidden when the view opens, so this toggle has to bring it up before a slot
    // can be touched.
    View().Click("RankLeaderboardViewUI/Toggles/HideDeck");
    View().Click("RankLeaderboardViewUI/DeckArea/Slot1");
    // The lobby's own popup shows the card, view only.
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::DeckCardInformationUI>());
    const UI::DeckCardInformationUI& shipped = *ScreenManager().GetUI<UI::DeckCardInformationUI>();
    ASSERT_TRUE(shipped.ShownItem().has_value());
    // Slot 1 is the second card of the deck, the one of level 6; a 5 would mean the slots are off
    // by one.
    EXPECT_EQ(shipped.ShownItem()->Level, 6);
    EXPECT_FALSE(shipped.IsUpgradableState());

    Platform::GameObject& popup = Platform::GameObject::Create("RankCardPopup");
    auto& standIn = popup.AddComponent<RankCardPopupStandIn>();
    ScreenManager().AddUI(popup);
    auto* card = view.transform()
                     .Find("DeckArea/Slot1")
                     ->gameObject()
                     .GetComponent<UI::Lobby::RankLeaderboardDeckSlotUI>();
    card->SetInformationScreen(Tools::ClassTypeReference::Of<RankCardPopupStandIn>());
    View().Click("RankLeaderboardViewUI/DeckArea/Slot1");
    EXPECT_TRUE(ScreenManager().IsOpenedUI<RankCardPopupStandIn>());
    EXPECT_EQ(standIn.shown, (std::vector<std::pair<int, bool>>{{6, false}}));
}

// Two independent choices are checked: model area against deck area, and within the model area the
// 3D model against the flat picture. In each pair one hides the other.
TEST_F(RankLeaderboardScreenTest, TheTogglesSwapModelAndDeckAreasAndModelAndPicture)
{
    Platform::GameObject& view = Make("ui/lobby/RankLeaderboardViewUI");
    auto& detail = *view.GetComponent<RankLeaderboardViewUI>();
    detail.Refresh(skins.heroId, skins.firstSkin, {}, "Ann#1", 3100, 5, 9, 0);
    ASSERT_NE(detail.RunnerModel(), nullptr);
    EXPECT_TRUE(View().Shown("RankLeaderboardViewUI/ModelArea"));
    EXPECT_FALSE(View().Shown("RankLeaderboardViewUI/DeckArea"));
    EXPECT_TRUE(View().Shown("RankLeaderboardViewUI/ModelArea/RunnerImage")) << "the picture at first";
    // The model is already made by the refresh but kept inactive while the picture shows, so
    // switching over needs no new look-up or refresh.
    EXPECT_FALSE(detail.RunnerModel()->ActiveSelf());

    View().Click("RankLeaderboardViewUI/Toggles/ShowModel");
    EXPECT_FALSE(View().Shown("RankLeaderboardViewUI/ModelArea/RunnerImage"));
    EXPECT_TRUE(detail.RunnerModel()->ActiveSelf());
    View().Click("RankLeaderboardViewUI/Toggles/HideDeck");
    EXPECT_FALSE(View().Shown("RankLeaderboardViewUI/ModelArea"));
    EXPECT_TRUE(View().Shown("RankLeaderboardViewUI/DeckArea"));
}

// Follows a touch through the whole chain: the row sends its user id, the server answers, and the
// view shows the answer. The second press checks that a refusal leaves that result standing.
TEST_F(RankLeaderboardScreenTest, TouchingARowShowsTheLookedUpPlayerAndAFailedLookUpChangesNothing)
{
    Platform::GameObject& view = Make("ui/lobby/RankLeaderboardViewUI");
    const auto& detail = *view.GetComponent<RankLeaderboardViewUI>();
    Platform::GameObject& row = Make(RankLeaderboardSlotUI::kSlotTemplateName);
    row.GetComponent<RankLeaderboardSlotUI>()->ApplyData(
        RankRow(1, "user-3", 2.0f, true, std::to_string(skins.heroId), std::to_string(skins.firstSkin)));

    // Differs from the row on purpose: the row holds the first skin and the tag "user-3#12", the
    // answer the second skin and "Cy#33". The view can only show the latter if it uses the answer
    // and not the row's own record.
    frontend::LookupUserResponse answer;
    answer.set_userid("user-3");
    answer.set_runnertag("Cy#33");
    answer.set_topmmr(10.0f);
    answer.mutable_hero()->set_heroid(std::to_string(skins.heroId));
    answer.mutable_hero()->set_selectedskinid(std::to_string(skins.secondSkin));
    server.SetDefault(kRankScreenLookupCall, CallScript().Answer(answer));
    row.GetComponent<Platform::Button>()->Press();
    // The answer arrives over a real connection some frames after the press, so the test steps
    // until the model appears instead of counting frames.
    ASSERT_TRUE(StepUntilTrue([&] { return detail.RunnerModel() != nullptr; }));
    EXPECT_EQ(server.Calls(kRankScreenLookupCall).at(0).Request<frontend::LookupUserRequest>().userid(),
              "user-3");
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/Info/NickName"), "Cy#33");
    EXPECT_EQ(detail.CurrentSkinId(), skins.secondSkin);
    Platform::GameObject* shown = detail.RunnerModel();

    server.SetDefault(kRankScreenLookupCall,
                      CallScript().Fail(grpc::StatusCode::PERMISSION_DENIED, "hidden"));
    row.GetComponent<Platform::Button>()->Press();
    // The first press made one call, so a second one shows that the failing press got to the
    // server. The log line awaited next shows that the failure was handled; only after that does
    // an unchanged view prove anything.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kRankScreenLookupCall).size() >= 2; }));
    ASSERT_TRUE(StepUntilTrue([&] { return LoggedAt(Platform::LogType::Error, "Lookup failed"); }));
    EXPECT_EQ(View().Text("RankLeaderboardViewUI/Info/NickName"), "Cy#33");
    EXPECT_EQ(detail.RunnerModel(), shown);
}

} // namespace
} // namespace Vantrel::Testing
