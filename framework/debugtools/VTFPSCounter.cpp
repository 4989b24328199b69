/*
 * Builds the overlay text at a throttled pace and writes it to a text component. In development
 * builds Start fetches the performance-status service once, and Update calls Refresh when the
 * real-time deadline has passed. Refresh checks the scene type first, then writes either the frame
 * averages or one ping line per active player, reusing a single string buffer.
 */
#include "framework/debugtools/VTFPSCounter.h"

#include "framework/debugtools/IDebugToolServices.h"
#include "framework/debugtools/IPerformanceStatus.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkRunner.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <cmath>

namespace Vantrel::Tools
{

namespace
{
// Fixed-point text with the given decimals, in the invariant form.
std::string Fixed(double value, int decimals)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}
} // namespace

std::string VTFPSCounter::PingLine(int playerIndex, const std::string& monospace, double rtt)
{
    // For example, 7.5 becomes 8 and is padded with two blanks, 0.4 becomes 0 and gives three
    // blanks, and 1234 keeps its four characters.
    const double rounded = std::round(rtt); // halves away from zero
    std::string digits = rounded == 0.0 ? std::string() : Fixed(rounded, 0);
    if (digits.size() < 3)
    {
        digits.insert(0, 3 - digits.size(), ' ');
    }
    return "[P" + std::to_string(playerIndex) + "] <mspace=" + monospace + "em>" + digits + "</mspace> ms";
}

void VTFPSCounter::Awake()
{
    _fpsStringBuilder.reserve(256);
}

void VTFPSCounter::Start()
{
#if VANTREL_DEVELOPMENT_BUILD
    if (IDebugToolServices* services = DebugToolServices::Get())
    {
        _performanceService = services->PerformanceStatus();
    }
#endif
}

void VTFPSCounter::Update()
{
#if VANTREL_DEVELOPMENT_BUILD
    if (Platform::Time::RealtimeSinceStartup() > _nextUpdate)
    {
        Refresh();
    }
#endif
}

void VTFPSCounter::Refresh()
{
    Platform::Text* text = _text.Get();
    IDebugToolServices* services = DebugToolServices::Get();
    const std::optional<DebugSceneType> scene =
        services != nullptr ? services->CurrentSceneType() : std::nullopt;
    if (!scene.has_value() || !EnabledSceneTypes.contains(*scene))
    {
        if (text != nullptr)
        {
            text->SetText(std::string());
        }
        // The deadline is left as it was, so Update checks again on the next frame and the text
        // returns as soon as an enabled scene is current.
        return;
    }
    _fpsStringBuilder.clear();
    if (_performanceService)
    {
        _fpsStringBuilder +=
            "avgCPU :" + Fixed(_performanceService->AverageCpuFrameTime() * 1000.0, 2) + " ms\n";
        _fpsStringBuilder +=
            "avgGPU :" + Fixed(_performanceService->AverageGpuFrameTime() * 1000.0, 2) + " ms\n";
        _fpsStringBuilder +=
            "avgFrame :" + Fixed(_performanceService->AverageOverallFrameTime() * 1000.0, 2) + " ms\n";
    }
    else
    {
        _fpsStringBuilder += FPS();
        if (_runner.Get() != nullptr)
        {
            // services cannot be null here, because a scene type is only obtained through it.
            for (const PlayerPing& player : services->ActivePlayers())
            {
                _fpsStringBuilder += '\n';
                _fpsStringBuilder += PingLine(player.PlayerIndex, _monospace, player.Rtt);
            }
        }
    }
    if (text != nullptr)
    {
        text->SetText(_fpsStringBuilder);
    }
    _nextUpdate = static_cast<float>(Platform::Time::RealtimeSinceStartup()) + UpdateFrequency;
}

} // namespace Vantrel::Tools
