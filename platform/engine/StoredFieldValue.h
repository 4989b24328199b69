#pragma once

#include "platform/engine/ComponentField.h"
#include "platform/engine/FieldCodec.h"

#include <memory>
#include <type_traits>

namespace Vantrel::Platform
{

// A prefab field's value as read from its description, applied to a component of class C either straight into
// a data member (`Target` is `T C::*`) or through a setter (`Target` is a member function taking the value).
template <class C, class T, class Target> class StoredFieldValue final : public FieldValue
{
public:
    using Codec = FieldCodec<T>;

    StoredFieldValue(Target target, typename Codec::Stored stored)
        : _target(target), _stored(std::move(stored))
    {
    }

    void Apply(Component& component, const PrefabBuildContext& build) const override
    {
        C& typed = static_cast<C&>(component);
        if constexpr (std::is_member_object_pointer_v<Target>)
        {
            typed.*_target = Codec::Make(_stored, build);
        }
        else
        {
            (typed.*_target)(Codec::Make(_stored, build));
        }
    }

    std::shared_ptr<const FieldValue> Offset(const std::shared_ptr<const FieldValue>& self,
                                             const PrefabIndexOffset& offset) const override
    {
        if constexpr (std::is_same_v<typename Codec::Stored, T>)
        {
            (void)offset;
            return self;
        }
        else
        {
            auto moved = std::make_shared<StoredFieldValue>(_target, _stored);
            Codec::Offset(moved->_stored, offset);
            return moved;
        }
    }

private:
    Target _target;
    typename Codec::Stored _stored;
};

} // namespace Vantrel::Platform
