#pragma once

#include "platform/async/Task.h"
#include "platform/serial/NrbfDocument.h"

#include <concepts>
#include <string>
#include <utility>

// Binary serialisation stream files of Vantrel::Tools::Utils. Tasks continue on the main thread.
namespace Vantrel::Tools::Utils
{

// Writes the document as one binary serialisation stream, replacing the file's contents as a whole. The
// temporary file is opened and the document encoded on the caller's frame (a failure to open fails the task
// at once); the bytes are written and the file replaced on the thread pool.
Platform::Task<void> WriteToFile(Platform::Serial::NrbfDocument document, std::string path);

// The same for an object that converts itself: ToNrbfDocument(data), found by argument-dependent lookup.
template <class T>
requires requires(const T& data)
{
    {
        ToNrbfDocument(data)
        } -> std::convertible_to<Platform::Serial::NrbfDocument>;
}
Platform::Task<void> WriteToFile(const T& data, std::string path)
{
    return WriteToFile(Platform::Serial::NrbfDocument(ToNrbfDocument(data)), std::move(path));
}

} // namespace Vantrel::Tools::Utils
