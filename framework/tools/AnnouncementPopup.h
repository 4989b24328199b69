#pragma once

#include "platform/async/Task.h"

#include <functional>
#include <string>

namespace Vantrel::Tools
{

// The framework's way to the common message popup. The screen layer registers the popup's opener at start-up
// (the popup takes the message as its text, calls onClose once when it closes, and the returned task is the
// task of its opening); without an opener, Open does nothing and returns a completed task.
class AnnouncementPopup
{
public:
    using OnClose = std::function<void()>;
    using Opener = std::function<Platform::Task<void>(const std::string& message, OnClose onClose)>;

    AnnouncementPopup() = delete;

    // Replaces the opener (an empty one removes it) and returns the previous one.
    static Opener SetOpener(Opener opener);
    static bool HasOpener();
    static Platform::Task<void> Open(const std::string& message, OnClose onClose = {});
};

} // namespace Vantrel::Tools
