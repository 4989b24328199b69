/*
 * Builds action maps from JSON and then offers lookups and switches that span all of them.
 * FromJson checks the document through the small field readers below and hands each map to
 * ParseMap, which leaves name and reference checks to InputActionMap. The asset owns the maps and
 * the maps own their actions, so the raw pointers returned by the lookups are valid only while the
 * asset lives. The binding mask and device list are kept here and copied into each map, where the
 * filtering takes place.
 */
#include "platform/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Vantrel::Platform
{

namespace
{

using Json = nlohmann::json;

// An absent key and an explicit null both give the fallback. An empty string is a value and is
// returned as it is; any other JSON type throws.
std::string Text(const Json& object, const char* key, const std::string& fallback = {})
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
    {
        return fallback;
    }
    if (!it->is_string())
    {
        throw std::invalid_argument(std::string("input actions: '") + key + "' is not a string");
    }
    return it->get<std::string>();
}

bool Flag(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
    {
        return false;
    }
    if (!it->is_boolean())
    {
        throw std::invalid_argument(std::string("input actions: '") + key + "' is not true or false");
    }
    return it->get<bool>();
}

const Json& List(const Json& object, const char* key)
{
    static const Json empty = Json::array();
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
    {
        return empty;
    }
    if (!it->is_array())
    {
        throw std::invalid_argument(std::string("input actions: '") + key + "' is not a list");
    }
    return *it;
}

// Must run before the field readers: find on a JSON value that is not an object reports every key
// as missing, so a stray number would read as an entry with no fields.
void RequireObject(const Json& value, const char* what)
{
    if (!value.is_object())
    {
        throw std::invalid_argument(std::string("input actions: ") + what + " is not an object");
    }
}

// Matches exactly, including case: "button" is rejected. A missing type never gets here as empty,
// since the caller supplies "Button", but a written "" does and throws.
InputActionType ParseType(const std::string& type, const std::string& action)
{
    if (type == "Value")
    {
        return InputActionType::Value;
    }
    if (type == "Button")
    {
        return InputActionType::Button;
    }
    throw std::invalid_argument("input actions: action '" + action + "' has the unknown type '" + type + "'");
}

std::unique_ptr<InputActionMap> ParseMap(const Json& value)
{
    RequireObject(value, "an action map");
    auto map = std::make_unique<InputActionMap>(Text(value, "name"), Text(value, "id"));
    if (map->name().empty())
    {
        throw std::invalid_argument("input actions: an action map has no name");
    }
    // Actions are added before bindings because AddBinding looks up the action each binding names.
    // The order of the two lists in the JSON does not matter.
    for (const Json& entry : List(value, "actions"))
    {
        RequireObject(entry, "an action");
        InputAction::Definition definition;
        definition.name = Text(entry, "name");
        if (definition.name.empty())
        {
            throw std::invalid_argument("input actions: an action of map '" + map->name() + "' has no name");
        }
        definition.id = Text(entry, "id");
        definition.type = ParseType(Text(entry, "type", "Button"), definition.name);
        definition.expectedControlType = Text(entry, "expectedControlType");
        definition.interactions = Text(entry, "interactions");
        definition.initialStateCheck = Flag(entry, "initialStateCheck");
        map->AddAction(std::move(definition));
    }
    // Order is kept and matters: the parts of a composite must directly follow it.
    for (const Json& entry : List(value, "bindings"))
    {
        RequireObject(entry, "a binding");
        InputBinding binding;
        binding.name = Text(entry, "name");
        binding.id = Text(entry, "id");
        binding.path = Text(entry, "path");
        binding.interactions = Text(entry, "interactions");
        binding.groups = Text(entry, "groups");
        binding.action = Text(entry, "action");
        binding.isComposite = Flag(entry, "isComposite");
        binding.isPartOfComposite = Flag(entry, "isPartOfComposite");
        map->AddBinding(std::move(binding));
    }
    return map;
}

} // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json)
{
    // The last argument turns off the parser's exceptions, so bad syntax comes back as a discarded
    // value and is reported as std::invalid_argument like the other faults.
    const Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded())
    {
        throw std::invalid_argument("input actions: the definition is not valid JSON");
    }
    RequireObject(document, "the definition");
    auto asset = std::unique_ptr<InputActionAsset>(new InputActionAsset());
    asset->_name = Text(document, "name");
    for (const Json& map : List(document, "maps"))
    {
        // A fault in any map throws out of FromJson, and the partly built asset is destroyed with
        // it.
        asset->_maps.push_back(ParseMap(map));
    }
    for (const Json& scheme : List(document, "controlSchemes"))
    {
        RequireObject(scheme, "a control scheme");
        asset->_controlSchemes.push_back(Text(scheme, "name"));
    }
    return asset;
}

