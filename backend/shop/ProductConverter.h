#pragma once

#include "backend/shop/IShopService.h"
#include "definition/common.pb.h"

#include <google/protobuf/repeated_ptr_field.h>
#include <google/protobuf/timestamp.pb.h>

#include <chrono>
#include <string>

namespace Vantrel::Engine
{

// Turns the backend's catalogue into the shop's product records.
class ProductConverter
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    ProductConverter() = delete;

    // One record per product, filed under its id, in list order. Enumeration texts are read by exact name
    // (case included); a text that names no value reads as the enumeration's first. An absent expiration is
    // the latest time there is (never). Throws DuplicateKeyException for an id listed twice and
    // ProductConversionError for a product without start, end or restock time; nothing is returned then.
    static IShopService::Catalog
    ConvertProtobufProducts(const google::protobuf::RepeatedPtrField<commons::Product>& products);

    // The instant of a protocol timestamp; times beyond the clock's range are held at its ends.
    static TimePoint ToTimePoint(const google::protobuf::Timestamp& timestamp);
    // The general date-and-time text ("MM/dd/yyyy HH:mm:ss", UTC) the shop shows a time in.
    static std::string GeneralDateText(TimePoint time);
};

} // namespace Vantrel::Engine
