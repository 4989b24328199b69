#pragma once

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

struct LevelStreamLayout;

// The byte shape records of one layout take in a level stream once the layouts of their in-place values are
// known: where each member's bytes start, whether a value member is a reference or an in-place class record,
// and the layout that record names. A writer repeats the shape for every record of the layout after the
// first, so a record whose bytes show the shape again is read in one step, after one bounds check; any other
// record is read member by member. Learned from the first record that shows it.
struct LevelRecordShape
{
    enum class State : std::uint8_t
    {
        Unknown,  // not learned yet
        Usable,   // learned
        Unusable, // the layout has members no shape can hold (texts, lists, skipped values)
    };

    static constexpr std::uint32_t Absent = UINT32_MAX;

    // How one record field is written: its member's bytes start at Offset from the record's first value
    // byte (Absent when no member fills it). A value member holds the record type its head starts with (0 for
    // a primitive); an in-place record's also the layout id its head names and that layout (owned by the
    // stream's layouts).
    struct Member
    {
        std::uint32_t Offset = Absent;
        std::uint8_t Head = 0;
        std::int32_t LayoutId = 0;
        const LevelStreamLayout* Layout = nullptr;
    };

    State Is = State::Unknown;
    std::uint32_t Bytes = 0;
    // By record field.
    std::vector<Member> Fields;
};

} // namespace Vantrel::Engine::UserLevelEditor
