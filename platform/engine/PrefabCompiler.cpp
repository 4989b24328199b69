/*
 * Compiles a JSON prefab description into flat lists of objects and components that refer to each
 * other by index. A first pass, started by AddObject, walks the tree depth first, records paths,
 * copies nested prefabs with shifted indices and queues each "fields" block in _pending.
 * ReadPendingFields then reads the queued values, when the paths are complete, so a field can
 * refer to an object that comes later in the description. Field readers get the compiler itself as
 * their context for looking up objects and addresses. The working lists are members that Compile
 * clears at its start, so a NestedLookup must not call Compile on the same instance.
 */
#include "platform/engine/PrefabCompiler.h"

#include "platform/engine/FieldCodec.h"
#include "platform/engine/PrefabError.h"

#include <algorithm>
#include <array>

namespace Vantrel::Platform
{

namespace
{

// A setting read in ReadObjectSettings must also be listed here, or descriptions that use it are
// refused. The count is written out and has to grow with the list; a count that is too large would
// leave an empty entry that accepts the key "".
constexpr std::array<std::string_view, 9> kObjectKeys = {
    "name", "layer", "tag", "active", "position", "rotation", "scale", "components", "children"};
constexpr std::string_view kNestedOnlyKeys[] = {"prefab", "overrides"};

// The nested-only keys count just for an object that names a prefab, so "overrides" on a plain
// object is reported as unknown.
bool IsObjectKey(std::string_view key, bool nested)
{
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end())
    {
        return true;
    }
    return nested && std::find(std::begin(kNestedOnlyKeys), std::end(kNestedOnlyKeys), key) !=
                         std::end(kNestedOnlyKeys);
}

// An empty side adds no slash: "" and "Arm" give "Arm", "Arm" and "" give "Arm", "Arm" and "Hand"
// give "Arm/Hand". The root's path is empty, so its children rely on this.
std::string JoinPath(const std::string& head, const std::string& tail)
{
    if (head.empty())
    {
        return tail;
    }
    return tail.empty() ? head : head + "/" + tail;
}

} // namespace

// Holds options by reference, so they must outlive the compiler. Either callback may be empty:
// without nested, a nested prefab is reported as not found, and without prefabExists,
// RequireAddress goes on to AddressExists.
PrefabCompiler::PrefabCompiler(const PrefabLoadOptions& options, NestedLookup nested,
                               PrefabExists prefabExists)
    : _options(options), _nested(std::move(nested)), _prefabExists(std::move(prefabExists))
{
}

// The document must stay alive and unchanged until this returns, because _pending points into it.
// On failure it throws and leaves the lists partly filled, which is why they are cleared on entry
// and not just after success.
std::shared_ptr<const DataPrefab> PrefabCompiler::Compile(std::string address, std::string file,
                                                          const nlohmann::json& document)
{
    _file = std::move(file);
    _objects.clear();
    _components.clear();
    _entries.clear();
    _pending.clear();
    _paths.clear();
    _assets.clear();
    // Tested once here, since the later steps use Classes without looking for null.
    if (_options.Classes == nullptr)
    {
        Fail("", "", "", "no component classes were given to the loader");
    }
    if (!document.is_object() || !document.contains("root") || !document["root"].is_object())
    {
        Fail("", "", "", "a prefab description is an object with a \"root\" object");
    }
    bool networked = false;
    for (const auto& [key, value] : document.items())
    {
        if (key == "networked")
        {
            if (!value.is_boolean())
            {
                Fail("", "", "", "\"networked\" must be true or false");
            }
            networked = value.get<bool>();
        }
        else if (key != "root")
        {
            Fail("", "", "", "unknown key \"" + key + "\"");
        }
    }
    // Parent -1 marks the root. The object passes must be finished before ReadPendingFields, which
    // needs the complete path table.
    AddObject(document["root"], -1, "");
    ReadPendingFields();
    if (networked)
    {
        // The root is the first object added, so its components are at the front. Components
        // copied from a nested prefab are in _entries too, so a root that nests another prefab can
        // get its NetworkObject from there.
        const auto& rootComponents = _entries.front();
        const bool hasNetworkObject =
            std::any_of(rootComponents.begin(), rootComponents.end(),
                        [](const ComponentEntry& entry) { return entry.Class->Name() == "NetworkObject"; });
        if (!hasNetworkObject)
        {
            Fail(Display(""), "", "", "a networked prefab needs a NetworkObject on its root");
        }
    }
    auto prefab =
        std::make_shared<DataPrefab>(std::move(address), _file, networked, _options.Classes,
                                     std::move(_objects), std::move(_components), std::move(_assets));
    // The lists were moved from, which leaves their contents unspecified; clearing makes them
    // definitely empty.
    _objects.clear();
    _components.clear();
    _assets.clear();
    return prefab;
}

