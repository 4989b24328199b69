/*
 * Checks the networked dictionary, list and array of a spawned probe object, and where its
 * properties lie in the state words. The fixture starts one single-player peer and spawns the
 * object, so each test works directly on live state.
 */
#include "NetTestSupport.h"

namespace Vantrel::Platform::Net::Testing
{
namespace
{

class CollectionTest : public LoopbackSession
{
protected:
    void SetUp() override
    {
        // Must run first, since AddPeer and _template come from the base fixture.
        LoopbackSession::SetUp();
        Peer& single = AddPeer(GameMode::Single);
        _probe = single.runner->Spawn(*_template)->GetComponent<Probe>();
    }
    // Points into the spawned object and is not freed here.
    Probe* _probe = nullptr;
};

TEST_F(CollectionTest, DictionariesKeepInsertionOrderAndTheirCapacity)
{
    auto& scores = _probe->Scores;
    EXPECT_EQ(scores.GetCapacity(), 4u);
    EXPECT_TRUE(scores.Set(30, 3));
    EXPECT_TRUE(scores.Set(10, 1));
    EXPECT_TRUE(scores.Set(20, 2));
    EXPECT_FALSE(scores.Add(10, 9)) << "Add refuses an existing key";
    EXPECT_TRUE(scores.Set(10, 11)) << "Set replaces in place";
    // Removing the oldest entry closes the gap: 10 and 20 move up, and 40 and 50 then fill the
    // places up to the capacity of 4.
    EXPECT_TRUE(scores.Remove(30));
    EXPECT_TRUE(scores.Set(40, 4));
    EXPECT_TRUE(scores.Set(50, 5));
    EXPECT_FALSE(scores.Set(60, 6)) << "full";
    const auto entries = scores.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], (std::pair<std::int32_t, std::int32_t>{10, 11}));
    EXPECT_EQ(entries[1].first, 20);
    EXPECT_EQ(entries[2].first, 40);
    EXPECT_EQ(entries[3].first, 50);
    std::int32_t value = 0;
    EXPECT_FALSE(scores.TryGet(30, value));
    EXPECT_THROW(scores.Get(30), std::out_of_range);
    scores.Clear();
    EXPECT_EQ(scores.Count(), 0u);
}

TEST_F(CollectionTest, ListsAndArraysKeepTheirOrder)
{
    auto& queue = _probe->Queue;
    EXPECT_TRUE(queue.Add(1));
    EXPECT_TRUE(queue.Add(2));
    EXPECT_TRUE(queue.Add(3));
    EXPECT_FALSE(queue.Add(4));
    // Removes by value and not by index: 1, 2, 3 becomes 1, 3.
    EXPECT_TRUE(queue.Remove(2));
    queue.Set(0, 7);
    EXPECT_EQ(queue.ToVector(), (std::vector<std::int32_t>{7, 3}));
    // The limit is the current count of 2, although the list has room for three.
    EXPECT_THROW(queue.Get(2), std::out_of_range);

    auto& slots = _probe->Slots;
    const std::vector<std::int32_t> values{4, 5};
    slots.Set(2, 9);
    // Copies two values over the first two elements and leaves the 9 at index 2.
    slots.CopyFrom(values);
    EXPECT_EQ(slots.ToVector(), (std::vector<std::int32_t>{4, 5, 9})) << "later elements keep their values";
    EXPECT_THROW(slots.Set(3, 1), std::out_of_range);
}

TEST_F(CollectionTest, TheStateIsLaidOutInDeclarationOrder)
{
    _probe->Counter = -1;
    _probe->Speed = 0.5f;
    _probe->State = ProbeState::Done;
    _probe->Label = "ok";
    const std::uint32_t* words = _probe->StateWords();
    EXPECT_EQ(words[0], 0xFFFFFFFFu);
    // Speed is a property, so 0.5 is stored in thousandths.
    EXPECT_EQ(words[1], 500u);
    EXPECT_EQ(words[2], 2u);
    // Word 3 holds the length of the label and its text starts at word 4.
    EXPECT_EQ(words[3], 2u);
    EXPECT_EQ(words[4], static_cast<std::uint32_t>('o'));
    EXPECT_EQ(_probe->Counter.WordOffset(), 0u);
    EXPECT_EQ(_probe->Label.WordOffset(), 3u);
    EXPECT_EQ(_probe->Record.WordOffset(), 20u);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
