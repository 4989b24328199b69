/*
 * Assembles a WAV header and its samples field by field into a byte vector, so that tests can
 * decode audio without a file on disk. Samples are interleaved by channel, and bits is expected to
 * be 8 or 16.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// Builds a PCM RIFF WAVE file in memory.
inline std::vector<std::uint8_t> MakeWav(int channels, int rate, int bits, const std::vector<int>& samples)
{
    const int bytesPerSample = bits / 8;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    // Numbers are copied in host byte order, which matches the format on little-endian machines.
    auto put = [&out](const void* p, std::size_t n)
    {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    auto u32 = [&put](std::uint32_t v) { put(&v, 4); };
    auto u16 = [&put](std::uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + dataSize);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * bytesPerSample));
    u16(static_cast<std::uint16_t>(channels * bytesPerSample));
    u16(static_cast<std::uint16_t>(bits));
    put("data", 4);
    u32(dataSize);
    for (int s : samples)
    {
        // 8-bit WAV samples are unsigned, with silence at 128; 16-bit ones are signed.
        if (bits == 8)
        {
            const auto v = static_cast<std::uint8_t>(s);
            put(&v, 1);
        }
        else
        {
            const auto v = static_cast<std::int16_t>(s);
            put(&v, 2);
        }
    }
    return out;
}
