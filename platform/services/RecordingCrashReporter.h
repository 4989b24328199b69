#pragma once

#include "platform/services/ICrashReporter.h"

namespace Vantrel::Platform::Services
{

// A crash reporter that reports nothing (Linux has none) and keeps what it was told.
class RecordingCrashReporter final : public ICrashReporter
{
public:
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { _fatal = fatal; }
    bool ReportsUncaughtExceptionsAsFatal() const { return _fatal; }

private:
    bool _fatal = false;
};

} // namespace Vantrel::Platform::Services