// Adds the current file to the location. Callers pass an empty text for a part that does not
// apply, such as the field when the whole component is at fault.
void PrefabCompiler::Fail(const std::string& objectPath, const std::string& component,
                          const std::string& field, const std::string& reason) const
{
    throw PrefabError(PrefabError::Location{_file, objectPath, component, field}, reason);
}

// Stored paths leave out the root's name, so it is put in front for messages: with a root named
// "Tank", "Turret/Gun" shows as "Tank/Turret/Gun" and "" as "Tank". Before the root has been added
// there is no name to prepend and the path is returned unchanged.
std::string PrefabCompiler::Display(const std::string& path) const
{
    const std::string root = _objects.empty() ? std::string() : _objects.front().Name;
    return JoinPath(root, path);
}

// The root gets an empty path whatever its name is, so renaming it does not change the paths used
// in references.
std::string PrefabCompiler::PathOf(int parent, const std::string& name) const
{
    if (parent < 0)
    {
        return "";
    }
    return JoinPath(_objects[static_cast<std::size_t>(parent)].Path, name);
}

// Returns the index of the object it added. The presence of "prefab" alone selects the nested
// form; parentPath serves messages about objects that have no path of their own yet.
int PrefabCompiler::AddObject(const nlohmann::json& object, int parent, const std::string& parentPath)
{
    if (!object.is_object())
    {
        Fail(Display(parentPath), "", "",
             "a child must be an object, found " + FieldValueError::Describe(object));
    }
    return object.contains("prefab") ? AddNestedObject(object, parent, parentPath)
                                     : AddPlainObject(object, parent, parentPath);
}

// Appends the object before its children, so a parent has a lower index than its descendants.
// Settings, components and children follow in that order.
int PrefabCompiler::AddPlainObject(const nlohmann::json& object, int parent, const std::string& parentPath)
{
    // Unnamed siblings all get this name and therefore the same path, which makes that path
    // ambiguous for references.
    std::string name = "GameObject";
    if (object.contains("name"))
    {
        if (!object["name"].is_string() || object["name"].get_ref<const std::string&>().empty())
        {
            Fail(Display(parentPath), "", "name", "an object's name must be a text that is not empty");
        }
        name = object["name"].get<std::string>();
    }
    DataPrefab::ObjectSpec spec;
    spec.Parent = parent;
    spec.Name = name;
    spec.Path = PathOf(parent, name);
    // Copied out because spec is moved into _objects just below and the path is still needed for
    // messages afterwards.
    const std::string path = spec.Path;
    const int index = static_cast<int>(_objects.size());
    _objects.push_back(std::move(spec));
    // _entries runs parallel to _objects: both must grow together, so that one index fits both.
    _entries.emplace_back();
    auto [it, inserted] = _paths.emplace(path, index);
    if (!inserted)
    {
        // Siblings may share a name; only referring to them by path fails. If two objects "Wheel"
        // get indices 3 and 4, the first stores 3 and the second turns the entry into -2, which
        // the lookups reject as ambiguous.
        it->second = -2;
    }
    for (const auto& [key, value] : object.items())
    {
        if (!IsObjectKey(key, false))
        {
            Fail(Display(path), "", "", "unknown key \"" + key + "\"");
        }
    }
    // back() is still this object because no child has been added yet. The reference would not
    // survive AddChildren, which can reallocate _objects.
    ReadObjectSettings(object, _objects.back(), path);

    // A lasting empty list to bind the reference to, so an object without "components" follows the
    // same steps as one with an empty list.
    static const nlohmann::json kNone = nlohmann::json::array();
    const nlohmann::json& components = object.contains("components") ? object["components"] : kNone;
    if (!components.is_array())
    {
        Fail(Display(path), "", "components", "expected a list of components");
    }
    // An object has one transform, placed first. This default is used unless the first listed
    // component is itself of a transform class, which then takes its place.
    const ComponentClass* transformClass = _options.Classes->Find("Transform");
    const nlohmann::json* transformFields = nullptr;
    bool firstIsTransform = false;
    if (!components.empty())
    {
        const ComponentClass& first = ClassNamed(components[0], path);
        if (first.IsTransform())
        {
            CheckComponentKeys(components[0], first, path);
            transformClass = &first;
            firstIsTransform = true;
            transformFields = components[0].contains("fields") ? &components[0]["fields"] : nullptr;
        }
    }
    const int transformIndex = static_cast<int>(_components.size());
    // Stored ahead of the other components, so the transform has position 0 in the object's list.
    // If the list holds just "Light", the default transform gets index n and Light n + 1.
    _components.push_back(DataPrefab::ComponentSpec{transformClass, index, {}});
    _objects[static_cast<std::size_t>(index)].Components.push_back(transformIndex);
    _entries[static_cast<std::size_t>(index)].push_back(ComponentEntry{transformClass, transformIndex});
    if (transformFields != nullptr)
    {
        _pending.push_back(PendingFields{transformIndex, transformFields, Display(path)});
    }
    // When entry 0 supplied the transform it is skipped here, otherwise it would be met again and
    // refused as a misplaced transform.
    AddComponents(components, index, firstIsTransform);
    if (object.contains("children"))
    {
        AddChildren(object["children"], index);
    }
    return index;
}

