#pragma once

#include "platform/engine/ComponentField.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/SerializedFields.h"
#include "platform/engine/StoredFieldValue.h"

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
        return std::make_shared<StoredFieldValue<C, T, Setter>>(_setter, Codec::Read(value, context));
    }

private:
    Setter _setter;
};

template <class C, class R, class A> SetterField(std::string, R (C::*)(A)) -> SetterField<C, R, A>;

} // namespace Vantrel::Platform
