#pragma once

// Serialisable fields of component classes, declared once beside the members, one line per field:
//
//   class Spinner : public Cloneable<Spinner>
//   {
//   public:
//       void SetSpeed(float speed);
//   private:
//       float _speed = 90.0f;              VANTREL_FIELD(Spinner, _speed);          // "speed"
//       Ref<Transform> _hub;               VANTREL_FIELD(Spinner, _hub);            // "hub"
//       std::vector<SpriteAddress> _looks; VANTREL_FIELD_NAMED(Spinner, _looks, "skins");
//       VANTREL_SETTER_FIELD(Spinner, "rate", SetSpeed);                             // through the setter
//       VANTREL_ASSET_FIELD(Spinner, "icon", SetIconAddress); // a setter taking the loaded sprite
//   };
//
// VANTREL_FIELD names the field after the member without a leading "_" or "m_". The class is then
// registered by name with its layer's ComponentClassRegistry, which makes it usable in prefab
// descriptions. Field types: see FieldCodec.h.

#include "platform/engine/AssetSetterField.h"
#include "platform/engine/MemberField.h"
#include "platform/engine/SetterField.h"

#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// The field name of a member spelling: "_speed" and "m_speed" give "speed".
inline std::string FieldNameOfMember(std::string_view member)
{
    if (member.starts_with("m_"))
    {
        member.remove_prefix(2);
    }
    else if (member.starts_with("_"))
    {
        member.remove_prefix(1);
    }
    return std::string(member);
}

} // namespace Vantrel::Platform

#define VANTREL_FIELD_CONCAT_INNER(a, b) a##b
#define VANTREL_FIELD_CONCAT(a, b) VANTREL_FIELD_CONCAT_INNER(a, b)

#define VANTREL_FIELD_NAMED(Class, member, name)                                                             \
    static inline const ::Vantrel::Platform::MemberField<Class, decltype(Class::member)>                     \
    VANTREL_FIELD_CONCAT(vantrelField_, __LINE__)                                                            \
    {                                                                                                        \
        name, &Class::member                                                                                 \
    }

#define VANTREL_FIELD(Class, member)                                                                         \
    VANTREL_FIELD_NAMED(Class, member, ::Vantrel::Platform::FieldNameOfMember(#member))

#define VANTREL_SETTER_FIELD(Class, name, setter)                                                            \
    static inline const ::Vantrel::Platform::SetterField VANTREL_FIELD_CONCAT(vantrelField_, __LINE__)       \
    {                                                                                                        \
        name, &Class::setter                                                                                 \
    }

#define VANTREL_ASSET_FIELD(Class, name, setter)                                                             \
    static inline const ::Vantrel::Platform::AssetSetterField VANTREL_FIELD_CONCAT(vantrelField_, __LINE__)  \
    {                                                                                                        \
        name, &Class::setter                                                                                 \
    }
