/*
 * Checks how texts are looked up by string key and by enum key, how the language is chosen, and
 * how the text asset is parsed and installed. Most tests convert the fixture asset into the shared
 * LocalizationManager, query it, and then compare the warnings captured by the engine fixture. A
 * test that counts warnings after some earlier work clears the logs first, so that only the
 * lookups under test are counted.
 */
#include "DataTestSupport.h"

#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataFormatException.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Vantrel::Engine::Data;
using Vantrel::Core::eLogType;

namespace
{

class LocalizationTest : public DataTests::EngineTest
{
protected:
    LocalizationManager& Texts() { return LocalizationManager::Instance(); }
    void Load() { DataTests::LoadLocalization()->ConvertToData(); }
    std::vector<std::string> Warnings() const { return LoggerMessages(eLogType::Warning); }
};

// Load is not called here, so the lookup misses. A miss returns the key as the text and logs one
// warning; it neither throws nor returns an empty string.
TEST_F(LocalizationTest, BeforeTheAssetIsLoadedEveryKeyShowsItself)
{
    EXPECT_EQ(Texts().Get("ui_restart"), "ui_restart");
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Can't find Key : ui_restart"});
}

struct TextCase
{
    const char* Key;
    LocaleType Locale;
    const char* Text;
    // No value means the lookup must log no warning at all; a value is the full text of the single
    // warning expected.
    std::optional<const char*> Warning;
};

class TextLookup : public LocalizationTest, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(TextLookup, AnswersInTheCurrentLanguage)
{
    const TextCase& c = GetParam();
    Load();
    ClearLogs();
    Texts().SetLocaleProvider([&c] { return c.Locale; });
    EXPECT_EQ(Texts().Get(c.Key), c.Text);
    if (c.Warning)
    {
        // Comparing the whole list also fails the test when the same miss is reported twice.
        EXPECT_EQ(Warnings(), std::vector<std::string>{*c.Warning});
    }
    else
    {
        EXPECT_TRUE(Warnings().empty());
    }
}

// A locale of None or an undefined value such as 7 falls back to English. Trimming removes only
// the outer blanks: "  missing key " becomes "missing key", and both the returned text and the
// warning use that form. Case matters, so UI_RESTART misses. The empty_en row shows that a found
// but empty text logs nothing, while an empty key counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLookup,
    ::testing::Values(
        TextCase{"ui_restart", LocaleType::EN_US, "Restart", std::nullopt},
        TextCase{"ui_restart", LocaleType::KO_KR, "다시 시작", std::nullopt},
        TextCase{"ui_restart", LocaleType::None, "Restart", std::nullopt},
        TextCase{"ui_restart", static_cast<LocaleType>(7), "Restart", std::nullopt},
        TextCase{"  ui_restart\t", LocaleType::EN_US, "Restart", std::nullopt}, // keys are trimmed
        TextCase{"UI_RESTART", LocaleType::EN_US, "UI_RESTART", "Can't find Key : UI_RESTART"},
        TextCase{"  missing key ", LocaleType::KO_KR, "missing key", "Can't find Key : missing key"},
        TextCase{"empty_en", LocaleType::EN_US, "", std::nullopt}, // an empty text stays empty
        TextCase{"empty_en", LocaleType::KO_KR, "비어 있지 않음", std::nullopt},
        TextCase{"", LocaleType::EN_US, "", "Can't find Key : "}));

TEST_F(LocalizationTest, TheLanguageIsReadOnEveryLookup)
{
    Load();
    LocaleType locale = LocaleType::EN_US;
    // The lambda refers to the local variable, so changing it switches the language without
    // setting the provider again. A manager that cached the locale would still answer "Dash" on
    // the second lookup.
    Texts().SetLocaleProvider([&locale] { return locale; });
    EXPECT_EQ(Texts().Get("hero_1_name"), "Dash");
    locale = LocaleType::KO_KR;
    EXPECT_EQ(Texts().Get("hero_1_name"), "대시");
}

