#pragma once

#include "platform/render/CommandBuffer.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// The command lists of one render pipeline, kept for reuse: a pass takes one for its frame (Get) and hands
// it back (Release) when it has run, so a steady frame makes no new lists.
class CommandBufferPool
{
public:
    // An empty list under the name, reused when one is free.
    std::unique_ptr<CommandBuffer> Get(std::string_view name);
    // Takes the list back, emptied. A null list is ignored.
    void Release(std::unique_ptr<CommandBuffer> buffer);

    // Lists handed out and not given back.
    std::size_t Outstanding() const { return _outstanding; }
    // Lists ever made.
    std::size_t Created() const { return _created; }
    std::size_t Free() const { return _free.size(); }

private:
    std::vector<std::unique_ptr<CommandBuffer>> _free;
    std::size_t _outstanding = 0;
    std::size_t _created = 0;
};

} // namespace Vantrel::Platform
