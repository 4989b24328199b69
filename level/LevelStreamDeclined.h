#pragma once

namespace Vantrel::Engine::UserLevelEditor
{

// Thrown inside the single pass over a level stream for a stream it does not take; caught where the pass is
// started, which then leaves the stream to the checking reader.
struct LevelStreamDeclined
{
};

[[noreturn, gnu::cold, gnu::noinline]] inline void DeclineLevelStream()
{
    throw LevelStreamDeclined{};
}

} // namespace Vantrel::Engine::UserLevelEditor
