#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantrel::Platform::Net
{
class StateFrame;
}

namespace Vantrel::Platform::Net::Fuzzing
{

// What one packet decoded into.
struct DecodeOutcome
{
    bool message = false;   // it read as the message its type byte names
    bool snapshot = false;  // it read as a snapshot (header and body)
    bool arguments = false; // it read as the arguments of one of the sample calls
};

// The frame snapshots are read against: narrow objects (ids 1, 4, 7, ... 40, of id % 7 + 1 words whose word
// i is id * 31 + i) and two wide ones (id 100 of 64 words, id 103 of 199 words, alike).
const StateFrame& SnapshotBaseline();

// Reads one packet from the network the way the receivers do: as the message its type byte names, as a
// snapshot against a fixed baseline and against nothing, as the arguments of sample remote procedure calls,
// as words of sample records, and as a reliable-channel datagram. Aborts when a decoder that reported success
// produced something outside its limits; otherwise any input is fine.
DecodeOutcome DecodePacket(const std::uint8_t* data, std::size_t size);

} // namespace Vantrel::Platform::Net::Fuzzing
