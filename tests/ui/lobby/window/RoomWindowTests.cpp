// The my-room screen drawn by the GL renderer into a hidden window: the room with two placed runners and a
// sponsorship half done (its gauge filled from the left), then each of its popups over it. Saves the pictures
// under <build>/screenshots.
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "match/core/backend/UserData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/RoomUI.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>

namespace Vantrel::UI
{
namespace
{

using Testing::NearColour;
using namespace std::chrono_literals;

// Seeds the shared data, localization and account singletons, opens the room screen on a clock the
// test moves by hand, and compares single pixels of the drawn picture with expected colours. Load
// fills the singletons before the prefabs and the screen are loaded, and the destructor takes the
// account back out. At turns a place on a named object into window pixels, so the checks follow
// the layout instead of fixed coordinates. The popups after the first are only drawn and saved,
// with no pixel checked.
class RoomWindow : public Testing::ScreenWindowFixture
{
protected:
    void Load()
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        Engine::Data::LocalizationManager::Instance().ConvertToData(
            *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
        auto account = std::make_shared<Engine::UserData>();
        // Id 2, for example, gets a list holding 201, and 201 again as the last argument. Three
        // heroes leave one, id 3, outside the lineup of 1 and 2 used below.
        for (int id = 1; id <= 3; ++id)
        {
            account->Heroes.emplace_back(id, 1, 1, 0.0f, std::vector<std::int32_t>{100 * id + 1},
                                         100 * id + 1);
        }
        accounts.SetUserData(account);
        Engine::IUserDataManager::SetInstance(&accounts);
        LoadShippedPrefabs();
        screens->Load<RoomUI>("ui/lobby/RoomUI", "RoomUI", Core::UILayerType::Center);
    }
    // The singleton holds a pointer to a member, so it is cleared here, before accounts is
    // destroyed.
    ~RoomWindow() override { Engine::IUserDataManager::SetInstance(nullptr); }

    // The pixel at a fraction of the object's rectangle, from the bottom-left corner of the window.
    static std::array<int, 2> At(RoomUI& screen, const char* path, float xFraction, float yFraction)
    {
        // The layout is brought up to date first, since the corners are read straight after.
        // Corner 0 is the bottom left and corner 2 the top right, so fractions 0 and 1 are
        // opposite edges.
        Platform::Canvas::ForceUpdateCanvases();
        Platform::Transform* found = screen.gameObject().transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        std::array<Platform::Vector3, 4> corners{};
        found->gameObject().GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
        return {static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * xFraction),
                static_cast<int>(corners[0].y + (corners[2].y - corners[0].y) * yFraction)};
    }

    Engine::UserDataManager accounts;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(2'000'000'000s);
};

TEST_F(RoomWindow, TheRoomShowsItsPlacesAndSponsorshipGaugeAndEachPopupDrawsOverIt)
{
    if (!OpenWindow("Vantrel room test"))
    {
        return;
    }
    Load();
    RoomUI* room = Manager().OpenUI<RoomUI>();
    ASSERT_NE(room, nullptr);
    // Set before the sponsorship is accepted, so that its start and the later draw are measured on
    // the same clock. The lambda reads now at each call, so adding to it moves the room's time.
    room->SetUtcClock([this] { return now; });
    const std::array<std::int32_t, 5> lineup{1, 2, 0, 0, 0};
    room->SetCurrentHeroIDs(lineup);
    // 10 + 10 of performance for a target of 60: 15 seconds give 30, half of it.
    room->OnAcceptSponsorship(1);
    now += 15s;
    auto shown = Draw();
    Save("lobby_room.png");
    // With the gauge half full, 0.1 of its width falls in the done part and 0.9 in the rest.
    const auto filled = At(*room, "Sponsorship/Progress/Gauge", 0.1f, 0.15f);
    EXPECT_TRUE(NearColour(shown->GetPixel32(filled[0], filled[1]), 0xFF, 0xD2, 0x3F)) << "the done half";
    const auto empty = At(*room, "Sponsorship/Progress/Gauge", 0.9f, 0.15f);
    EXPECT_TRUE(NearColour(shown->GetPixel32(empty[0], empty[1]), 0x1E, 0x26, 0x38)) << "the half to go";
    const auto locked = At(*room, "ActivePanel/Places/Place4", 0.5f, 0.1f);
    EXPECT_TRUE(NearColour(shown->GetPixel32(locked[0], locked[1]), 0x0C, 0x0F, 0x16, 20))
        << "a locked place";

    room->OpenPopUpSelectRunners();
    room->SelectTargetRunner(3);
    auto runners = Draw();
    Save("lobby_room_runners.png");
    const auto panel = At(*room, "PopUpSelectRunners/Panel", 0.5f, 0.98f);
    EXPECT_TRUE(NearColour(runners->GetPixel32(panel[0], panel[1]), 0x1E, 0x26, 0x38)) << "the popup's panel";

    const char* shownPopup = "PopUpSelectRunners";
    for (const auto& [open, popup, name] :
         std::array<std::tuple<void (RoomUI::*)(), const char*, const char*>, 3>{
             {{&RoomUI::OpenPopUpSetOptions, "PopUpSetOptions", "lobby_room_sets.png"},
              {&RoomUI::OpenPopUpSponsorship, "PopUpSponsorship", "lobby_room_sponsorships.png"},
              {&RoomUI::OpenPopUpUpgrade, "PopUpUpgrade", "lobby_room_upgrade.png"}}})
    {
        // Hides the previous popup directly, so each picture holds one popup: the first pass hides
        // PopUpSelectRunners, the second PopUpSetOptions, the third PopUpSponsorship.
        room->gameObject().transform().Find(shownPopup)->gameObject().SetActive(false);
        shownPopup = popup;
        (room->*open)();
        if (std::string(name) == "lobby_room_sets.png")
        {
            room->SelectSetOption(1);
        }
        if (std::string(name) == "lobby_room_sponsorships.png")
        {
            room->SelectSponsorship(1);
        }
        Draw();
        Save(name);
    }
}

} // namespace
} // namespace Vantrel::UI
