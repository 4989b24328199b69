/*
 * Passes 20000 numbered actions from one thread to another through the queue and checks that none
 * is lost, repeated or reordered.
 */
#include "backend/session/SessionActionQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// The reader's thread adds while the main thread takes: every action comes out once, oldest first.
TEST(SessionActionQueue, ActionsAddedOnAnotherThreadComeOutOnceInTheirOrder)
{
    constexpr int kActions = 20000;
    SessionActionQueue queue;
    // Needs no lock: the actions are queued on the reader's thread but run on this one.
    std::vector<int> ran;
    ran.reserve(kActions);
    std::atomic<bool> added{false};
    std::thread reader(
        [&]
        {
            for (int i = 0; i < kActions; ++i)
            {
                queue.Enqueue([&ran, i] { ran.push_back(i); });
            }
            added = true;
        });
    // The flag is read before the count. Once it is true nothing more is added, so a count of 0 is
    // final.
    while (!added.load() || queue.Count() > 0)
    {
        if (auto action = queue.TryDequeue())
        {
            (*action)();
        }
    }
    reader.join();
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kActions));
    for (int i = 0; i < kActions; ++i)
    {
        ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
    }
    EXPECT_FALSE(queue.TryDequeue().has_value());
}

} // namespace
} // namespace Vantrel::Engine::Testing
