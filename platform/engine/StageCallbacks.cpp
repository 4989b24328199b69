/*
 * Keeps one list of callbacks per frame stage and runs them in the order they were added. Ids come
 * from one counter shared by the stages, so Remove needs no stage. While a stage runs, removed
 * entries are only emptied, and the outermost Run sweeps them out afterwards.
 */
#include "platform/engine/StageCallbacks.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <exception>

namespace Vantrel::Platform
{

std::uint64_t StageCallbacks::Add(FrameStage stage, std::function<void()> callback)
{
    const std::uint64_t id = ++_lastId;
    _stages[static_cast<std::size_t>(stage)].push_back(Entry{id, std::move(callback)});
    return id;
}

void StageCallbacks::Remove(std::uint64_t id)
{
    for (std::size_t s = 0; s < _stages.size(); ++s)
    {
        auto& entries = _stages[s];
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end())
        {
            continue;
        }
        // Erasing now would shift the entries under the index loop in Run.
        if (_running[s] > 0)
        {
            it->callback = nullptr; // removed after the stage has run
        }
        else
        {
            entries.erase(it);
        }
        return;
    }
}

void StageCallbacks::Run(FrameStage stage)
{
    const auto s = static_cast<std::size_t>(stage);
    auto& entries = _stages[s];
    // Fixed up front, so callbacks added meanwhile wait for the next run.
    const std::size_t count = entries.size();
    ++_running[s];
    for (std::size_t i = 0; i < count; ++i)
    {
        // Copy: the callback may add or remove callbacks and so move the vector.
        std::function<void()> callback = entries[i].callback;
        if (!callback)
        {
            continue;
        }
        try
        {
            callback();
        }
        catch (const std::exception& e)
        {
            Debug::LogException(e);
        }
        catch (...)
        {
            Debug::LogError("Frame stage callback threw an unknown exception");
        }
    }
    // A count, not a flag, because a callback may run its own stage again: the inner Run must
    // leave the sweep to the outer one.
    if (--_running[s] == 0)
    {
        std::erase_if(entries, [](const Entry& e) { return !e.callback; });
    }
}

std::size_t StageCallbacks::Count(FrameStage stage) const
{
    const auto& entries = _stages[static_cast<std::size_t>(stage)];
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const Entry& e) { return static_cast<bool>(e.callback); }));
}

} // namespace Vantrel::Platform
