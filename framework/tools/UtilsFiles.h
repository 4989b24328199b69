#pragma once

#include "platform/async/Task.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// File helpers of Vantrel::Tools::Utils: whole-file reads and writes, folder listings by wildcard, and
// copies. Tasks continue on the main thread.
namespace Vantrel::Tools::Utils
{

// The file's whole content as bytes; std::filesystem::filesystem_error when it cannot be opened.
std::string ReadAllText(const std::filesystem::path& path);
// Writes the text as the file's whole content, replacing what it held.
void WriteAllText(const std::filesystem::path& path, std::string_view text);
// Every regular file directly in the folder whose name matches the pattern, in the order the file system
// lists them.
std::vector<std::filesystem::path> MatchingFiles(const std::string& folder, const std::string& searchPattern);
// '*' matches any run of characters, '?' exactly one.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Writes already encoded bytes, replacing the file's contents as a whole. The temporary file is opened on the
// caller's frame (a failure to open fails the task at once); the bytes are written and the file replaced on
// the thread pool.
Platform::Task<void> WriteBytesToFile(std::vector<std::uint8_t> bytes, std::string path);
// Copies every byte of src into dst, replacing dst as a whole. The source is opened for reading only; when it
// cannot be opened the task fails and dst is never touched.
Platform::Task<void> CopyFile(std::string src, std::string dst);

} // namespace Vantrel::Tools::Utils
