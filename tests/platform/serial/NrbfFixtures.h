#pragma once

#include "NrbfBytes.h"

#include "platform/serial/NrbfDocument.h"

#include <memory>

namespace Vantrel::Platform::Serial::Testing
{

// "Demo.Shape" with a text, an enum in place, an array of points with a run of nulls, a float and an untyped
// member holding a typed primitive; the two points share one class layout and the second text use refers
// back.
inline std::vector<std::uint8_t> ShapeFixture()
{
    NrbfBytes b;
    b.Header(1, -1);
    b.Library(2, "DemoLib");
    b.U8(5).I32(1).Str("Demo.Shape").I32(5);
    b.Str("Name").Str("Kind").Str("Points").Str("Size").Str("Extra");
    b.U8s({1, 4, 4, 0, 2});
    b.Str("Demo.Kind").I32(2);
    b.Str("Demo.Point[]").I32(2);
    b.U8(11);
    b.I32(2); // library of Demo.Shape
    b.String(3, "tri");
    b.U8(5).I32(-4).Str("Demo.Kind").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(2);
    b.Ref(5);
    b.F32(1.5f);
    b.U8(8).U8(8).I32(7);
    // The point array: one dimension of four slots, class elements.
    b.U8(7).I32(5).U8(0).I32(1).I32(4).U8(4).Str("Demo.Point").I32(2);
    b.Ref(6).U8(13).U8(2).Ref(7);
    b.U8(5).I32(6).Str("Demo.Point").I32(3).Str("X").Str("Y").Str("Label").U8s({0, 0, 1}).U8(8).U8(8).I32(2);
    b.I32(1).I32(2).Ref(3);
    b.U8(1).I32(7).I32(6).I32(-1).I32(4).Null();
    b.End();
    return b.Bytes();
}

// The same graph built as a producer would, with ids of its own.
inline NrbfDocument ShapeDocument()
{
    NrbfDocument doc;
    doc.AddLibrary(100, "DemoLib");
    auto kind = std::make_shared<ClassDefinition>();
    kind->Name = "Demo.Kind";
    kind->Members = {MemberInfo::OfPrimitive("value__", PrimitiveType::Int32)};
    kind->LibraryId = 100;
    kind->IsValueType = true;
    auto point = std::make_shared<ClassDefinition>();
    point->Name = "Demo.Point";
    point->Members = {MemberInfo::OfPrimitive("X", PrimitiveType::Int32),
                      MemberInfo::OfPrimitive("Y", PrimitiveType::Int32), MemberInfo::OfString("Label")};
    point->LibraryId = 100;
    auto shape = std::make_shared<ClassDefinition>();
    shape->Name = "Demo.Shape";
    shape->Members = {MemberInfo::OfString("Name"), MemberInfo::OfClass("Kind", "Demo.Kind", 100),
                      MemberInfo::OfClass("Points", "Demo.Point[]", 100),
                      MemberInfo::OfPrimitive("Size", PrimitiveType::Single),
                      MemberInfo{"Extra", BinaryType::Object, PrimitiveType::None, {}, 0}};
    shape->LibraryId = 100;

    const ObjectId name = doc.Add(StringObject{"tri"});
    const ObjectId kindValue = doc.Add(ClassObject{kind, {NrbfValue::Primitive(PrimitiveValue::Int32(2))}});
    const ObjectId p1 =
        doc.Add(ClassObject{point,
                            {NrbfValue::Primitive(PrimitiveValue::Int32(1)),
                             NrbfValue::Primitive(PrimitiveValue::Int32(2)), NrbfValue::Reference(name)}});
    const ObjectId p2 =
        doc.Add(ClassObject{point,
                            {NrbfValue::Primitive(PrimitiveValue::Int32(-1)),
                             NrbfValue::Primitive(PrimitiveValue::Int32(4)), NrbfValue::Null()}});
    const ObjectId points = doc.Add(ArrayObject::OfClass(
        "Demo.Point", 100,
        {NrbfValue::Reference(p1), NrbfValue::Null(), NrbfValue::Null(), NrbfValue::Reference(p2)}));
    const ObjectId root =
        doc.Add(ClassObject{shape,
                            {NrbfValue::Reference(name), NrbfValue::Reference(kindValue),
                             NrbfValue::Reference(points), NrbfValue::Primitive(PrimitiveValue::Single(1.5f)),
                             NrbfValue::Primitive(PrimitiveValue::Int32(7))}});
    doc.SetRootId(root);
    return doc;
}

// A class holding a generic list (a system class) whose item array has spare capacity.
inline std::vector<std::uint8_t> BagFixture()
{
    const std::string list = "System.Collections.Generic.List`1[[Demo.Point, DemoLib]]";
    NrbfBytes b;
    b.Header(1, -1);
    b.Library(2, "DemoLib");
    b.U8(5).I32(1).Str("Demo.Bag").I32(1).Str("Items").U8(3).Str(list).I32(2);
    b.Ref(3);
    b.U8(4).I32(3).Str(list).I32(3).Str("_items").Str("_size").Str("_version").U8s({4, 0, 0});
    b.Str("Demo.Point[]").I32(2).U8(8).U8(8);
    b.Ref(4).I32(1).I32(1);
    b.U8(7).I32(4).U8(0).I32(1).I32(4).U8(4).Str("Demo.Point").I32(2);
    b.Ref(5).U8(13).U8(3);
    b.U8(5).I32(5).Str("Demo.Point").I32(3).Str("X").Str("Y").Str("Label").U8s({0, 0, 1}).U8(8).U8(8).I32(2);
    b.I32(9).I32(8).String(6, "p");
    b.End();
    return b.Bytes();
}

} // namespace Vantrel::Platform::Serial::Testing
