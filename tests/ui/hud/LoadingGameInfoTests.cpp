// The match loading panel from its data prefab on the match fixture: it is filled from the state authority's
// networked room and player records, cards follow the records' slot indices, a record of hero 0 ends the
// walk, an unknown hero leaves its card as it was, other players' names are plain text, exactly the match
// mode's icon shows, and the name font takes the loaded font's fallbacks once; with the shipped fonts loaded
// a card draws its name with the main font, whose fallback names the system face that has Hangul.

#include "tests/support/ui/HudMatchFixture.h"

#include "data/tables/DataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/content/ContentCatalog.h"
#include "platform/net/RunnerScope.h"
#include "platform/ui/Text.h"
#include "session/assets/AssetManager.h"
#include "session/assets/FontAsset.h"
#include "ui/hud/LoadingGameInfoUI.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr const char* kLoadingPanel = "LoadingGameInfoUI";
constexpr std::int32_t kLoadingHero = 6;
constexpr std::int32_t kLoadingSkin = 601;

class LoadingPanel : public HudMatchFixture
{
protected:
    Watched Which() const override { return Watched::Host; }

    void SetUp() override
    {
        HudMatchFixture::SetUp();
        StartMatch(GameMode::Host, 0, 3, Data::ModeType::Main);
        ASSERT_NE(Data::DataManager::Instance().GetHero(kLoadingHero), nullptr);
        Platform::GameObject& root = Platform::GameObject::Create("Loading");
        {
            const Platform::Net::RunnerScope scope(*_server);
            auto handle = _content->System().InstantiateAsync(
                Platform::Content::ContentReference(std::string("ui/hud/") + kLoadingPanel));
            _made = handle.WaitForCompletion().Get();
        }
        ASSERT_NE(_made, nullptr);
        _at = _made->Name();
        _made->transform().SetParent(&root.transform(), false);
        _panel = _made->GetComponent<UI::LoadingGameInfoUI>();
        ASSERT_NE(_panel, nullptr);
        ASSERT_EQ(_panel->CharacterSlots().size(), 4u) << "the authored cards";
        _view =
            std::make_unique<Vantrel::Testing::WidgetDriver>(*_engine, root.transform(), [this] { Step(); });
        Game(*_server).AllPlayerInfo.Clear();
    }

    void TearDown() override
    {
        _view.reset();
        HudMatchFixture::TearDown();
    }

    static PlayerInfoNetworkStruct Runner(const std::string& name, std::int32_t heroId = kLoadingHero)
    {
        PlayerInfoNetworkStruct player;
        player.Uid = "uid-" + name;
        player.Nickname = name;
        player.HeroId = heroId;
        player.SkinId = kLoadingSkin;
        player.HeroLevel = 7;
        player.MasteryLevel = 3;
        player.Mmr = 1250.0f;
        player.Ranked = true;
        for (std::size_t i = 0; i < player.DeckItems.size(); ++i)
        {
            player.DeckItems[i].ItemId = 0;
            player.DeckItems[i].Level = static_cast<std::int32_t>(i) + 1;
        }
        return player;
    }

    void Records(const std::vector<std::pair<std::int32_t, PlayerInfoNetworkStruct>>& records)
    {
        auto& all = Game(*_server).AllPlayerInfo;
        all.Clear();
        for (const auto& [index, player] : records)
        {
            ASSERT_TRUE(all.Add(index, player));
        }
    }

    std::string Card(int index, const std::string& below = "") const
    {
        return _at + "/Cards/Card" + std::to_string(index) + (below.empty() ? "" : "/") + below;
    }

    // Each card's name when shown, none when hidden.
    std::vector<std::optional<std::string>> Picture()
    {
        std::vector<std::optional<std::string>> shown;
        for (int i = 0; i < 4; ++i)
        {
            shown.push_back(_view->Shown(Card(i)) ? std::optional<std::string>(_view->Text(Card(i, "Name")))
                                                  : std::nullopt);
        }
        return shown;
    }

    Platform::GameObject* _made = nullptr;
    std::string _at;
    UI::LoadingGameInfoUI* _panel = nullptr;
    std::unique_ptr<Vantrel::Testing::WidgetDriver> _view;
};

using LoadingCardsShown = std::vector<std::optional<std::string>>;

