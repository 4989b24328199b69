#pragma once

#include "platform/engine/ComponentField.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/SerializedFields.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{

// A field written straight into a data member (declared with VANTREL_FIELD).
template <class C, class T> class MemberField final : public ComponentField
{
public:
    using Codec = FieldCodec<T>;

    MemberField(std::string name, T C::*member) : ComponentField(std::move(name)), _member(member)
    {
        SerializedFields<C>::Add(*this);
    }

    std::shared_ptr<const FieldValue> Read(const nlohmann::json& value,
                                           const PrefabReadContext& context) const override
    {
        return std::make_shared<Value>(_member, Codec::Read(value, context));
    }

private:
    class Value final : public FieldValue
    {
    public:
        Value(T C::*member, typename Codec::Stored stored) : _member(member), _stored(std::move(stored)) {}

        void Apply(Component& component, const PrefabBuildContext& build) const override
        {
            static_cast<C&>(component).*_member = Codec::Make(_stored, build);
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
                auto moved = std::make_shared<Value>(_member, _stored);
                Codec::Offset(moved->_stored, offset);
                return moved;
            }
        }

    private:
        T C::*_member;
        typename Codec::Stored _stored;
    };

    T C::*_member;
};

} // namespace Vantrel::Platform
