/*
 * Checks the editor's counter lines and its quit question against the shipped localization asset,
 * once in English and once in Korean. Each case builds the texts while its own language is active,
 * switches the store to the other language, and then asks for every text. A text that was looked
 * up late would come back in the wrong language, so the order of building, switching and asking is
 * what makes the test work.
 */
#include "data/localization/LocalizationDataAsset.h"
#include "editor/ui/EditorCounterTexts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

struct CounterTextsCase
{
    const char* Name;
    Data::LocaleType Locale;
    std::string Blocks;
    std::string Interactions;
    std::string Decorations;
    std::string Question;
};

void PrintTo(const CounterTextsCase& param, std::ostream* out)
{
    *out << param.Name;
}

class EditorCounterTextsTest : public testing::TestWithParam<CounterTextsCase>
{
protected:
    void SetUp() override
    {
        // The real asset is converted, so a missing or renamed key in the shipped texts fails here
        // too.
        store.ConvertToData(*Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
    }

    Data::LocalizationStore store;
};

TEST_P(EditorCounterTextsTest, FormatsTheCountersInTheLanguageAtStart)
{
    const CounterTextsCase& c = GetParam();
    Data::LocaleType locale = c.Locale;
    // The provider captures the local variable by reference, so the assignment further down
    // changes the language that the store reports, without another call to the store.
    store.SetLocaleProvider([&locale] { return locale; });

    const EditorCounterTexts texts(store);
    // The texts were taken at start: a later language change leaves them.
    locale = c.Locale == Data::LocaleType::KO_KR ? Data::LocaleType::EN_US : Data::LocaleType::KO_KR;

    // The count comes first and the limit second, without digit grouping: 1250 and 5000 give
    // 1250/5000. The next two calls cover an empty counter and a full one.
    EXPECT_EQ(texts.Blocks(1250, 5000), c.Blocks);
    EXPECT_EQ(texts.Interactions(0, 300), c.Interactions);
    EXPECT_EQ(texts.Decorations(48, 48), c.Decorations);
    EXPECT_EQ(texts.RequireSaveMessage(), c.Question);
}

// The Korean texts are written as escaped UTF-8 bytes, so they do not depend on the encoding in
// which the compiler reads the source.
INSTANTIATE_TEST_SUITE_P(
    Languages, EditorCounterTextsTest,
    testing::Values(CounterTextsCase{"English", Data::LocaleType::EN_US, "Blocks 1250/5000", "Objects 0/300",
                                     "Decorations 48/48", "Save your changes before leaving?"},
                    CounterTextsCase{"Korean", Data::LocaleType::KO_KR, "\xEB\xB8\x94\xEB\xA1\x9D 1250/5000",
                                     "\xEC\x98\xA4\xEB\xB8\x8C\xEC\xA0\x9D\xED\x8A\xB8 0/300",
                                     "\xEC\x9E\xA5\xEC\x8B\x9D 48/48",
                                     "\xEB\x82\x98\xEA\xB0\x80\xEA\xB8\xB0 \xEC\xA0\x84\xEC\x97\x90 "
                                     "\xEB\xB3\x80\xEA\xB2\xBD \xEC\x82\xAC\xED\x95\xAD\xEC\x9D\x84 "
                                     "\xEC\xA0\x80\xEC\x9E\xA5\xED\x95\xA0\xEA\xB9\x8C\xEC\x9A\x94?"}),
    [](const testing::TestParamInfo<CounterTextsCase>& info) { return info.param.Name; });

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
