/*
 * Lends out command lists and keeps returned ones on a stack, so the last one released is the next
 * one reused.
 */
#include "platform/render/CommandBufferPool.h"

#include <utility>

namespace Vantrel::Platform
{

std::unique_ptr<CommandBuffer> CommandBufferPool::Get(std::string_view name)
{
    std::unique_ptr<CommandBuffer> buffer;
    if (_free.empty())
    {
        buffer = std::make_unique<CommandBuffer>();
        ++_created;
    }
    else
    {
        buffer = std::move(_free.back());
        _free.pop_back();
    }
    buffer->SetName(name);
    ++_outstanding;
    return buffer;
}

void CommandBufferPool::Release(std::unique_ptr<CommandBuffer> buffer)
{
    if (buffer == nullptr)
    {
        return;
    }
    // Emptied on return, so Get just has to rename it, and waiting lists hold no materials.
    buffer->Clear();
    _free.push_back(std::move(buffer));
    // The count is unsigned and would wrap below zero.
    if (_outstanding > 0)
    {
        --_outstanding;
    }
}

} // namespace Vantrel::Platform