// Copies an already compiled prefab into the lists, then applies what this description adds.
// Components come before overrides, so an override can address a component added here. Children
// come after, so an override cannot reach them and a child sharing a path with a copied object
// does not make the override ambiguous.
int PrefabCompiler::AddNestedObject(const nlohmann::json& object, int parent, const std::string& parentPath)
{
    const nlohmann::json& addressValue = object["prefab"];
    if (!addressValue.is_string())
    {
        Fail(Display(parentPath), "", "prefab",
             "expected the address of a prefab, found " + FieldValueError::Describe(addressValue));
    }
    const std::string address = addressValue.get<std::string>();
    std::shared_ptr<const DataPrefab> nested;
    std::string name;
    if (object.contains("name"))
    {
        if (!object["name"].is_string() || object["name"].get_ref<const std::string&>().empty())
        {
            Fail(Display(parentPath), "", "name", "an object's name must be a text that is not empty");
        }
        name = object["name"].get<std::string>();
    }
    // The nested root's name is not known until the lookup succeeds, so messages up to then use
    // the address when no name was given.
    const std::string where = Display(JoinPath(parentPath, name.empty() ? address : name));
    try
    {
        // A missing callback and an unknown address both end as null and share one message below.
        nested = _nested ? _nested(address) : nullptr;
    }
    catch (const FieldValueError& error)
    {
        // Gives a lookup error, such as the one for a cycle of nested prefabs, the file and the
        // object at which it arose.
        Fail(where, "", "prefab", error.what());
    }
    if (nested == nullptr)
    {
        Fail(where, "", "prefab", "no prefab at address \"" + address + "\"");
    }
    if (name.empty())
    {
        name = nested->Objects().front().Name;
    }
    const std::string path = PathOf(parent, name);
    for (const auto& [key, value] : object.items())
    {
        if (!IsObjectKey(key, true))
        {
            Fail(Display(path), "", "", "unknown key \"" + key + "\"");
        }
    }
    // Copied values are not read again and so do not pass through TakeAsset; their dependencies
    // have to be carried over here. They stay listed even when an override replaces the value that
    // needed them.
    _assets.insert(_assets.end(), nested->Assets().begin(), nested->Assets().end());
    // Must be taken before anything is appended. With 5 objects and 12 components already present,
    // nested object 2 becomes 7 and nested component 3 becomes 15.
    const PrefabIndexOffset offset{static_cast<int>(_objects.size()), static_cast<int>(_components.size())};
    const int rootIndex = offset.Objects;
    for (std::size_t k = 0; k < nested->Objects().size(); ++k)
    {
        DataPrefab::ObjectSpec spec = nested->Objects()[k];
        // The nested root hangs under the caller's parent, while the other objects keep their
        // parent inside the copy, shifted: parent 1 becomes 6 for an offset of 5.
        spec.Parent = k == 0 ? parent : spec.Parent + offset.Objects;
        if (k == 0)
        {
            spec.Name = name;
        }
        // Nested paths are relative to the nested root, so "Barrel" inside a prefab placed at
        // "Turret" becomes "Turret/Barrel".
        spec.Path = k == 0 ? path : JoinPath(path, spec.Path);
        std::vector<ComponentEntry> entries;
        for (int& component : spec.Components)
        {
            // The class is looked up with the old index, so this has to come before the shift
            // below.
            entries.push_back(ComponentEntry{nested->Components()[static_cast<std::size_t>(component)].Class,
                                             component + offset.Components});
            component += offset.Components;
        }
        const int index = static_cast<int>(_objects.size());
        auto [it, inserted] = _paths.emplace(spec.Path, index);
        if (!inserted)
        {
            it->second = -2;
        }
        _objects.push_back(std::move(spec));
        _entries.push_back(std::move(entries));
    }
    // Keeps the nested order, which is what makes the shifted indices recorded above point at the
    // right components.
    for (const DataPrefab::ComponentSpec& source : nested->Components())
    {
        DataPrefab::ComponentSpec copy{source.Class, source.Object + offset.Objects, {}};
        for (const auto& [field, value] : source.Values)
        {
            // A value can hold object or component indices of the nested prefab, so it goes
            // through Offset instead of being copied as it is.
            copy.Values.emplace_back(field, value->Offset(value, offset));
        }
        _components.push_back(std::move(copy));
    }
    // Changes just the settings this description names; the others keep the values copied from the
    // nested root.
    ReadObjectSettings(object, _objects[static_cast<std::size_t>(rootIndex)], path);
    if (object.contains("components"))
    {
        if (!object["components"].is_array())
        {
            Fail(Display(path), "", "components", "expected a list of components");
        }
        // Nothing is skipped, because the copied root already has its transform; a transform class
        // in this list is therefore refused.
        AddComponents(object["components"], rootIndex, false);
    }
    if (object.contains("overrides"))
    {
        AddOverrides(object["overrides"], rootIndex);
    }
    if (object.contains("children"))
    {
        AddChildren(object["children"], rootIndex);
    }
    return rootIndex;
}

