#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

// Decoded sound: interleaved 32-bit float samples (one or two channels) at the clip's own frequency. Clips
// are shared, immutable once built, and may be read by the mixer thread while the main thread holds them.
class AudioClip
{
public:
    // Decoding refuses clips with more samples (frames x channels) than this, before allocating them.
    static constexpr std::size_t kMaxSamples = std::size_t{1} << 26;

    // `samples` holds samplesPerChannel x channels values, interleaved. Throws std::invalid_argument for a
    // channel count other than 1 or 2, a frequency below 1 or a sample count that is not a whole number of
    // frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    // A silent clip of the given length (tests and placeholders).
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    // Decodes a RIFF WAVE file (through SDL) or an Ogg Vorbis file; null with `error` set when the bytes are
    // neither, are damaged, or decode to more than kMaxSamples. Files with more than two channels are mixed
    // down to stereo.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             std::string& error);
    // Decode of a file; the clip is named after the file without its extension.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& path, std::string& error);
    // For the content system: Decode that throws std::runtime_error with the reason.
    static std::shared_ptr<AudioClip> FromContentBytes(std::span<const std::uint8_t> bytes);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Frames (samples per channel).
    int Samples() const { return _frames; }
    // Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(_frames) / _frequency); }
    double LengthAsDouble() const { return static_cast<double>(_frames) / _frequency; }
    std::span<const float> Data() const { return _samples; }

private:
    std::string _name;
    int _channels;
    int _frequency;
    int _frames;
    std::vector<float> _samples;
};

} // namespace Vantrel::Platform
