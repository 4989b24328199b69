/*
 * Checks the two parts that decide what a palette shows: filters that withhold entries by their
 * flags, and a pager that maps the slots of a page to entry indexes. The filters keep no state;
 * they take a list and a flag table and return the remaining entries in the same order. The object
 * filter also looks at the game mode, the decoration filter does not. The pager knows only a count
 * and a page size, so its cases replay a list of steps and then compare everything it reports.
 */
#include "editor/ui/EditorPaletteFilter.h"
#include "editor/ui/EditorPalettePager.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Flag = LevelEditorObjectFlag;
using Mode = UserEditorGameMode;

// Lets the tables combine flags. The bits are joined as integers, so the result has to be cast
// back to the flag type.
constexpr Flag operator|(Flag a, Flag b)
{
    return static_cast<Flag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// A theme's object entries in its order: the filter must keep that order.
std::vector<ObjectSlotData> ThemeObjects()
{
    // The positions count: tests below insert the check point at index 1 and pick entries by
    // index, so a change of order here means changing them too.
    return {{InteractionType::SpawnPoint, "spawn"},
            {InteractionType::CheckPoint, "check"},
            {InteractionType::InstantBoost, "boost"},
            {InteractionType::BoxObstacle, "box"},
            {InteractionType::ItemBox, "item"}};
}

// Reduces slots to their kinds, in order, so that the expected lists need no second field.
std::vector<InteractionType> TypesOf(const std::vector<ObjectSlotData>& slots)
{
    std::vector<InteractionType> types;
    for (const ObjectSlotData& slot : slots)
    {
        types.push_back(slot.Type);
    }
    return types;
}

struct ObjectFlagCase
{
    const char* Name;
    // Given to the check point alone; the other four entries have no flag.
    Flag CheckPointFlag;
    Mode GameMode;
    bool Offered;
};

void PrintTo(const ObjectFlagCase& param, std::ostream* out)
{
    *out << param.Name;
}

class ObjectPaletteFlagTest : public testing::TestWithParam<ObjectFlagCase>
{
};

TEST_P(ObjectPaletteFlagTest, OffersTheFlaggedEntryOnlyWhereItsFlagAllows)
{
    const ObjectFlagCase& c = GetParam();
    const EditorPaletteFilter::ObjectFlags flags{{InteractionType::CheckPoint, c.CheckPointFlag}};
    const std::vector<ObjectSlotData> objects = ThemeObjects();

    // Comparing the full list of kinds catches a lost neighbour or a changed order as well as the
    // flagged entry itself.
    const std::vector<InteractionType> offered =
        TypesOf(EditorPaletteFilter::Objects(objects, flags, c.GameMode));

    // Entries missing from the flag table are offered in whatever mode the case uses.
    std::vector<InteractionType> expected{InteractionType::SpawnPoint, InteractionType::InstantBoost,
                                          InteractionType::BoxObstacle, InteractionType::ItemBox};
    if (c.Offered)
    {
        // Goes back between the spawn point and the boost, its place in the theme, so an entry
        // added at the end would fail.
        expected.insert(expected.begin() + 1, InteractionType::CheckPoint);
    }
    EXPECT_EQ(offered, expected);
}

// An entry is offered if its flag shares a bit with the mode and carries neither the hidden nor
// the editor-only bit. Battle plus skies therefore passes in skies and fails in the race, and
// Hidden plus TimeAttack fails even in the race. A flag of None shares no bit with a mode and
// withholds the entry, unlike having no flag at all. A mode outside the enum matches nothing, even
// with two mode bits set.
INSTANTIATE_TEST_SUITE_P(
    Flags, ObjectPaletteFlagTest,
    testing::Values(ObjectFlagCase{"RaceOnlyInRace", Flag::TimeAttack, Mode::TimeAttack, true},
                    ObjectFlagCase{"RaceOnlyInBattle", Flag::TimeAttack, Mode::BattleRoyale, false},
                    ObjectFlagCase{"RaceOnlyInSkies", Flag::TimeAttack, Mode::FallingSkies, false},
                    ObjectFlagCase{"BattleAndSkiesInSkies", Flag::BattleRoyale | Flag::FallingSkies,
                                   Mode::FallingSkies, true},
                    ObjectFlagCase{"BattleAndSkiesInRace", Flag::BattleRoyale | Flag::FallingSkies,
                                   Mode::TimeAttack, false},
                    ObjectFlagCase{"NoneMatchesNoMode", Flag::None, Mode::BattleRoyale, false},
                    ObjectFlagCase{"HiddenBeatsItsMode", Flag::Hidden | Flag::TimeAttack, Mode::TimeAttack,
                                   false},
                    ObjectFlagCase{"EditorOnlyBeatsItsMode", Flag::EditorOnly | Flag::BattleRoyale,
                                   Mode::BattleRoyale, false},
                    // All carries the hidden bit too, so it withholds its entry.
                    ObjectFlagCase{"AllIsHidden", Flag::All, Mode::TimeAttack, false},
                    ObjectFlagCase{"EveryModeBit", Flag::BattleRoyale | Flag::TimeAttack | Flag::FallingSkies,
                                   Mode::BattleRoyale, true},
                    ObjectFlagCase{"UnknownModeMatchesNothing", Flag::BattleRoyale | Flag::TimeAttack,
                                   static_cast<Mode>(7), false}),
    [](const testing::TestParamInfo<ObjectFlagCase>& info) { return info.param.Name; });

TEST(ObjectPaletteFilterTest, EntriesWithoutAFlagAreOfferedInEveryModeInThemeOrder)
{
    const std::vector<ObjectSlotData> objects = ThemeObjects();
    // The box is withheld in each mode and the spawn point is left to battle only; the other three
    // entries have no flag.
    const EditorPaletteFilter::ObjectFlags flags{{InteractionType::BoxObstacle, Flag::Hidden},
                                                 {InteractionType::SpawnPoint, Flag::BattleRoyale}};
    for (const Mode mode : {Mode::BattleRoyale, Mode::TimeAttack, Mode::FallingSkies})
    {
        const std::vector<ObjectSlotData> offered = EditorPaletteFilter::Objects(objects, flags, mode);
        std::vector<ObjectSlotData> expected;
        if (mode == Mode::BattleRoyale)
        {
            // The spawn point comes first in the theme, so it has to be added before the rest.
            expected.push_back(objects[0]);
        }
        // Index 3, the hidden box, is left out. Battle thus expects four entries and the two other
        // modes three.
        expected.insert(expected.end(), {objects[1], objects[2], objects[4]});
        EXPECT_EQ(offered, expected) << "game mode " << static_cast<int>(mode);
    }
}

// The filter takes no game mode, so mode bits cannot withhold a decoration.
TEST(DecorationPaletteFilterTest, WithholdsOnlyHiddenAndEditorOnlyEntriesWhateverTheirModes)
{
    const std::vector<DecorationSlotData> decorations{
        {10, "tree"}, {11, "rock"}, {12, "lamp"}, {13, "sign"}, {14, "flag"}};
    // Entry 10 has no flag. Entries 12 and 14 stay, although a flag of None would withhold an
    // object. Entry 13 goes because of its editor-only bit, whatever mode bit stands beside it.
    const EditorPaletteFilter::DecorationFlags flags{{11, Flag::Hidden},
                                                     {12, Flag::TimeAttack},
                                                     {13, Flag::EditorOnly | Flag::FallingSkies},
                                                     {14, Flag::None}};

    const std::vector<DecorationSlotData> offered = EditorPaletteFilter::Decorations(decorations, flags);

    // The outer parentheses are needed: without them the macro would split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(offered, (std::vector<DecorationSlotData>{decorations[0], decorations[2], decorations[4]}));
}

// One step of a walk through a palette's pages, and what the page shows after it.
enum class PageStep
{
    // The only step that uses the number paired with it; the others carry a 0 that is ignored.
    SetCount,
    Next,
    Previous,
};

// A page size, the steps to take and the state expected at the end. Pages count from zero, so a
// LastPage of 0 means one page or an empty palette.
struct PagingCase
{
    const char* Name;
    std::int32_t SlotsPerPage;
    // Played in order on one pager, so the outcome of a step depends on those before it.
    std::vector<std::pair<PageStep, std::int32_t>> Steps;
    std::int32_t Page;
    std::int32_t LastPage;
    // The entry per slot, -1 for a hidden slot.
    std::vector<std::int32_t> Entries;
    // Whether each button should be visible; both are false when there is a single page.
    bool PreviousShown;
    bool NextShown;
};

void PrintTo(const PagingCase& param, std::ostream* out)
{
    *out << param.Name;
}

class PalettePagingTest : public testing::TestWithParam<PagingCase>
{
};

TEST_P(PalettePagingTest, ShowsTheEntriesAndButtonsOfThePageReached)
{
    const PagingCase& c = GetParam();
    // Starts without a count, which is why each case begins with SetCount.
    EditorPalettePager pager(c.SlotsPerPage);
    for (const auto& [step, value] : c.Steps)
    {
        switch (step)
        {
        case PageStep::SetCount:
            pager.SetCount(value);
            break;
        case PageStep::Next:
            pager.Next();
            break;
        case PageStep::Previous:
            pager.Previous();
            break;
        }
    }

    std::vector<std::int32_t> entries;
    for (std::int32_t slot = 0; slot < c.SlotsPerPage; ++slot)
    {
        // Asks for all slots of the page, so slots past the last entry must report -1 and not an
        // index beyond the count.
        entries.push_back(pager.EntryOfSlot(slot));
    }
    EXPECT_EQ(pager.Page(), c.Page);
    EXPECT_EQ(pager.LastPage(), c.LastPage);
    EXPECT_EQ(entries, c.Entries);
    EXPECT_EQ(pager.IsPreviousShown(), c.PreviousShown);
    EXPECT_EQ(pager.IsNextShown(), c.NextShown);
    // The slots just outside the page, on either side, must give -1 in each case, even where a
    // neighbouring page has entries.
    EXPECT_EQ(pager.EntryOfSlot(-1), -1);
    EXPECT_EQ(pager.EntryOfSlot(c.SlotsPerPage), -1);
}

// A slot's entry is page times slots per page plus slot. With 7 entries and 6 slots the last page
// is 1, where slot 0 shows entry 6 and the rest are hidden. With 13 entries the third Next stays
// on page 2 and shows entry 12. A new count of 4 set on page 2 returns to page 0, since that page
// no longer exists. A count of -3 acts like 0.
INSTANTIATE_TEST_SUITE_P(
    Pages, PalettePagingTest,
    testing::Values(
        PagingCase{"EmptyPalette",
                   6,
                   {{PageStep::SetCount, 0}, {PageStep::Next, 0}},
                   0,
                   0,
                   {-1, -1, -1, -1, -1, -1},
                   false,
                   false},
        PagingCase{"ExactlyOnePage",
                   6,
                   {{PageStep::SetCount, 6}, {PageStep::Next, 0}},
                   0,
                   0,
                   {0, 1, 2, 3, 4, 5},
                   false,
                   false},
        PagingCase{"FirstOfTwo", 6, {{PageStep::SetCount, 7}}, 0, 1, {0, 1, 2, 3, 4, 5}, false, true},
        PagingCase{"PartLastPage",
                   6,
                   {{PageStep::SetCount, 7}, {PageStep::Next, 0}},
                   1,
                   1,
                   {6, -1, -1, -1, -1, -1},
                   true,
                   false},
        PagingCase{"NextStopsAtTheLast",
                   6,
                   {{PageStep::SetCount, 13}, {PageStep::Next, 0}, {PageStep::Next, 0}, {PageStep::Next, 0}},
                   2,
                   2,
                   {12, -1, -1, -1, -1, -1},
                   true,
                   false},
        PagingCase{"PreviousStopsAtTheFirst",
                   6,
                   {{PageStep::SetCount, 13}, {PageStep::Previous, 0}},
                   0,
                   2,
                   {0, 1, 2, 3, 4, 5},
                   false,
                   true},
        PagingCase{
            "MiddlePage",
            6,
            {{PageStep::SetCount, 13}, {PageStep::Next, 0}, {PageStep::Next, 0}, {PageStep::Previous, 0}},
            1,
            2,
            {6, 7, 8, 9, 10, 11},
            true,
            true},
        PagingCase{
            "NewCountShowsTheFirstPage",
            6,
            {{PageStep::SetCount, 13}, {PageStep::Next, 0}, {PageStep::Next, 0}, {PageStep::SetCount, 4}},
            0,
            0,
            {0, 1, 2, 3, -1, -1},
            false,
            false},
        PagingCase{"NegativeCountIsEmpty", 2, {{PageStep::SetCount, -3}}, 0, 0, {-1, -1}, false, false},
        PagingCase{"WidePage",
                   4,
                   {{PageStep::SetCount, 9}, {PageStep::Next, 0}, {PageStep::Next, 0}},
                   2,
                   2,
                   {8, -1, -1, -1},
                   true,
                   false}),
    [](const testing::TestParamInfo<PagingCase>& info) { return info.param.Name; });

TEST(PalettePagerTest, RefusesAPageWithoutSlots)
{
    // With no slots there is no way to divide entries into pages, so the constructor must throw
    // and leave no pager behind.
    EXPECT_THROW(EditorPalettePager(0), std::invalid_argument);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
