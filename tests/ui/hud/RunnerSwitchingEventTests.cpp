// The runner-switching event's triggers: each writes its own fields only, so a command raised without a
// slot or a timer still carries the ones the previous raise left, as the switching screen reads them.

#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "platform/net/TickTimer.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Vantrel::UI::RunnerSwitchingEvent;
using E = RunnerSwitchingEvent::E;

// One raise's fields, copied out as they stood at that moment, so an entry still shows its own
// values after later raises.
struct SwitchingSeen
{
    E type;
    int slot;
    Vantrel::Platform::Net::TickTimer timer;
};

class SwitchingEventLog final : public Vantrel::Platform::EventListener<RunnerSwitchingEvent>
{
public:
    SwitchingEventLog() { Vantrel::Platform::EventBus::Register<RunnerSwitchingEvent>(*this); }
    ~SwitchingEventLog() override { Vantrel::Platform::EventBus::Unregister<RunnerSwitchingEvent>(*this); }
    // The bus is handed this very object; a copy would skip the registering constructor yet still
    // run the unregistering destructor.
    SwitchingEventLog(const SwitchingEventLog&) = delete;
    SwitchingEventLog& operator=(const SwitchingEventLog&) = delete;
    void OnEvent(const RunnerSwitchingEvent& e) override
    {
        seen.push_back({e.EventType, e.SelectedSlotIdx, e.CountdownTimer});
    }
    std::vector<SwitchingSeen> seen;
};

TEST(RunnerSwitchingEventTriggers, EachWritesItsOwnFieldsAndKeepsTheRest)
{
    // Built before the first raise, because it records only while registered.
    SwitchingEventLog log;
    const auto timer = Vantrel::Platform::Net::TickTimer::FromTargetTick(Vantrel::Platform::Net::Tick(420));
    // The order matters: slot 2 and then tick 420 are set first, so the bare raise has both to
    // keep. The slots seen run 2, 2, 2, 1.
    RunnerSwitchingEvent::Trigger(E::SelectRunner, 2);
    RunnerSwitchingEvent::Trigger(E::StartCountDown, timer);
    RunnerSwitchingEvent::Trigger(E::UnSelectRunner);
    RunnerSwitchingEvent::Trigger(E::ResetRunnerSlot, 1);
    // Fatal on a mismatch, since the indexing below would run past the end of a shorter log.
    ASSERT_EQ(log.seen.size(), 4u);
    // The timer of this first entry goes unchecked, as no raise in this test has set one yet.
    EXPECT_EQ(log.seen[0].type, E::SelectRunner);
    EXPECT_EQ(log.seen[0].slot, 2);
    EXPECT_EQ(log.seen[1].type, E::StartCountDown);
    EXPECT_EQ(log.seen[1].slot, 2) << "the timer's trigger keeps the slot";
    EXPECT_EQ(log.seen[1].timer.TargetTick().Raw, 420);
    EXPECT_EQ(log.seen[2].type, E::UnSelectRunner);
    EXPECT_EQ(log.seen[2].slot, 2) << "the bare trigger keeps the slot";
    EXPECT_EQ(log.seen[2].timer.TargetTick().Raw, 420) << "and the timer";
    EXPECT_EQ(log.seen[3].slot, 1);
    EXPECT_EQ(log.seen[3].timer.TargetTick().Raw, 420) << "the slot's trigger keeps the timer";
}

} // namespace