// Writes to spec only for keys that are present, which lets it serve both a new object with
// defaults and a copied nested root. Errors from the codecs carry no location, so they are caught
// here and reported with object and key.
void PrefabCompiler::ReadObjectSettings(const nlohmann::json& object, DataPrefab::ObjectSpec& spec,
                                        const std::string& path)
{
    const std::string where = Display(path);
    try
    {
        if (object.contains("layer"))
        {
            const nlohmann::json& layer = object["layer"];
            if (layer.is_string())
            {
                // With no LayerByName callback, a layer given by name counts as unknown; numbers
                // still work.
                const auto found = _options.LayerByName ? _options.LayerByName(layer.get<std::string>())
                                                        : std::optional<int>();
                if (!found)
                {
                    Fail(where, "", "layer", "unknown layer " + layer.dump());
                }
                spec.Layer = *found;
            }
            else
            {
                spec.Layer = FieldCodec<int>::Read(layer, *this);
                // Numbers must be from 0 to 31, so -1 and 32 are both refused.
                if (spec.Layer < 0 || spec.Layer > 31)
                {
                    Fail(where, "", "layer", "a layer is from 0 to 31, found " + layer.dump());
                }
            }
        }
    }
    catch (const FieldValueError& error)
    {
        Fail(where, "", "layer", error.what());
    }
    // Picks the codec from the type of the target member, so the expected JSON form follows the
    // declaration in ObjectSpec.
    const auto read = [&](const char* key, auto& target)
    {
        if (!object.contains(key))
        {
            return;
        }
        try
        {
            target = FieldCodec<std::remove_cvref_t<decltype(target)>>::Read(object[key], *this);
        }
        catch (const FieldValueError& error)
        {
            Fail(where, "", key, error.what());
        }
    };
    read("tag", spec.Tag);
    read("active", spec.Active);
    read("position", spec.Position);
    read("rotation", spec.Rotation);
    read("scale", spec.Scale);
}

// Confirms the entry's shape and its "class" before the lookup; path is needed just for messages.
// Callers can use the result without a null test, because an unknown class throws.
const ComponentClass& PrefabCompiler::ClassNamed(const nlohmann::json& entry, const std::string& path) const
{
    if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string())
    {
        Fail(Display(path), "", "",
             "a component is an object with a \"class\", found " + FieldValueError::Describe(entry));
    }
    const std::string name = entry["class"].get<std::string>();
    const ComponentClass* found = _options.Classes->Find(name);
    if (found == nullptr)
    {
        Fail(Display(path), name, "", "unknown component class");
    }
    return *found;
}

