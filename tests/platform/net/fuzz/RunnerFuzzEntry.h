#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net::Fuzzing
{

// What a sequence of messages did to the two runners.
struct RunnerFuzzOutcome
{
    int messages = 0;           // records read from the input
    bool serverRunning = false; // the server still runs at the end
    bool clientRunning = false; // the client still runs at the end
    bool senderDropped = false; // the server dropped the peer that sent its messages
};

// Feeds a sequence of messages to the receive paths of real runners over the in-memory loopback: a server
// with a hand-made client that has been admitted, and a client welcomed by a hand-made server, each with a
// spawned object of calls and state to aim at. The input is a list of records: a flags byte (bit 0: the
// unreliable channel; bit 1: to the client, otherwise to the server), a little-endian 16-bit length and that
// many bytes; the runners update after every record. Aborts when a runner breaks one of its promises (the
// server's session ends, or a sender it dropped is still a player); otherwise any input is fine.
RunnerFuzzOutcome FeedRunners(const std::uint8_t* data, std::size_t size);

// Sound sequences: the fuzzer's starting points.
std::vector<std::vector<std::uint8_t>> RunnerSeeds();

// One record of the input format.
void AppendRecord(std::vector<std::uint8_t>& input, bool toClient, bool unreliable,
                  const std::vector<std::uint8_t>& message);

} // namespace Vantrel::Platform::Net::Fuzzing
