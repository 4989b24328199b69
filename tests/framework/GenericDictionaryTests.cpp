/*
 * Exercises a dictionary that keeps two views of its entries: a stored record list, which may hold
 * repeated or keyless records, and the keyed lookup rebuilt from it. Loading or parsing JSON fills
 * the list first and derives the lookup and collision flag from it, while direct writes must keep
 * both views in step. The tests therefore compare iteration order with the stored list after each
 * kind of change.
 */
#include "framework/tools/GenericDictionaryJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Dictionary = Vantrel::Tools::GenericDictionary<std::string, int>;
using Record = Dictionary::StoredRecord;

namespace
{

std::vector<std::pair<std::string, int>> Pairs(const Dictionary& d)
{
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [key, value] : d)
    {
        out.emplace_back(key, value);
    }
    return out;
}

} // namespace

TEST(GenericDictionary, LoadWithRepeatedAndAbsentKeys)
{
    Dictionary d;
    // Five records give three entries: the third has no key and the fourth repeats "A", so the
    // first value, 1, stays and the collision flag goes up.
    d.Load({{"A", 1}, {"B", 2}, {"", 7, false}, {"A", 3}, {"C", 4}});
    EXPECT_EQ(d.Count(), 3);
    EXPECT_TRUE(d.KeyCollision());
    EXPECT_EQ(d["A"], 1);
    EXPECT_EQ(Pairs(d), (std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 2}, {"C", 4}}));
    // Skipped records stay in the stored list, in place.
    ASSERT_EQ(d.StoredList().size(), 5u);
    EXPECT_EQ(d.StoredList()[3].Value, 3);
    EXPECT_FALSE(d.StoredList()[2].HasKey);

    // Rebuilding again gives the same maps and flag.
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Count(), 3);
    EXPECT_TRUE(d.KeyCollision());

    Dictionary empty;
    empty.Load({});
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_FALSE(empty.KeyCollision());
}

TEST(GenericDictionary, WritesKeepOrderAndRemoveReindexes)
{
    Dictionary d;
    d.Add("A", 1);
    d.Add("B", 2);
    d.Add("C", 3);
    // Setting a present key overwrites its record in place; setting a new one appends, which makes
    // four records.
    d.Set("B", 20);
    d.Set("D", 4);
    EXPECT_EQ(Pairs(d), (std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 20}, {"C", 3}, {"D", 4}}));
    EXPECT_EQ(d.StoredList().size(), 4u);

    // A refused Add leaves both views as they were: "A" still maps to 1 and no fifth record
    // appears.
    EXPECT_THROW(d.Add("A", 9), std::invalid_argument);
    EXPECT_EQ(d["A"], 1);
    EXPECT_EQ(d.StoredList().size(), 4u);

    EXPECT_TRUE(d.Remove("A"));
    EXPECT_FALSE(d.Remove("A"));
    // Removing by pair needs the value to match too; "B" holds 20 by now, so 2 removes nothing.
    EXPECT_FALSE(d.Remove(std::pair<std::string, int>("B", 2)));
    EXPECT_EQ(d.Count(), 3);
    // After the removal every later record moved up, and writes land on the right record.
    d.Set("C", 30);
    ASSERT_EQ(d.StoredList().size(), 3u);
    EXPECT_EQ(d.StoredList()[0].Key, "B");
    EXPECT_EQ(d.StoredList()[1].Key, "C");
    EXPECT_EQ(d.StoredList()[1].Value, 30);
    EXPECT_TRUE(d.Remove(std::pair<std::string, int>("C", 30)));
    EXPECT_EQ(Pairs(d), (std::vector<std::pair<std::string, int>>{{"B", 20}, {"D", 4}}));

    int value = -1;
    EXPECT_FALSE(d.TryGetValue("missing", value));
    // A failed lookup still writes the output, replacing -1 with 0.
    EXPECT_EQ(value, 0);
    EXPECT_THROW((void)d["missing"], std::out_of_range);

    // The read-only flag does not stop Clear.
    d.SetIsReadOnly(true);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_TRUE(d.StoredList().empty());
}

TEST(GenericDictionary, CopyToChecksInOrder)
{
    Dictionary d;
    d.Add("A", 1);
    d.Add("B", 2);
    std::vector<std::pair<std::string, int>> exact(3);
    d.CopyTo(&exact, 1);
    EXPECT_EQ(exact[1].first, "A");
    EXPECT_EQ(exact[2].second, 2);

    try
    {
        // Both arguments are bad here; the message proves that null is tested before the index.
        d.CopyTo(nullptr, -1);
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "The array cannot be null.");
    }
    EXPECT_THROW(d.CopyTo(&exact, -1), std::out_of_range);
    // Starting at 2 leaves one slot for two entries.
    EXPECT_THROW(d.CopyTo(&exact, 2), std::invalid_argument);

    Dictionary empty;
    // A start equal to the size is accepted when there is nothing to copy.
    EXPECT_NO_THROW(empty.CopyTo(&exact, 3));
}

TEST(GenericDictionary, StoredFormRoundTripsThroughJson)
{
    // The parsed flag says false, yet the repeated "x" turns it true during the rebuild.
    const auto json = nlohmann::json::parse(R"({"list":[{"Key":"x","Value":1},{"Key":null,"Value":2},
        {"Key":"x","Value":3},{"Key":"y","Value":4}],"keyCollision":false})");
    auto d = json.get<Dictionary>();
    EXPECT_EQ(d.Count(), 2);
    EXPECT_TRUE(d.KeyCollision());

    const nlohmann::json stored = d;
    EXPECT_EQ(stored["list"].size(), 4u);
    EXPECT_TRUE(stored["list"][1]["Key"].is_null());
    EXPECT_EQ(stored["list"][2]["Value"], 3);
    EXPECT_TRUE(stored["keyCollision"].get<bool>());

    // A nested dictionary is rebuilt by its own hook.
    using Nested = Vantrel::Tools::GenericDictionary<int, Dictionary>;
    const auto nested =
        nlohmann::json::parse(R"({"list":[{"Key":1,"Value":{"list":[{"Key":"a","Value":5}]}}]})")
            .get<Nested>();
    EXPECT_EQ(nested[1]["a"], 5);
}
