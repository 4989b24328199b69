/*
 * Collects tagged log records, shows those whose tag passes the filter on the console and writes
 * them to text files. Record adds to a process-wide history and hands the record to PrintConsole,
 * which prints it and queues it for the files; Update then writes one queued record per call, and
 * the rest is flushed on quit or destruction. Init turns logging on or removes the logger, and
 * prepares the folder before writing starts. One registered component serves the process. Nothing
 * here takes a lock, so Record and Update must not overlap on different threads.
 */
#include "framework/debug/DebugPrint.h"

#include "platform/engine/Application.h"
#include "platform/engine/ConsoleText.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StringOps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Vantrel::Core
{
namespace
{

std::string& HistoryPathStorage()
{
    static std::string path;
    return path;
}

// The process's own history folder name ("<name>-<process id>"), empty when the process has none.
std::string& ProcessFolderStorage()
{
    static std::string folder;
    return folder;
}

std::string& ProcessNameStorage()
{
    static std::string name;
    return name;
}

// Computed afresh from the process folder, so Awake and SetProcessName reach the same path in
// whichever order they run.
std::string HistoryPathNow()
{
    std::filesystem::path path =
        std::filesystem::path(Platform::Application::PersistentDataPath()) / "DebugHistory";
    if (!ProcessFolderStorage().empty())
    {
        path /= ProcessFolderStorage();
    }
    return path.string();
}

// A history folder "<name>-<process id>" whose process has ended is removed, so that each name keeps the
// folders of its live processes only.
void RemoveEndedFolders(const std::filesystem::path& history, const std::string& name)
{
    // With an error code the iterator does not throw on a missing folder; the loop just has
    // nothing to walk.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(history, error))
    {
        const std::string folder = entry.path().filename().string();
        if (!entry.is_directory(error) || !folder.starts_with(name + "-"))
        {
            continue;
        }
        // For the name "game", folder "game-1234" gives "1234" and is checked, while
        // "game-server-77" gives "server-77", which is not all digits, so another name's folder is
        // left alone.
        const std::string pid = folder.substr(name.size() + 1);
        if (pid.empty() ||
            !std::all_of(pid.begin(), pid.end(), [](unsigned char c) { return std::isdigit(c); }))
        {
            continue;
        }
        if (!Platform::Application::IsProcessAlive(std::stol(pid)))
        {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}

struct NamedColour
{
    const char* name;
    Platform::Color colour;
};

// GetColor compares against these and puts the matching name in the console's colour tag.
constexpr std::array<NamedColour, 10> kNamedColours = {{
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"clear", {0.0f, 0.0f, 0.0f, 0.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
}};

// Opens and closes the file for each line, so no handle stays open between records. Binary mode
// keeps the line feed as one byte on every platform. The flush brings a write error to light here,
// where it is thrown for WriteNextRecord to catch.
void AppendLine(const std::filesystem::path& file, const std::string& line)
{
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out)
    {
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    }
    out << line << '\n';
    out.flush();
    if (!out)
    {
        throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
    }
}

} // namespace

DebugPrint::DebugPrint() = default;

DebugPrint::~DebugPrint() = default;

Platform::Ref<DebugPrint>& DebugPrint::Registered()
{
    static Platform::Ref<DebugPrint> instance;
    return instance;
}

// Belongs to the process rather than to the component, so the history outlives a destroyed logger
// and a later one adds to it.
std::vector<CLog>& DebugPrint::Storage()
{
    static std::vector<CLog> storage;
    return storage;
}

const std::vector<CLog>& DebugPrint::History()
{
    return Storage();
}

const std::string& DebugPrint::DebugHistoryPath()
{
    return HistoryPathStorage();
}

bool DebugPrint::HasInstance()
{
    return Registered().Get() != nullptr;
}

// Returns the registered logger if it is alive, else adopts one already present, and creates a new
// object only when neither exists. Record does not come through here, so logging alone never
// brings a logger into being.
DebugPrint& DebugPrint::Instance()
{
    auto& registered = Registered();
    if (DebugPrint* current = registered.Get())
    {
        return *current;
    }
    DebugPrint* found = Platform::Object::FindObjectOfType<DebugPrint>(true);
    if (found == nullptr)
    {
        Platform::GameObject& object = Platform::GameObject::Create("DebugManager");
        Platform::Object::DontDestroyOnLoad(object);
        found = &object.AddComponent<DebugPrint>();
    }
    registered = Platform::Ref<DebugPrint>(found);
    return *found;
}

void DebugPrint::Awake()
{
    HistoryPathStorage() = HistoryPathNow();
}

// Call this before the Init that starts the writer: it only changes the path, and the folder
// itself is created there. Characters other than letters, digits, '-', '_' and '.' become '_', so
// "My Game" in process 4321 gives the folder "My_Game-4321". An empty name goes back to the shared
// folder.
void DebugPrint::SetProcessName(const std::string& name)
{
    std::string safe;
    // The unsigned type matters: std::isalnum is undefined for negative values other than EOF.
    for (const unsigned char c : name)
    {
        safe += std::isalnum(c) || c == '-' || c == '_' || c == '.' ? static_cast<char>(c) : '_';
    }
    ProcessNameStorage() = safe;
    ProcessFolderStorage() =
        safe.empty() ? std::string() : safe + "-" + std::to_string(Platform::Application::ProcessId());
    HistoryPathStorage() = HistoryPathNow();
}

void DebugPrint::Init(bool forced)
{
    Init(forced, Platform::Application::IsDevelopmentBuild());
}

void DebugPrint::Init(bool forced, bool developmentBuild)
{
    IsTimeStamp = true;
    IsSaveFile = true;
    // A Tag chosen before Init is lost here; set it afterwards and raise Apply.
    Tag = DEFAULT_TAG;

    // In a non-development build an unforced Init keeps the logger only if IsDebug was already
    // true; otherwise it is destroyed and no folder is touched.
    if (forced || developmentBuild)
    {
        IsDebug = true;
    }
    else if (!IsDebug)
    {
        if (HasInstance())
        {
            Destroy();
            Platform::Debug::Log("DebugPrint Destroyed");
        }
        return;
    }

    Platform::Debug::Log("DebugPrint Init");
    if (!Tag.empty())
    {
        SplitTags();
    }
    // The history folder is cleared when the writer starts: a later Init of the running logger (another
    // scene's start) keeps what this process has written so far.
    if (IsSaveFile && !_writerRunning)
    {
        const std::filesystem::path folder(DebugHistoryPath());
        std::error_code error;
        // Only with a process name is the parent the shared history folder. Without one the parent
        // would be the persistent data folder itself, which must not be searched for folders to
        // delete.
        if (!ProcessNameStorage().empty())
        {
            RemoveEndedFolders(folder.parent_path(), ProcessNameStorage());
        }
        std::filesystem::remove_all(folder, error);
        std::filesystem::create_directories(folder, error);
        // create_directories overwrites the code left by remove_all, so only a failure to create
        // is reported.
        if (error)
        {
            Platform::Debug::LogError("[ERROR] DebugPrint : Init : " + error.message());
        }
        _writerRunning = true;
        // Emptied so that WriteNextRecord builds the file's path again from the current folder.
        _allTagsFile.clear();
    }
}

void DebugPrint::Destroy()
{
    auto& registered = Registered();
    DebugPrint* current = registered.Get();
    if (current == nullptr)
    {
        return;
    }
    // Unregistering first makes Record and HasInstance see no logger at once, even if the object
    // itself goes later.
    registered.Reset();
    Platform::Object::Destroy(&current->gameObject());
}

void DebugPrint::Record(std::string_view tag, std::string_view message, const Platform::Color& colour,
                        eLogType type)
{
    DebugPrint* instance = Registered().Get();
    if (instance == nullptr || !instance->IsDebug)
    {
        return;
    }
    CLog record{type, std::string(tag), std::chrono::system_clock::now(), std::string(message),
                GetColor(colour)};
    auto& storage = Storage();
    // Old records go in one block, not one by one. With a limit of 100, the call that finds 100
    // records erases them all and stores its own as the first. If the limit is lowered to 100
    // while 150 are held, the oldest 100 go and 50 stay. A limit of zero or less drops nothing.
    if (static_cast<int>(storage.size()) >= instance->MaxClearCount)
    {
        const auto drop =
            std::min(storage.size(), static_cast<std::size_t>(std::max(instance->MaxClearCount, 0)));
        storage.erase(storage.begin(), storage.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    storage.push_back(record);
    instance->PrintConsole(storage.back());
}

void DebugPrint::PrintConsole(const CLog& record)
{
    if (!IsDebug)
    {
        return;
    }
    const std::string tag = Platform::StringOps::Upper(record.LogTag);
    // Tags are compared in upper case, and an entry equal to DEFAULT_TAG lets every record
    // through. With no entries nothing passes, so the console stays silent.
    const bool passes = std::any_of(Tags.begin(), Tags.end(),
                                    [&](const std::string& entry)
                                    {
                                        const std::string upper = Platform::StringOps::Upper(entry);
                                        return upper == DEFAULT_TAG || upper == tag;
                                    });
    if (passes)
    {
        _consoleLine.clear();
        _consoleLine.append("<color=").append(record.LogColor).append(">");
        if (IsTimeStamp)
        {
            _consoleLine.append(TimeStamp(record)).append("\t");
        }
        _consoleLine.append("[").append(record.LogTag).append("]\t").append(record.LogMsg).append("</color>");
        switch (record.LogType)
        {
        case eLogType::Error:
            Platform::Debug::LogError(_consoleLine);
            break;
        case eLogType::Warning:
            Platform::Debug::LogWarning(_consoleLine);
            break;
        case eLogType::Log:
            Platform::Debug::Log(_consoleLine);
            break;
        }
    }
    // Outside the filter on purpose of the split: the tags decide what the console shows, while
    // the files also take records it hides.
    if (IsSaveFile)
    {
        _queueSaveStorage.push_back(record);
    }
}

std::string DebugPrint::GetColor(const Platform::Color& colour)
{
    for (const NamedColour& named : kNamedColours)
    {
        const float dr = colour.r - named.colour.r;
        const float dg = colour.g - named.colour.g;
        const float db = colour.b - named.colour.b;
        const float da = colour.a - named.colour.a;
        // The squared distance must stay under 1e-10, about 0.00001 in all, which absorbs rounding
        // only. A grey of 128/255 is 0.00196 off "gray" in three channels, sums to about 0.0000115
        // and so falls through to "white".
        if (dr * dr + dg * dg + db * db + da * da < 1e-10f)
        {
            return named.name;
        }
    }
    return "white";
}

std::string DebugPrint::TimeStamp(const CLog& record) const
{
    const auto time = std::chrono::system_clock::to_time_t(record.LogTime);
    std::tm local{};
    localtime_r(&time, &local);
    const auto sinceSecond = record.LogTime - std::chrono::system_clock::from_time_t(time);
    // Microseconds divided by 100 leave four digits: 123456 becomes 1234, printed as ".1234". The
    // year is taken modulo 100 because tm_year counts from 1900, so 125 prints as 25; tm_mon
    // starts at 0 and needs the 1 added.
    const auto tenThousandths =
        std::chrono::duration_cast<std::chrono::microseconds>(sinceSecond).count() / 100;
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "[%02d/%02d/%02d %02d:%02d:%02d.%04d]", local.tm_year % 100,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(tenThousandths));
    return buffer;
}

std::string DebugPrint::FileLine(const CLog& record) const
{
    std::string line;
    if (IsTimeStamp)
    {
        line.append(TimeStamp(record)).append("\t");
    }
    // One record a line: a logged value's line feed cannot forge a record of its own.
    line.append("[")
        .append(record.LogTag)
        .append("]\t")
        .append(Platform::ConsoleText::EscapeControls(record.LogMsg));
    return line;
}

// Ends even when writes fail, because WriteNextRecord removes a record before trying to write it.
// Before the writer has started, the queue is left as it is.
void DebugPrint::FlushFileRecords()
{
    while (_writerRunning && !_queueSaveStorage.empty())
    {
        WriteNextRecord();
    }
}

void DebugPrint::WriteNextRecord()
{
    if (_allTagsFile.empty())
    {
        _allTagsFile =
            (std::filesystem::path(DebugHistoryPath()) / (std::string(DEFAULT_TAG) + ".txt")).string();
    }
    if (_queueSaveStorage.empty())
    {
        return;
    }
    const CLog record = std::move(_queueSaveStorage.front());
    _queueSaveStorage.pop_front();
    try
    {
        const std::string line = FileLine(record);
        // A record tagged DEFAULT_TAG already belongs in the all-tags file, so this check keeps it
        // from being written there twice.
        if (record.LogTag != DEFAULT_TAG)
        {
            AppendLine(std::filesystem::path(DebugHistoryPath()) / (record.LogTag + ".txt"), line);
        }
        AppendLine(_allTagsFile, line);
    }
    catch (const std::exception& error)
    {
        // Reported straight to the engine log, not through Record, so a failing disk does not
        // queue further records. The failed record is not retried.
        Platform::Debug::LogError(std::string("[ERROR] DebugPrint : PrintConsole :") + error.what());
    }
}

void DebugPrint::Update()
{
    // Comes before the IsDebug check, so records already queued still reach the files after
    // logging is switched off. One record per call spreads the file work over frames.
    if (_writerRunning)
    {
        WriteNextRecord();
    }
    if (!IsDebug)
    {
        return;
    }
    if (Apply)
    {
        Tag = Platform::StringOps::Upper(Tag);
        ChangeTagMode();
        // Lowered again so that one request applies the tags once instead of on each Update.
        Apply = false;
    }
    if (IsDestroy)
    {
        Destroy();
    }
}

// Splits at ',' and ';' and skips empty parts, so "NET,,UI;" gives "NET" and "UI". Spaces are
// kept: "NET, UI" gives " UI", which does not match the tag "UI".
void DebugPrint::SplitTags()
{
    Tags.clear();
    std::string current;
    for (const char c : Tag)
    {
        if (c == ',' || c == ';')
        {
            if (!current.empty())
            {
                Tags.push_back(current);
            }
            current.clear();
        }
        else
        {
            current.push_back(c);
        }
    }
    if (!current.empty())
    {
        Tags.push_back(current);
    }
}

void DebugPrint::ChangeTagMode()
{
    if (ClearDelegate)
    {
        ClearDelegate();
    }
    // Must come before the loop, since PrintConsole filters by Tags.
    SplitTags();
    for (const CLog& record : Storage())
    {
        PrintConsole(record);
    }
}

void DebugPrint::OnApplicationQuit()
{
    FlushFileRecords();
}

void DebugPrint::OnDestroy()
{
    FlushFileRecords();
    auto& registered = Registered();
    // After Destroy the registration is already empty, or may name a newer logger, so only this
    // object's own entry is cleared.
    if (registered.Get() == this)
    {
        registered.Reset();
    }
}

} // namespace Vantrel::Core
