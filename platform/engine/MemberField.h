/*
 * Ties a named field to a data member of C: the codec turns JSON into a T, and the result is
 * paired with the member pointer. Read touches no C instance.
 */
#pragma once

#include "platform/engine/ComponentField.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/SerializedFields.h"
#include "platform/engine/StoredFieldValue.h"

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
        // Runs after the base and _member are initialised, so the field is already complete when
        // it is registered for C.
        SerializedFields<C>::Add(*this);
    }

    std::shared_ptr<const FieldValue> Read(const nlohmann::json& value,
                                           const PrefabReadContext& context) const override
    {
        return std::make_shared<StoredFieldValue<C, T, T C::*>>(_member, Codec::Read(value, context));
    }

private:
    T C::*_member;
};

} // namespace Vantrel::Platform
