#pragma once

#include <chrono>
#include <string>

namespace Vantrel::UI
{

// The acceptance record the agreement writes: the object "<bucket>/<user
// id>/<yyyy-MM-dd-HH-mm-ss>.<version>.txt" (the time in UTC), holding three lines joined by "\n" without a
// final newline: the user id, the application version and the same time in milliseconds since 1970-01-01.
struct AgreementRecord
{
    std::string ObjectPath;
    std::string Content;

    // Throws std::invalid_argument for a user id that cannot stand as one component of a path (or a version
    // that cannot stand in a file name), before any path is made.
    static AgreementRecord Make(const std::string& bucketUrl, const std::string& userId,
                                const std::string& appVersion, std::chrono::system_clock::time_point now);
    static std::string FileName(const std::string& appVersion, std::chrono::system_clock::time_point now);
};

} // namespace Vantrel::UI
