#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net::Testing
{

// The two-process prediction run of the ENet test, over UDP on 127.0.0.1.
//
//   server <walk ticks>: listens on a free port and prints "PORT <n>"; when a client has joined it spawns a
//   predicted test runner with that client's player as input authority and a drifter simulated on every
//   peer, waits until the runner has walked and then stood still for 1.5 s, prints "FINAL" with
//   the runner's position and walked ticks and "DRIFT" with a digest of the drifter's states over 300 ticks,
//   and ends the session with reason 101.
//   client <port> <walk ticks>: joins, walks the runner with the scripted input once it has it, and when the
//   session ends prints its own "FINAL" and "DRIFT", then "LATE <n>" (forward ticks whose input did not show
//   in the same tick) and "RERUN <n>" (ticks run again after snapshots).
// Exit code 0 on success.
int RunPredictionServer(int walkTicks);
int RunPredictionClient(std::uint16_t port, int walkTicks);

} // namespace Vantrel::Platform::Net::Testing
