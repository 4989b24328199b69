// The software mixer at work: 32 playing sources mixed into 48 kHz stereo in device-sized blocks. The
// "core_share_percent" counter is the part of one core the mixing takes to keep up with real time (target:
// under 5 %).

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoftwareMixer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

using Vantrel::Platform::AudioClip;
using Vantrel::Platform::SoftwareMixer;

namespace
{

std::shared_ptr<AudioClip> Tone(int channels, int rate, float seconds, float hz)
{
    const int frames = static_cast<int>(static_cast<float>(rate) * seconds);
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
    {
        const float v = 0.2f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(rate));
        for (int c = 0; c < channels; ++c)
        {
            samples[static_cast<std::size_t>(i * channels + c)] = v;
        }
    }
    return std::make_shared<AudioClip>("tone", channels, rate, std::move(samples));
}

void BM_Mix32Sources(benchmark::State& state)
{
    constexpr int kRate = 48000;
    constexpr int kBlock = 1024;
    SoftwareMixer mixer(kRate);
    // A mix of the clips a match plays: stereo music, mono effects at 44.1 and 22.05 kHz, some pitched.
    const auto music = Tone(2, 44100, 4.0f, 220.0f);
    const auto effect = Tone(1, 44100, 1.5f, 660.0f);
    const auto small = Tone(1, 22050, 0.8f, 880.0f);
    for (int i = 0; i < 32; ++i)
    {
        const auto voice = mixer.CreateVoice();
        mixer.Start(voice, i == 0 ? music : (i % 2 == 0 ? effect : small));
        mixer.SetLoop(voice, true);
        mixer.SetPitch(voice, 0.8f + 0.02f * static_cast<float>(i));
        mixer.SetGains(voice, 0.5f, 0.4f);
    }
    std::vector<float> block(kBlock * 2);
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        mixer.Mix(block);
        benchmark::DoNotOptimize(block.data());
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double played = static_cast<double>(state.iterations()) * kBlock / kRate;
    state.SetItemsProcessed(state.iterations() * kBlock);
    // Percent of one core spent per second of sound.
    state.counters["core_share_percent"] = played > 0.0 ? 100.0 * spent / played : 0.0;
}
BENCHMARK(BM_Mix32Sources);

// The silent backend's work for the same sources in one 60 Hz frame.
void BM_Advance32SourcesPerFrame(benchmark::State& state)
{
    SoftwareMixer mixer(48000);
    const auto effect = Tone(1, 44100, 1.5f, 660.0f);
    for (int i = 0; i < 32; ++i)
    {
        const auto voice = mixer.CreateVoice();
        mixer.Start(voice, effect);
        mixer.SetLoop(voice, true);
    }
    for (auto _ : state)
    {
        mixer.Advance(1.0 / 60.0);
    }
}
BENCHMARK(BM_Advance32SourcesPerFrame);

} // namespace