// Which cards show for a set of records, in the records' order; each layout follows the one before it on
// the same panel, so a card left from an earlier fill must be hidden again, and a second fill changes
// nothing.
TEST_F(LoadingPanel, CardsFollowTheRecordsSlotIndicesUntilAnInvalidHero)
{
    struct Layout
    {
        const char* name;
        std::vector<std::pair<std::int32_t, PlayerInfoNetworkStruct>> records;
        LoadingCardsShown expected;
    };
    const std::nullopt_t none = std::nullopt;
    const std::vector<Layout> layouts = {
        {"four runners",
         {{0, Runner("Ana")}, {1, Runner("Bo")}, {2, Runner("Cy")}, {3, Runner("Di")}},
         {"Ana", "Bo", "Cy", "Di"}},
        {"an index past the last card is skipped",
         {{0, Runner("Ana")}, {4, Runner("Eve")}, {1, Runner("Bo")}},
         {"Ana", "Bo", none, none}},
        {"hero 0 ends the walk",
         {{0, Runner("Ana")}, {1, Runner("Nobody", 0)}, {2, Runner("Cy")}},
         {"Ana", none, none, none}},
        {"cards by slot index, not by order",
         {{2, Runner("Cy")}, {0, Runner("Ana")}},
         {"Ana", none, "Cy", none}},
        {"no records", {}, {none, none, none, none}},
    };
    for (const Layout& layout : layouts)
    {
        SCOPED_TRACE(layout.name);
        Records(layout.records);
        _panel->UpdateUI();
        EXPECT_EQ(Picture(), layout.expected);
        _panel->UpdateUI();
        EXPECT_EQ(Picture(), layout.expected) << "a second fill gives the same picture";
    }
}

// A card shows the record's texts and deck levels; a crafted name stays plain text; the map's name and
// creator come from the room record; a hero the tables lack leaves the card's earlier content but shows it.
TEST_F(LoadingPanel, ACardShowsItsRecordAndAnUnknownHeroKeepsTheOldContent)
{
    NetworkRoomInfo room = Game(*_server).RoomInfo.Get();
    room.MapCreatorTag = "<b>maker</b>";
    Game(*_server).RoomInfo = room;
    PlayerInfoNetworkStruct crafted = Runner("<color=red>Mal</color>");
    crafted.HeroLevel = 12;
    crafted.MasteryLevel = 4;
    crafted.Mmr = 2100.0f;
    crafted.DeckItems[5].Level = 9;
    Records({{0, crafted}});
    _panel->UpdateUI();

    EXPECT_EQ(_view->Text(_at + "/Header/MapName"), "MatchLevel");
    EXPECT_EQ(_view->Text(_at + "/Header/MapCreator"), "<b>maker</b>");
    EXPECT_FALSE(_view->Get<Platform::Text>(_at + "/Header/MapCreator").SupportRichText());
    EXPECT_EQ(_view->Text(Card(0, "Name")), "<color=red>Mal</color>");
    EXPECT_FALSE(_view->Get<Platform::Text>(Card(0, "Name")).SupportRichText()) << "names cannot add markup";
    EXPECT_EQ(_view->Text(Card(0, "HeroLevel")), "12");
    EXPECT_EQ(_view->Text(Card(0, "MasteryLevel")), "4");
    EXPECT_EQ(_view->Text(Card(0, "Level")), "");
    EXPECT_EQ(_view->Text(Card(0, "Trophies")), std::to_string(UserData::MmrToTrophies(2100.0f)));
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(_view->Text(Card(0, "Deck/Card" + std::to_string(i) + "/Level")),
                  std::to_string(i == 5 ? 9 : i + 1))
            << "deck card " << i;
    }

    PlayerInfoNetworkStruct unknown = Runner("Stranger", 987654);
    unknown.HeroLevel = 99;
    Records({{0, unknown}});
    _panel->UpdateUI();
    EXPECT_TRUE(_view->Shown(Card(0)));
    EXPECT_EQ(_view->Text(Card(0, "Name")), "<color=red>Mal</color>") << "the earlier content stays";
    EXPECT_EQ(_view->Text(Card(0, "HeroLevel")), "12");
}

// Exactly the icon of the match's mode shows (the goal mode has no match rules, so it is never the match's).
TEST_F(LoadingPanel, OnlyTheMatchModesIconShows)
{
    const std::vector<std::pair<Data::ModeType, const char*>> icons = {
        {Data::ModeType::Main, "Main"},
        {Data::ModeType::TimeAttack, "TimeAttack"},
        {Data::ModeType::Goal, "Goal"},
        {Data::ModeType::CrownChaser, "CrownChaser"},
        {Data::ModeType::FallingSky, "FallingSky"}};
    const std::vector<Data::ModeType> matchModes = {Data::ModeType::CrownChaser, Data::ModeType::Main,
                                                    Data::ModeType::TimeAttack, Data::ModeType::FallingSky};
    Records({{0, Runner("Ana")}});
    for (const Data::ModeType mode : matchModes)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        _modes->SetMode(mode);
        _panel->UpdateUI();
        for (const auto& [iconMode, iconName] : icons)
        {
            EXPECT_EQ(_view->Shown(_at + "/Header/ModeIcons/" + iconName), iconMode == mode) << iconName;
        }
    }
}

