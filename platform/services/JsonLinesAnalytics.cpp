/*
 * Turns analytics calls into JSON objects and appends them to a file, one per line. The logging
 * methods return at once when the sink is disabled, check the names they are given, build the
 * object on the calling thread and pass the dumped text to WriteLine. The mutex there guards the
 * open file and the failure flag. The file is opened by the first line written, not by the
 * constructor, and after one failed open or write the flag stays set and later lines are
 * discarded.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Vantrel::Platform::Services
{

namespace
{
nlohmann::json ToJson(const AnalyticsParameter::Value& value)
{
    if (const auto* i = std::get_if<std::int64_t>(&value))
    {
        return *i;
    }
    if (const auto* d = std::get_if<double>(&value))
    {
        // JSON has no NaN or infinity; the library dumps such a number as null.
        return *d;
    }
    // std::get throws std::bad_variant_access when the value holds something other than a string,
    // so a new value type needs its own branch above.
    return std::get<std::string>(value);
}

// Invalid UTF-8 in a text becomes U+FFFD instead of failing the whole line.
std::string Dump(const nlohmann::json& line)
{
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(Options options)
    : _enabled(options.enabled), _clock(std::move(options.clock))
{
    std::string directory = options.directory;
    if (directory.empty())
    {
        directory = Application::PersistentDataPath() + "/analytics";
    }
    _path = (std::filesystem::path(directory) / options.fileName).string();
    // Calling an empty std::function throws, so the default is filled in here and the logging
    // methods can call the clock unchecked.
    if (!_clock)
    {
        _clock = [] { return std::chrono::system_clock::now(); };
    }
}

JsonLinesAnalytics::~JsonLinesAnalytics() = default;

std::string JsonLinesAnalytics::FormatTime(std::chrono::system_clock::time_point time)
{
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    const int fraction = static_cast<int>(((milliseconds % 1000) + 1000) % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[96];
    // A tm counts years from 1900 and months from 0: May 2024 is held as tm_year 124 and tm_mon 4,
    // and is printed as 2024-05.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, fraction);
    return buffer;
}

void JsonLinesAnalytics::WriteLine(const std::string& line)
{
    std::lock_guard lock(_mutex);
    if (_failed)
    {
        return;
    }
    if (!_file.is_open())
    {
        std::error_code error;
        // The error is not looked at because a folder that could not be made shows up as a failed
        // open just below.
        std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), error);
        _file.open(_path, std::ios::out | std::ios::app | std::ios::binary);
        if (!_file.is_open())
        {
            _failed = true;
            Debug::LogWarning("Analytics: cannot write " + _path + "; events are dropped");
            return;
        }
    }
    _file << line << '\n';
    // Without the flush, the check below could pass while the line still sat in the buffer.
    _file.flush();
    if (!_file)
    {
        _failed = true;
        Debug::LogWarning("Analytics: writing " + _path + " failed; events are dropped");
    }
}

void JsonLinesAnalytics::LogScreenView(std::string_view screenName, std::string_view screenClass,
                                       const std::vector<AnalyticsParameter>& extra)
{
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(extra.size() + 2);
    parameters.emplace_back(kScreenNameParameter, std::string(screenName));
    parameters.emplace_back(kScreenClassParameter, std::string(screenClass));
    // The extras go last and LogEvent assigns by name, so an extra with the name of one of the two
    // parameters above replaces its value.
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    LogEvent(kScreenViewEvent, parameters);
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    if (!_enabled)
    {
        return;
    }
    if (!IsValidName(name))
    {
        Debug::LogWarning("Analytics: event name '" + std::string(name) +
                          "' is not valid; the event is dropped");
        return;
    }
    nlohmann::json params = nlohmann::json::object();
    for (const AnalyticsParameter& parameter : parameters)
    {
        if (!IsValidName(parameter.name))
        {
            Debug::LogWarning("Analytics: parameter name '" + parameter.name + "' of '" + std::string(name) +
                              "' is not valid; the event is dropped");
            return;
        }
        params[parameter.name] = ToJson(parameter.value);
    }
    nlohmann::json line;
    // The clock is called outside WriteLine's lock: a supplied clock must stand concurrent calls,
    // and lines from different threads may land slightly out of time order.
    line["time"] = FormatTime(_clock());
    line["event"] = std::string(name);
    line["params"] = std::move(params);
    WriteLine(Dump(line));
}

void JsonLinesAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    if (!_enabled)
    {
        return;
    }
    if (!IsValidName(name))
    {
        Debug::LogWarning("Analytics: user property name '" + std::string(name) + "' is not valid");
        return;
    }
    nlohmann::json line;
    line["time"] = FormatTime(_clock());
    line["user_property"] = std::string(name);
    line["value"] = std::string(value);
    WriteLine(Dump(line));
}

void JsonLinesAnalytics::SetUserId(std::string_view userId)
{
    if (!_enabled)
    {
        return;
    }
    nlohmann::json line;
    line["time"] = FormatTime(_clock());
    line["user_id"] = std::string(userId);
    WriteLine(Dump(line));
}

} // namespace Vantrel::Platform::Services
