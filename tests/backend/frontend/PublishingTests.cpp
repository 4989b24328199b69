/*
 * Publishes an account through FrontendServiceClient::RefreshUIWithUserData and checks the order
 * of its effects. The fixture's recorders (popup, account holder, screens, event) write to one
 * shared journal, so a single list comparison covers both which steps ran and in what order. Each
 * parameter row chooses the seams that are present and the account already held, then publishes
 * once. A last test publishes with neither an account manager nor a popup.
 */
#include "AccountCallsFixture.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

struct PublishingRow
{
    const char* name;
    bool held;              // the holder has an account (RUN-OLD, MMR 100) before
    bool published;         // a new account (RUN-NEW, MMR 250) is published, else a null one
    bool popupRegistered;   // the tier-up popup is the seam's instance
    bool screensRegistered; // the top frame and the lobby are registered with the screen manager
    // Compared as a whole, so an extra, missing or swapped line fails the row; an empty list means
    // that no recorder may be reached.
    std::vector<std::string> journal;
    const char* heldAfter;
};

class Publishing : public AccountCallsFixture, public ::testing::WithParamInterface<PublishingRow>
{
};

TEST_P(Publishing, ChecksTheTierBeforeReplacingThenRefreshesTheScreensThenRaisesTheEvent)
{
    const PublishingRow& row = GetParam();
    if (row.held)
    {
        holder.SetUserData(Account("RUN-OLD", 100.0f));
    }
    if (!row.popupRegistered)
    {
        UI::IMmrTierIncreasePopup::SetInstance(nullptr);
    }
    if (!row.screensRegistered)
    {
        // The seams' instances are screens of a scene whose screen manager does not know them.
        screens->ClearUI();
    }
    // A null account must change nothing: its row expects an empty journal and RUN-OLD still held.
    const auto published = row.published ? Account("RUN-NEW", 250.0f) : nullptr;
    // Holding RUN-OLD above has already written a SetUserData line, so the journal is emptied to
    // leave just what the publishing does.
    journal.clear();
    const int saves = holder.saves;

    FrontendServiceClient::RefreshUIWithUserData(published);

    EXPECT_EQ(journal, row.journal);
    EXPECT_EQ(HeldTag(), row.heldAfter);
    // In memory only.
    EXPECT_EQ(holder.saves, saves);
}

// The tail shared by the rows with registered screens: top frame, then lobby, then the event.
const std::vector<std::string> kRefreshedAndRaised{"TopFrame.Refresh", "Lobby.Refresh",
                                                   "UserDataSyncEvent RUN-NEW"};

// Takes the first list by value and appends to that copy, so the shared tail stays unchanged
// between rows.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// "250 over 100" is what proves the order of check and replacement: had the new account been
// stored first, the popup would have read 250 over 250.
INSTANTIATE_TEST_SUITE_P(
    Cases, Publishing,
    ::testing::Values(PublishingRow{"OverAHeldAccount", true, true, true, true,
                                    Then({"CheckMmrDiff 250 over 100", "SetUserData"}, kRefreshedAndRaised),
                                    "RUN-NEW"},
                      PublishingRow{"TheFirstAccount", false, true, true, true,
                                    Then({"CheckMmrDiff 250 over none", "SetUserData"}, kRefreshedAndRaised),
                                    "RUN-NEW"},
                      PublishingRow{"ANullAccount", true, false, true, true, {}, "RUN-OLD"},
                      PublishingRow{"WithoutThePopup", true, true, false, true,
                                    Then({"SetUserData"}, kRefreshedAndRaised), "RUN-NEW"},
                      PublishingRow{"ScreensTheScreenManagerDoesNotKnow",
                                    true,
                                    true,
                                    true,
                                    false,
                                    {"CheckMmrDiff 250 over 100", "SetUserData", "UserDataSyncEvent RUN-NEW"},
                                    "RUN-NEW"}),
    [](const ::testing::TestParamInfo<PublishingRow>& info) { return std::string(info.param.name); });

TEST_F(AccountCallsFixture, PublishingWithoutAnAccountManagerStillRefreshesAndRaises)
{
    const auto published = Account("RUN-NEW", 250.0f);
    // With both seams gone there can be neither a check nor a SetUserData line, so the shared tail
    // must be the whole journal.
    IUserDataManager::SetInstance(nullptr);
    UI::IMmrTierIncreasePopup::SetInstance(nullptr);
    journal.clear();

    FrontendServiceClient::RefreshUIWithUserData(published);

    EXPECT_EQ(journal, kRefreshedAndRaised);
}

} // namespace
} // namespace Vantrel::Engine::Testing
