/*
 * Plain data for one log entry, passed by DebugPrint from its history to console and files.
 */
#pragma once

#include "framework/debug/eLogType.h"

#include <chrono>
#include <string>

namespace Vantrel::Core
{

// One logger record.
struct CLog
{
    eLogType LogType = eLogType::Log;
    std::string LogTag;
    std::chrono::system_clock::time_point LogTime;
    std::string LogMsg;
    std::string LogColor;
};

} // namespace Vantrel::Core
