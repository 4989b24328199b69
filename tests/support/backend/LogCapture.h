#pragma once

#include "platform/engine/Debug.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Testing
{

// What the process logs while the capture lives (calls may log from gRPC's and the identity's threads); the
// sink before it comes back when it goes. Declare it before what it should hear.
class LogCapture
{
public:
    struct Line
    {
        Platform::LogType Type;
        std::string Text;
    };

    LogCapture()
        : _previous(Platform::Debug::SetSink(
              [this](Platform::LogType type, std::string_view message)
              {
                  std::lock_guard lock(_mutex);
                  _lines.push_back({type, std::string(message)});
              }))
    {
    }
    ~LogCapture() { Platform::Debug::SetSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a line holding the text was logged.
    bool Logged(std::string_view part) const { return Count(part) > 0; }
    // Whether exactly this line was logged.
    bool HasLine(std::string_view text) const
    {
        std::lock_guard lock(_mutex);
        return std::any_of(_lines.begin(), _lines.end(),
                           [text](const Line& line) { return line.Text == text; });
    }
    // How many lines hold the text.
    std::size_t Count(std::string_view part) const
    {
        std::lock_guard lock(_mutex);
        return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(),
                                                      [part](const Line& line)
                                                      { return line.Text.find(part) != std::string::npos; }));
    }
    // The lines' texts, in order.
    std::vector<std::string> Texts() const
    {
        std::lock_guard lock(_mutex);
        std::vector<std::string> texts;
        texts.reserve(_lines.size());
        for (const Line& line : _lines)
        {
            texts.push_back(line.Text);
        }
        return texts;
    }
    std::vector<Line> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    void Clear()
    {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    Platform::LogRouter::Sink _previous;
};

} // namespace Vantrel::Testing