// The caller must have checked that list is an array and that the object is already in the lists.
// Fields are only queued here, since they may refer to objects not added yet.
void PrefabCompiler::AddComponents(const nlohmann::json& list, int objectIndex, bool skipFirst)
{
    const std::string path = _objects[static_cast<std::size_t>(objectIndex)].Path;
    for (std::size_t i = skipFirst ? 1 : 0; i < list.size(); ++i)
    {
        const nlohmann::json& entry = list[i];
        const ComponentClass& cls = ClassNamed(entry, path);
        CheckComponentKeys(entry, cls, path);
        if (cls.IsTransform())
        {
            Fail(Display(path), cls.Name(), "", "a transform class can only be an object's first component");
        }
        const int index = static_cast<int>(_components.size());
        _components.push_back(DataPrefab::ComponentSpec{&cls, objectIndex, {}});
        _objects[static_cast<std::size_t>(objectIndex)].Components.push_back(index);
        _entries[static_cast<std::size_t>(objectIndex)].push_back(ComponentEntry{&cls, index});
        if (entry.contains("fields"))
        {
            // Points at the block inside the document instead of copying it.
            _pending.push_back(PendingFields{index, &entry["fields"], Display(path)});
        }
    }
}

// Refusing unknown keys turns a misspelling such as "field" into an error instead of silently
// losing the values.
void PrefabCompiler::CheckComponentKeys(const nlohmann::json& entry, const ComponentClass& cls,
                                        const std::string& path) const
{
    for (const auto& [key, value] : entry.items())
    {
        if (key != "class" && key != "fields")
        {
            Fail(Display(path), cls.Name(), "", "unknown key \"" + key + "\"");
        }
    }
}

void PrefabCompiler::AddChildren(const nlohmann::json& list, int objectIndex)
{
    // A copy, not a reference: each AddObject can reallocate _objects while path is still in use.
    const std::string path = _objects[static_cast<std::size_t>(objectIndex)].Path;
    if (!list.is_array())
    {
        Fail(Display(path), "", "children", "expected a list of objects");
    }
    for (const nlohmann::json& child : list)
    {
        AddObject(child, objectIndex, path);
    }
}

// Finds each override's component and queues its fields. "path" is relative to the nested root, so
// "Barrel" under "Turret" means "Turret/Barrel" and no path means the nested root itself. "index"
// chooses among components of the same class, counting from 0.
void PrefabCompiler::AddOverrides(const nlohmann::json& list, int nestedRoot)
{
    const std::string rootPath = _objects[static_cast<std::size_t>(nestedRoot)].Path;
    const std::string where = Display(rootPath);
    if (!list.is_array())
    {
        Fail(where, "", "overrides", "expected a list of overrides");
    }
    for (const nlohmann::json& entry : list)
    {
        if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string() ||
            !entry.contains("fields"))
        {
            Fail(where, "", "overrides",
                 "an override is an object with \"class\" and \"fields\", found " +
                     FieldValueError::Describe(entry));
        }
        std::string relative;
        int nth = 0;
        for (const auto& [key, value] : entry.items())
        {
            // The type tests are part of the conditions, so a "path" that is not text or an
            // "index" of -1 ends in the last branch and fails.
            if (key == "path" && value.is_string())
            {
                relative = value.get<std::string>();
            }
            else if (key == "index" && value.is_number_unsigned())
            {
                nth = value.get<int>();
            }
            else if (key != "class" && key != "fields")
            {
                Fail(where, "", "overrides", "unknown key \"" + key + "\" in an override");
            }
        }
        const std::string className = entry["class"].get<std::string>();
        const std::string target = JoinPath(rootPath, relative);
        const auto it = _paths.find(target);
        // A negative entry marks a path shared by several objects; picking one of them would be
        // arbitrary, so it is an error.
        if (it == _paths.end() || it->second < 0)
        {
            Fail(Display(target), className, "",
                 it == _paths.end() ? "the override names no object" : "more than one object has this path");
        }
        int found = -1;
        for (const ComponentEntry& component : _entries[static_cast<std::size_t>(it->second)])
        {
            // nth goes down only on a class match, since && stops before it otherwise. For Light,
            // Sound, Light and index 1, the first Light lowers nth to 0, Sound leaves it, and the
            // second Light is chosen.
            if (component.Class->Name() == className && nth-- == 0)
            {
                found = component.Index;
                break;
            }
        }
        if (found < 0)
        {
            Fail(Display(target), className, "", "the override names a component the object does not have");
        }
        // Queued after the component's own fields, so for a field given in both places the
        // override is read last and wins.
        _pending.push_back(PendingFields{found, &entry["fields"], Display(target)});
    }
}