// Without a match manager a fill changes nothing: the cards keep what they show.
TEST_F(LoadingPanel, WithoutAMatchManagerTheFillChangesNothing)
{
    Records({{0, Runner("Ana")}, {1, Runner("Bo")}});
    _panel->UpdateUI();
    const LoadingCardsShown before = Picture();
    ASSERT_EQ(before, (LoadingCardsShown{"Ana", "Bo", std::nullopt, std::nullopt}));
    Records({{0, Runner("Cy")}});
    IGameManager* live = IGameManager::Instance();
    IGameManager::SetInstance(nullptr);
    _panel->UpdateUI();
    IGameManager::SetInstance(live);
    EXPECT_EQ(Picture(), before);
}

// The name's font asset takes the fallbacks of the first loaded font of its name, once; an asset that has
// fallbacks already, or whose name no loaded font has, is left alone.
TEST_F(LoadingPanel, TheNameFontTakesTheLoadedFallbacksOnce)
{
    const auto font = [](const std::string& name) { return std::make_shared<FontAsset>(name, nullptr); };
    const auto kr = font("kr");
    const auto jp = font("jp");
    const auto loadedMain = font("main");
    loadedMain->FallbackFontTable = {kr, jp};
    const auto otherMain = font("main");
    otherMain->FallbackFontTable = {jp};
    const std::vector<std::shared_ptr<FontAsset>> loaded = {font("title"), loadedMain, otherMain};

    struct FontCase
    {
        const char* name;
        std::string fontName;
        std::vector<std::shared_ptr<FontAsset>> own;
        std::vector<std::shared_ptr<FontAsset>> expected;
    };
    const auto own = font("own");
    const std::vector<FontCase> cases = {
        {"empty: takes the first of its name", "main", {}, {kr, jp}},
        {"already has fallbacks", "main", {own}, {own}},
        {"no loaded font of its name", "script", {}, {}},
    };
    auto& slot = *_panel->CharacterSlots()[0];
    for (const FontCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto asset = font(c.fontName);
        asset->FallbackFontTable = c.own;
        slot.SetNameFontAsset(asset);
        slot.MergeFallbackFonts(loaded);
        slot.MergeFallbackFonts(loaded);
        EXPECT_EQ(asset->FallbackFontTable, c.expected);
    }
    slot.SetNameFontAsset(nullptr);
}

TEST_F(LoadingPanel, ANameIsDrawnWithTheShippedMainFontAndItsFallbackFace)
{
    // The shipped fonts, by the labels the build's catalog gives them.
    using Platform::Content::ContentCatalog;
    _content->System().AddCatalog(ContentCatalog::Parse(
        R"({"locations":[
            {"address":"fonts/main","labels":["font"],"internalId":"fonts/main.json"},
            {"address":"fonts/fallback","labels":["custom_font"],"internalId":"fonts/fallback.json"}]})",
        ContentCatalog::Source::For(std::string(VANTREL_CONTENT_DIR) + "/catalog.json",
                                    VANTREL_CONTENT_DIR)));
    AssetManager& assets = AssetManager::Instance();
    auto load = assets.LoadFont();
    ASSERT_GE(StepUntil([&] { return load.IsCompleted(); }), 0);
    ASSERT_FALSE(assets.FontAssets().empty());
    const std::shared_ptr<FontAsset> main = assets.FontAssets().front();
    EXPECT_EQ(main->Name(), "main");

    Records({{0, Runner("\uae40\ubbfc\uc218")}});
    _panel->UpdateUI();
    Platform::Transform* at = _made->transform().Find("Cards/Card0/Name");
    ASSERT_NE(at, nullptr);
    const auto* name = at->gameObject().GetComponent<Platform::Text>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), "\uae40\ubbfc\uc218");
    ASSERT_EQ(name->Font(), main->Font());
    Platform::Font::Fallbacks fallbacks;
    name->Font()->CollectFallbacks(fallbacks);
    ASSERT_EQ(fallbacks.size(), 1u);
    EXPECT_EQ(fallbacks[0]->FaceFile(), "/usr/share/fonts/truetype/nanum/NanumGothic.ttf");
}

} // namespace
} // namespace Vantrel::Engine::Testing
