#include "framework/tools/UtilsNrbf.h"

#include "framework/tools/ReplacingFile.h"
#include "platform/async/ThreadSwitch.h"
#include "platform/serial/NrbfWriter.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace Vantrel::Tools::Utils
{

using Platform::Task;

Task<void> WriteToFile(Platform::Serial::NrbfDocument document, std::string path)
{
    // Opening fails the task at once (no wait has happened yet).
    auto file = std::make_shared<ReplacingFile>(path);
    std::vector<std::uint8_t> bytes;
    std::exception_ptr encodeFailure;
    try
    {
        bytes = Platform::Serial::NrbfWriter::Write(document);
    }
    catch (...)
    {
        encodeFailure = std::current_exception();
    }
    // g++ 12 destroys a temporary argument of a coroutine called inside a co_await expression twice, so
    // every such task is named first.
    const bool encoded = !encodeFailure;
    Task<void> write = Platform::RunOnThreadPool(
        [file, &bytes, encoded]
        {
            if (!encoded)
            {
                // The target keeps its content; only the temporary file goes.
                file->Discard();
                return;
            }
            file->Stream().write(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<std::streamsize>(bytes.size()));
            file->Commit();
        });
    co_await write;
    if (encodeFailure)
    {
        std::rethrow_exception(encodeFailure);
    }
}

} // namespace Vantrel::Tools::Utils
