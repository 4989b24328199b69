#pragma once

#include "platform/engine/AssetAddress.h"
#include "platform/engine/ComponentField.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/PrefabReadContext.h"
#include "platform/engine/SerializedFields.h"
#include "platform/engine/StoredFieldValue.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Vantrel::Platform
{

// A field whose setter takes the loaded asset of an address (a sprite, a clip, an animator controller) as
// the instance is built (declared with VANTREL_ASSET_FIELD). Besides checking that the address exists, the
// loader lists it among the prefab's assets (DataPrefab::Assets), which must be loaded before an instance
// is built.
template <class C, class R, class A> class AssetSetterField final : public ComponentField
{
public:
    using T = std::remove_cvref_t<A>;
    using Codec = FieldCodec<T>;
    using Setter = R (C::*)(A);
    static_assert(IsLoadedAssetKind(T::kKind), "an asset field takes a sprite, clip or animator controller");

    AssetSetterField(std::string name, Setter setter) : ComponentField(std::move(name)), _setter(setter)
    {
        SerializedFields<C>::Add(*this);
    }

    std::shared_ptr<const FieldValue> Read(const nlohmann::json& value,
                                           const PrefabReadContext& context) const override
    {
        T address = Codec::Read(value, context);
        if (!address.IsEmpty())
        {
            context.TakeAsset(T::kKind, address.Address);
        }
        return std::make_shared<StoredFieldValue<C, T, Setter>>(_setter, std::move(address));
    }

private:
    Setter _setter;
};

template <class C, class R, class A> AssetSetterField(std::string, R (C::*)(A)) -> AssetSetterField<C, R, A>;

} // namespace Vantrel::Platform
