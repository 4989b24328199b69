#pragma once

namespace Vantrel::Platform::Services
{

// The crash reporter.
class ICrashReporter
{
public:
    virtual ~ICrashReporter() = default;

    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

} // namespace Vantrel::Platform::Services
