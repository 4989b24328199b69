#pragma once

// Edits of a level's document that make the layouts other writers and older files use: members dropped,
// reordered or added, lists and their item arrays changed.

#include "platform/serial/NrbfDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor::Testing
{

using Platform::Serial::ArrayObject;
using Platform::Serial::ClassDefinition;
using Platform::Serial::ClassObject;
using Platform::Serial::NrbfDocument;
using Platform::Serial::NrbfValue;
using Platform::Serial::ObjectId;

inline ClassObject& RootOf(NrbfDocument& doc)
{
    return std::get<ClassObject>(doc.Find(doc.RootId())->Value);
}

// Gives an object a copy of its layout changed by `edit`, which also gets the values to change alongside.
template <class Edit> inline void EditLayout(ClassObject& object, Edit edit)
{
    auto def = std::make_shared<ClassDefinition>(*object.Class);
    edit(*def, object.Values);
    object.Class = def;
}

inline void RemoveMember(ClassObject& object, const std::string& name)
{
    EditLayout(object,
               [&](ClassDefinition& def, std::vector<NrbfValue>& values)
               {
                   const int index = def.MemberIndex(name);
                   ASSERT_GE(index, 0) << name;
                   def.Members.erase(def.Members.begin() + index);
                   values.erase(values.begin() + index);
               });
}

// Finds the item array of the root's list member.
inline ArrayObject& ItemsOf(NrbfDocument& doc, const std::string& member)
{
    const ClassObject& root = RootOf(doc);
    const ObjectId list = root.Member(member)->AsReference();
    const ObjectId items = doc.FindClass(list)->Member("_items")->AsReference();
    return std::get<ArrayObject>(doc.Find(items)->Value);
}

inline ClassObject& ListOf(NrbfDocument& doc, const std::string& member)
{
    return std::get<ClassObject>(doc.Find(RootOf(doc).Member(member)->AsReference())->Value);
}

} // namespace Vantrel::Engine::UserLevelEditor::Testing
