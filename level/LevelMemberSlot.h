#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// Where a class layout holds a member the decoder reads: its index in the layout (-1 when the layout lacks
// it), its distance from the first value when only fixed-size primitives stand before it (-1 otherwise, so
// the values before it are stepped over), and whether the layout gives it exactly the primitive type the
// record's member takes, so that it is read without looking at its value's kind.
struct LevelMemberSlot
{
    std::int32_t Member = -1;
    std::int32_t Offset = -1;
    bool Direct = false;

    bool Present() const { return Member >= 0; }
};

} // namespace Vantrel::Engine::UserLevelEditor
