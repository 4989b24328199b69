#pragma once

#include "level/LevelRecordLayout.h"
#include "level/LevelRecordShape.h"
#include "level/LevelStreamLayout.h"
#include "level/LevelStreamLayouts.h"
#include "platform/serial/RecordType.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

template <class R>
constexpr std::size_t FieldCount = std::tuple_size_v<decltype(LevelRecordLayout<R>::Fields)>;

template <class R, std::size_t F>
using FieldType =
    std::remove_reference_t<decltype(std::declval<R&>().*(std::get<F>(LevelRecordLayout<R>::Fields).Member))>;

// Records whose every field is a number, an enum or a cell, which a record shape can hold.
template <class M>
constexpr bool ShapedMember =
    std::is_arithmetic_v<M> || std::is_enum_v<M> || std::is_same_v<M, std::optional<Grid>>;
template <class R, std::size_t... F> constexpr bool ShapedFields(std::index_sequence<F...>)
{
    return (ShapedMember<FieldType<R, F>> && ...);
}

// Works out the shape records of a layout bound to the level record R take, from one record's bytes.
template <class R> class LevelRecordShapeLearner
{
public:
    using Layout = LevelStreamLayout;
    using MemberStep = LevelStreamLayout::MemberStep;
    using RecordType = Platform::Serial::RecordType;

    // Learns a layout's shape from the bytes of a record of it (rest: from its first value byte to the
    // stream's end) without reading them: usable once every value member is a cell by reference or an
    // in-place record of a layout met before that fills its field at a fixed size; unusable for layouts with
    // members no shape holds; still unknown otherwise.
    static void Learn(const Layout& layout, std::span<const std::uint8_t> rest,
                      const LevelStreamLayouts& layouts)
    {
        LevelRecordShape shape;
        shape.Fields.assign(FieldCount<R>, LevelRecordShape::Member{});
        std::size_t offset = 0;
        for (const MemberStep step : layout.Steps)
        {
            const auto at = static_cast<std::uint32_t>(offset);
            const bool shapeable = step.Size == 0
                                       ? step.Field >= 0
                                       : step.Size != MemberStep::Variable && (step.Field < 0 || step.Direct);
            if (!shapeable ||
                (step.Field >= 0 &&
                 shape.Fields[static_cast<std::size_t>(step.Field)].Offset != LevelRecordShape::Absent) ||
                offset > UINT32_MAX / 2)
            {
                layout.Shape.Is = LevelRecordShape::State::Unusable;
                return;
            }
            if (step.Size != 0)
            {
                if (step.Field >= 0)
                {
                    shape.Fields[static_cast<std::size_t>(step.Field)] = {at, 0, 0, nullptr};
                }
                offset += step.Size;
                continue;
            }
            if (offset + 5 > rest.size())
            {
                return;
            }
            const std::uint8_t head = rest[offset];
            if (head == Type(RecordType::MemberReference) &&
                ReferenceFits(step.Field, std::make_index_sequence<FieldCount<R>>{}))
            {
                shape.Fields[static_cast<std::size_t>(step.Field)] = {at, head, 0, nullptr};
                offset += 5;
                continue;
            }
            if (offset + 9 > rest.size() || head != Type(RecordType::ClassWithId))
            {
                return;
            }
            const std::int32_t id = Int32At(rest, offset + 5);
            const Layout* nested = layouts.Find(id);
            if (nested == nullptr || nested->FixedSize < 0 ||
                !FitsInPlace(step.Field, *nested, std::make_index_sequence<FieldCount<R>>{}))
            {
                return;
            }
            shape.Fields[static_cast<std::size_t>(step.Field)] = {at, head, id, nested};
            offset += 9 + static_cast<std::size_t>(nested->FixedSize);
        }
        shape.Bytes = static_cast<std::uint32_t>(offset);
        shape.Is = LevelRecordShape::State::Usable;
        layout.Shape = std::move(shape);
    }
    // Whether a layout met in place fills the field as the member-by-member read takes it at a fixed size.
    template <std::size_t... F>
    static bool FitsInPlace(int field, const Layout& nested, std::index_sequence<F...>)
    {
        bool fits = false;
        (void)((field == static_cast<int>(F) && (fits = Fits<FieldType<R, F>>(nested), true)) || ...);
        return fits;
    }
    template <class M> static bool Fits(const Layout& nested)
    {
        if constexpr (std::is_enum_v<M>)
        {
            const LevelMemberSlot& value = nested.Binding.Value;
            return nested.Binding.Enum == EnumIndex<M> && value.Present() && value.Direct &&
                   value.Offset >= 0;
        }
        else if constexpr (std::is_same_v<M, std::optional<Grid>>)
        {
            return nested.Binding.Record == RecordIndex<Grid> && nested.Binding.PackedCell;
        }
        else
        {
            return false;
        }
    }
    // Only a cell is taken by reference.
    template <std::size_t... F> static bool ReferenceFits(int field, std::index_sequence<F...>)
    {
        return ((field == static_cast<int>(F) && std::is_same_v<FieldType<R, F>, std::optional<Grid>>) ||
                ...);
    }

private:
    static constexpr std::uint8_t Type(RecordType type) { return static_cast<std::uint8_t>(type); }
    static std::int32_t Int32At(std::span<const std::uint8_t> bytes, std::size_t at)
    {
        std::int32_t value = 0;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    }
};

} // namespace Vantrel::Engine::UserLevelEditor