TEST_F(LocalizationTest, EnumKeysUseTheirLowerCaseNames)
{
    Load();
    EXPECT_EQ(Texts().Get(LocalizationKey::UI_RESTART), "Restart");
    EXPECT_EQ(LocalizationKeyExtension::Get(LocalizationKey::UI_RESTART), "Restart");
    EXPECT_TRUE(Warnings().empty());

    // A valid enum key without a row in the fixture acts like a missing string key: its lower-case
    // name is shown and a warning is logged.
    EXPECT_EQ(Texts().Get(LocalizationKey::DIALOG_SIGN_OUT), "dialog_sign_out");
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Can't find Key : dialog_sign_out"});

    ClearLogs();
    // 83 is one past the last key and -1 lies before the first. Such values have no name to show,
    // so the text is empty and, unlike a missing row, nothing is logged.
    EXPECT_EQ(Texts().Get(static_cast<LocalizationKey>(83)), "");
    EXPECT_EQ(Texts().Get(static_cast<LocalizationKey>(-1)), "");
    EXPECT_TRUE(Warnings().empty());

    const auto& keys = Texts().LocalizationKeys();
    // These numbers pin the size of the enum. Appending a key raises the count to 84 and makes 83
    // a valid value, so the out-of-range check above has to move with it.
    EXPECT_EQ(keys.Count(), 83);
    EXPECT_EQ(keys.At(LocalizationKey::ADVERTISEMENT_GET_REWARD), "advertisement_get_reward");
    EXPECT_EQ(static_cast<int32_t>(LocalizationKey::RACE_RESULT_UI_BUTTON_OPEN_LOOT_BOX), 82);
    EXPECT_EQ(keys.At(LocalizationKey::RACE_RESULT_UI_BUTTON_OPEN_LOOT_BOX),
              "race_result_ui_button_open_loot_box");
}

TEST_F(LocalizationTest, ASecondAssetReplacesTheWholeTable)
{
    Load();
    // The address is kept to show that conversion refills the same table object, so a reference
    // taken earlier sees the new rows. The old rows are dropped, not merged, which is why
    // ui_restart misses at the end.
    const auto* table = &Texts().LocalizationData();
    LocalizationDataAsset second;
    auto row = std::make_shared<LocalizationData>();
    row->Key = "only_key";
    row->EN_US = "Only";
    second.LocalizationData.Add(row->Key, row);
    second.ConvertToData();
    EXPECT_EQ(&Texts().LocalizationData(), table);
    EXPECT_EQ(Texts().Get("only_key"), "Only");
    EXPECT_EQ(Texts().Get("ui_restart"), "ui_restart");
}

TEST(LocalizationAsset, RowsReadAndMalformedRowsFail)
{
    const auto asset = DataTests::LoadLocalization();
    EXPECT_EQ(asset->LocalizationData.Count(), 7);
    EXPECT_EQ(asset->LocalizationData["ui_restart"]->Get(LocaleType::KO_KR), "다시 시작");
    EXPECT_EQ(asset->LocalizationData["ui_restart"]->Get(LocaleType::None), "Restart");
    try
    {
        LocalizationDataAsset::Parse(
            R"({"LocalizationData": [{"Key": "a", "Value": {"Key": "a", "EN_US": 5}}]})");
        // Reached only if Parse accepts the number 5 as a text. FAIL records the failure and
        // returns from the test, so the handler below does not run for it.
        FAIL();
    }
    catch (const DataFormatException& error)
    {
        // The whole message is compared because it leads to the bad cell: asset, table, zero-based
        // row, row key, member, expected type and the value found.
        EXPECT_STREQ(error.what(),
                     "localization.asset: table \"LocalizationData\": row 0 (key a): member \"EN_US\": "
                     "expected a string, found number 5");
    }
}

} // namespace
