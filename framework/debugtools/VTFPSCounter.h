#pragma once

#include "framework/debugtools/DebugSceneType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <set>
#include <string>

namespace Vantrel::Platform
{
class Text;
namespace Net
{
class NetworkRunner;
}
} // namespace Vantrel::Platform

namespace Vantrel::Tools
{

class IPerformanceStatus;

// An overlay text with the device's frame timings or, without a performance-status service, the round-trip
// time of each player of the session, refreshed every UpdateFrequency seconds of real time in the match
// lobby, the match and the test room. In a release build it shows nothing.
class VTFPSCounter : public Platform::Behaviour
{
public:
    static inline std::set<DebugSceneType> EnabledSceneTypes{
        DebugSceneType::GAME_LOBBY, DebugSceneType::IN_GAME, DebugSceneType::TEST_ROOM};

    float UpdateFrequency = 3.0f;

    void SetText(Platform::Text* text) { _text = text; }
    void SetRunner(Platform::Net::NetworkRunner* runner) { _runner = runner; }
    // Always empty; the match result sends it with its average-frame-rate event.
    const std::string& FPS() const { return _fps; }

    // "[P{index}] <mspace={monospace}em>{rtt,3:#}</mspace> ms": the round-trip time rounded to a whole
    // number (halves away from zero), right-aligned in three characters, blanks only when it rounds to 0.
    static std::string PingLine(int playerIndex, const std::string& monospace, double rtt);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Refresh();

    float _nextUpdate = 0.0f;
    std::string _monospace = "0.6";
    Platform::Ref<Platform::Text> _text;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    std::string _fpsStringBuilder;
    std::shared_ptr<IPerformanceStatus> _performanceService;
    std::string _fps;
};

} // namespace Vantrel::Tools
