/*
 * Supplies the two recording helpers shared by the engine tests: a behaviour that turns engine
 * callbacks into text lines, and a sink that keeps log lines. Several recorders can share one
 * journal, so the order of its lines is the order of calls across objects. A test can also hang
 * its own function on some callbacks to act in the middle of a frame.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Testing
{

// Shared list of "<tag>.<Callback>" lines written by Recorder behaviours.
using Journal = std::vector<std::string>;

// A behaviour that writes every engine callback it receives to a journal.
class Recorder : public Cloneable<Recorder>
{
public:
    Recorder(std::shared_ptr<Journal> journal, std::string tag)
        : _journal(std::move(journal)), _tag(std::move(tag))
    {
    }

    const std::string& TagName() const { return _tag; }
    void SetTagName(std::string tag) { _tag = std::move(tag); }
    // An empty function is skipped. A set one runs after the callback's line is written, so the
    // line is in the journal even when the function throws.
    std::function<void()> onAwake;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
    std::function<void()> onPause;
    // Raised before onUpdate runs, so an update that throws is counted too.
    int updates = 0;

protected:
    void Awake() override
    {
        Write("Awake");
        if (onAwake)
        {
            onAwake();
        }
    }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override
    {
        ++updates;
        Write("Update");
        if (onUpdate)
        {
            onUpdate();
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override
    {
        Write("OnDestroy");
        if (onDestroy)
        {
            onDestroy();
        }
    }
    void OnApplicationQuit() override { Write("OnApplicationQuit"); }
    void OnApplicationFocus(bool focus) override
    {
        Write(focus ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)");
    }
    void OnApplicationPause(bool paused) override
    {
        Write(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
        if (onPause)
        {
            onPause();
        }
    }

private:
    // Tag "a" and callback "Update" give the line "a.Update".
    void Write(const char* what) { _journal->push_back(_tag + "." + what); }

    std::shared_ptr<Journal> _journal;
    std::string _tag;
};

// Captures the engine's log lines.
struct LogCapture
{
    std::vector<std::pair<LogType, std::string>> lines;

    void Install()
    {
        // A string_view owns no text, so the message is copied into a string to be kept.
        Debug::SetSink([this](LogType type, std::string_view message)
                       { lines.emplace_back(type, std::string(message)); });
    }
    // Type and text must match on the same line. The search is for a part of the message and is
    // case-sensitive.
    bool Contains(LogType type, std::string_view part) const
    {
        for (const auto& [t, text] : lines)
        {
            if (t == type && text.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
};

} // namespace Vantrel::Platform::Testing
