#pragma once

#include "platform/engine/ComponentField.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/SerializedFields.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Vantrel::Platform
{

// A field written through the class's setter (declared with VANTREL_SETTER_FIELD), for members whose
// writes must go through code (a collider's size, a widget's colour).
template <class C, class R, class A> class SetterField final : public ComponentField
{
public:
    using T = std::remove_cvref_t<A>;
    using Codec = FieldCodec<T>;
    using Setter = R (C::*)(A);

    SetterField(std::string name, Setter setter) : ComponentField(std::move(name)), _setter(setter)
    {
        SerializedFields<C>::Add(*this);
    }

    std::shared_ptr<const FieldValue> Read(const nlohmann::json& value,
                                           const PrefabReadContext& context) const override
    {
        return std::make_shared<Value>(_setter, Codec::Read(value, context));
    }

private:
    class Value final : public FieldValue
    {
    public:
        Value(Setter setter, typename Codec::Stored stored) : _setter(setter), _stored(std::move(stored)) {}

        void Apply(Component& component, const PrefabBuildContext& build) const override
        {
            (static_cast<C&>(component).*_setter)(Codec::Make(_stored, build));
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
                auto moved = std::make_shared<Value>(_setter, _stored);
                Codec::Offset(moved->_stored, offset);
                return moved;
            }
        }

    private:
        Setter _setter;
        typename Codec::Stored _stored;
    };

    Setter _setter;
};

template <class C, class R, class A> SetterField(std::string, R (C::*)(A)) -> SetterField<C, R, A>;

} // namespace Vantrel::Platform