// The first match in document order wins, by name or id. The test for an empty id keeps an empty
// search text from matching maps that have none.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const
{
    for (const auto& map : _maps)
    {
        if (map->name() == nameOrId || (!map->id().empty() && map->id() == nameOrId))
        {
            return map.get();
        }
    }
    return nullptr;
}

// "Player/Move" is first split at the first slash and looked up as map and action. If that finds
// nothing, or there is no slash, the whole text is tried as a name or id in each map in turn.
InputAction* InputActionAsset::FindAction(std::string_view nameOrPath, bool throwIfNotFound) const
{
    InputAction* found = nullptr;
    const std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos)
    {
        if (InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash)))
        {
            found = map->FindAction(nameOrPath.substr(slash + 1));
        }
    }
    for (auto it = _maps.begin(); found == nullptr && it != _maps.end(); ++it)
    {
        found = (*it)->FindAction(nameOrPath);
    }
    if (found == nullptr && throwIfNotFound)
    {
        throw std::out_of_range("input actions: no action '" + std::string(nameOrPath) + "' in '" + _name +
                                "'");
    }
    return found;
}

// The index counts through the bindings of all maps, matching the list returned by bindings(). If
// the first map has 3 bindings and the second binding of the next map is the first match, the
// result is 4.
int InputActionAsset::FindBinding(const std::string& group, InputAction*& action) const
{
    int index = 0;
    for (const auto& map : _maps)
    {
        for (const InputBinding& binding : map->bindings())
        {
            if (binding.InGroup(group))
            {
                action = map->FindAction(binding.action);
                return index;
            }
            ++index;
        }
    }
    action = nullptr;
    return -1;
}

bool InputActionAsset::Contains(const InputAction& action) const
{
    for (const auto& map : _maps)
    {
        // Compares addresses, not names: an action from another asset built from the same JSON is
        // not contained.
        if (&action.actionMap() == map.get())
        {
            return true;
        }
    }
    return false;
}

std::vector<InputAction*> InputActionAsset::actions() const
{
    std::vector<InputAction*> all;
    for (const auto& map : _maps)
    {
        for (const auto& action : map->actions())
        {
            all.push_back(action.get());
        }
    }
    return all;
}

// Returns copies, so editing the result leaves the maps unchanged.
std::vector<InputBinding> InputActionAsset::bindings() const
{
    std::vector<InputBinding> all;
    for (const auto& map : _maps)
    {
        all.insert(all.end(), map->bindings().begin(), map->bindings().end());
    }
    return all;
}

// Maps that are already enabled are left alone. Without a current engine, the first map still
// disabled throws std::logic_error.
void InputActionAsset::Enable()
{
    for (const auto& map : _maps)
    {
        map->Enable();
    }
}

void InputActionAsset::Disable()
{
    for (const auto& map : _maps)
    {
        map->Disable();
    }
}

// One enabled map is enough; an asset without maps is never enabled.
bool InputActionAsset::enabled() const
{
    for (const auto& map : _maps)
    {
        if (map->enabled())
        {
            return true;
        }
    }
    return false;
}

// Maps consult their mask at every read, so an enabled map follows the change at its next update:
// an action held through a binding now masked out reads as at rest and is canceled. nullopt lifts
// the filter.
void InputActionAsset::setBindingMask(std::optional<std::string> mask)
{
    _bindingMask = std::move(mask);
    for (const auto& map : _maps)
    {
        map->bindingMask = _bindingMask;
    }
}

// nullopt admits every device, whereas an empty list admits none and silences all bindings that
// read a control.
void InputActionAsset::setDevices(std::optional<std::vector<InputControl::Device>> devices)
{
    _devices = std::move(devices);
    for (const auto& map : _maps)
    {
        map->devices = _devices;
    }
}

} // namespace Vantrel::Platform
