#pragma once

#include "framework/debug/CLog.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Core
{

// The game's tagged logger. In development builds every call becomes a record kept in a bounded history,
// printed to the engine's log as a coloured line when its tag passes the tag filter, and appended to the
// history files under "<persistent data path>/DebugHistory" (one file for all tags, one per tag), one record
// per frame while the program runs. When the program quits, or the logger is destroyed, the records still
// waiting are all written at once, so every record logged before the exit reaches the files. In release
// builds Init removes the logger and every call returns at once.
//
// The persistent scene manager starts it at process start with DebugPrint::Instance().Init(false).
class DebugPrint : public Platform::Behaviour
{
public:
    static constexpr const char* DEFAULT_TAG = "ALL";

    DebugPrint();
    ~DebugPrint() override;

    // The registered logger; finds one among the loaded objects or creates the object "DebugManager",
    // kept across scene loads.
    static DebugPrint& Instance();
    static bool HasInstance();

    // Activates the logger in development builds (or when forced) and removes it otherwise.
    void Init(bool forced);
    // The same with the build's development flag given explicitly (Init passes the build's own).
    void Init(bool forced, bool developmentBuild);

    static void Log(std::string_view message)
    {
        Record(DEFAULT_TAG, message, Platform::Color::White(), eLogType::Log);
    }
    static void LogWarning(std::string_view message)
    {
        Record(DEFAULT_TAG, message, Platform::Color::White(), eLogType::Warning);
    }
    static void LogError(std::string_view message)
    {
        Record(DEFAULT_TAG, message, Platform::Color::White(), eLogType::Error);
    }
    static void Log(std::string_view tag, std::string_view message)
    {
        Record(tag, message, Platform::Color::White(), eLogType::Log);
    }
    static void LogWarning(std::string_view tag, std::string_view message)
    {
        Record(tag, message, Platform::Color::White(), eLogType::Warning);
    }
    static void LogError(std::string_view tag, std::string_view message)
    {
        Record(tag, message, Platform::Color::White(), eLogType::Error);
    }
    static void Log(std::string_view tag, std::string_view message, const Platform::Color& colour)
    {
        Record(tag, message, colour, eLogType::Log);
    }
    static void LogWarning(std::string_view tag, std::string_view message, const Platform::Color& colour)
    {
        Record(tag, message, colour, eLogType::Warning);
    }
    static void LogError(std::string_view tag, std::string_view message, const Platform::Color& colour)
    {
        Record(tag, message, colour, eLogType::Error);
    }

    // The colour's name in the console markup: an exact match of a named colour, "white" otherwise.
    static std::string GetColor(const Platform::Color& colour);

    // Destroys the registered logger's object and clears the registration.
    static void Destroy();

    // The history of records, oldest first.
    static const std::vector<CLog>& History();
    // "<persistent data path>/DebugHistory", set when the logger wakes; with a process name,
    // "<persistent data path>/DebugHistory/<name>-<process id>".
    static const std::string& DebugHistoryPath();
    // Gives this process a history folder of its own (before Init), so that processes sharing a data folder
    // keep complete histories: "DebugHistory/<name>-<process id>". The name's characters other than
    // letters, digits, '-', '_' and '.' become '_'. Init removes the folders of the name whose process has
    // ended.
    static void SetProcessName(const std::string& name);

    // Settings of the component (the game sets none of them after construction).
    std::function<void()> ClearDelegate;
    bool IsDestroy = false;
    bool IsDebug = false;
    bool IsTimeStamp = false;
    bool IsSaveFile = false;
    bool Apply = false;
    int MaxClearCount = 1000;
    std::string Tag = DEFAULT_TAG;
    std::vector<std::string> Tags;

    // Records waiting for the history files.
    std::size_t PendingFileRecords() const { return _queueSaveStorage.size(); }
    // Writes every waiting record to the history files now, oldest first.
    void FlushFileRecords();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    static void Record(std::string_view tag, std::string_view message, const Platform::Color& colour,
                       eLogType type);
    void PrintConsole(const CLog& record);
    void ChangeTagMode();
    void SplitTags();
    void WriteNextRecord();
    std::string FileLine(const CLog& record) const;
    std::string TimeStamp(const CLog& record) const;

    static Platform::Ref<DebugPrint>& Registered();
    static std::vector<CLog>& Storage();

    std::deque<CLog> _queueSaveStorage;
    std::string _consoleLine;
    bool _writerRunning = false;
    std::string _allTagsFile;
};

} // namespace Vantrel::Core