// Reads the queued blocks in the order they were added. It must run after the complete tree walk,
// because references are resolved through _paths and _entries.
void PrefabCompiler::ReadPendingFields()
{
    for (const PendingFields& pending : _pending)
    {
        DataPrefab::ComponentSpec& spec = _components[static_cast<std::size_t>(pending.Component)];
        const std::string& className = spec.Class->Name();
        if (!pending.Fields->is_object())
        {
            Fail(pending.ObjectPath, className, "", "\"fields\" must be an object of field values");
        }
        for (const auto& [key, value] : pending.Fields->items())
        {
            const ComponentField* field = spec.Class->FindField(key);
            if (field == nullptr)
            {
                Fail(pending.ObjectPath, className, key, "unknown field");
            }
            std::shared_ptr<const FieldValue> read;
            try
            {
                // The compiler passes itself as the read context, through which a value can look
                // up objects, components and addresses.
                read = field->Read(value, *this);
            }
            catch (const FieldValueError& error)
            {
                Fail(pending.ObjectPath, className, key, error.what());
            }
            // Keeps one value per field: a later block replaces an earlier one, or the value
            // copied from a nested prefab, in place. Fields are compared by address.
            auto same = std::find_if(spec.Values.begin(), spec.Values.end(),
                                     [field](const auto& entry) { return entry.first == field; });
            if (same != spec.Values.end())
            {
                same->second = std::move(read);
            }
            else
            {
                spec.Values.emplace_back(field, std::move(read));
            }
        }
    }
    // Values are written in the order the class declares its fields (anchors before sizes, for instance),
    // whatever order the description gives them in.
    for (DataPrefab::ComponentSpec& spec : _components)
    {
        const auto& declared = spec.Class->Fields();
        // The rank is the position in the class's field list. With fields a, b, c declared, the
        // values c, a have ranks 2 and 0 and end as a, c; a field not in the list would sort last.
        const auto rank = [&declared](const ComponentField* field)
        { return std::find(declared.begin(), declared.end(), field) - declared.begin(); };
        std::stable_sort(spec.Values.begin(), spec.Values.end(),
                         [&rank](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
    }
}

// Looks up a path relative to the root, where "" is the root itself. It throws FieldValueError
// without a location; the code that called the reader catches it and adds object, component and
// field.
int PrefabCompiler::ObjectIndex(std::string_view path) const
{
    const auto it = _paths.find(path);
    if (it == _paths.end())
    {
        throw FieldValueError("no object \"" + std::string(path) + "\" in this prefab");
    }
    if (it->second < 0)
    {
        throw FieldValueError("more than one object has the path \"" + std::string(path) + "\"");
    }
    return it->second;
}

// objectIndex must be a valid index, such as one from ObjectIndex; it is not tested. The span
// views _entries directly and is valid only until more objects or components are added.
std::span<const PrefabReadContext::ComponentEntry> PrefabCompiler::ComponentsOf(int objectIndex) const
{
    return _entries[static_cast<std::size_t>(objectIndex)];
}

// For a prefab address, _prefabExists is asked first and AddressExists remains as a second chance;
// other kinds use AddressExists alone. When neither callback confirms the address, including when
// both are empty, it throws.
void PrefabCompiler::RequireAddress(AssetKind kind, std::string_view address) const
{
    if (kind == AssetKind::Prefab && _prefabExists && _prefabExists(address))
    {
        return;
    }
    if (_options.AddressExists && _options.AddressExists(kind, address))
    {
        return;
    }
    throw FieldValueError("no " + std::string(AssetKindName(kind)) + " at address \"" + std::string(address) +
                          "\"");
}

// Const because field readers see the compiler as a const context, which is why _assets is
// mutable. Repeats are not filtered, so an address taken by two fields is listed twice.
void PrefabCompiler::TakeAsset(AssetKind kind, std::string_view address) const
{
    _assets.push_back(AssetDependency{kind, std::string(address)});
}

} // namespace Vantrel::Platform
