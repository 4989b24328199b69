#pragma once

#include "platform/services/IAnalytics.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

namespace Vantrel::Platform::Services
{

// The analytics sink of this build: one JSON object per line in a file under the persistent data path,
//   {"time":"2024-05-01T12:00:00.250Z","event":"screen_view","params":{"screen_name":"LoadingUI",...}}
//   {"time":"...","user_property":"tier","value":"gold"}
//   {"time":"...","user_id":"..."}
// A real analytics back end plugs in behind IAnalytics instead. A disabled sink (the dedicated server's:
// whoever builds the sink decides) writes nothing and creates no file. Write failures are logged once as a
// warning and the events dropped. Safe to call from any thread.
class JsonLinesAnalytics : public IAnalytics
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Options
    {
        // The folder of the file; empty: "<persistent data path>/analytics" at construction.
        std::string directory;
        std::string fileName = "events.jsonl";
        bool enabled = true;
        // The time stamped on each line; empty: the system clock.
        Clock clock;
    };

    explicit JsonLinesAnalytics(Options options);
    JsonLinesAnalytics() : JsonLinesAnalytics(Options{}) {}
    ~JsonLinesAnalytics() override;

    bool Enabled() const { return _enabled; }
    const std::string& FilePath() const { return _path; }

    void LogScreenView(std::string_view screenName, std::string_view screenClass,
                       const std::vector<AnalyticsParameter>& extra = {}) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;

    // "yyyy-MM-ddTHH:mm:ss.fffZ" in UTC.
    static std::string FormatTime(std::chrono::system_clock::time_point time);

private:
    void WriteLine(const std::string& line);

    bool _enabled;
    std::string _path;
    Clock _clock;
    std::mutex _mutex;
    std::ofstream _file;
    bool _failed = false;
};

} // namespace Vantrel::Platform::Services
