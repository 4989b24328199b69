#pragma once

#include "framework/tools/GenericDictionary.h"

#include <memory>
#include <vector>

namespace Vantrel::Engine::Data
{

// Records are shared, read-only objects: the data assets own them and the store holds further references.
template <typename T> using RecordPtr = std::shared_ptr<const T>;

// Table shapes of the data assets.
template <typename T> using RecordList = std::vector<RecordPtr<T>>;
template <typename TKey, typename T> using RecordMap = Tools::GenericDictionary<TKey, RecordPtr<T>>;
template <typename TOuterKey, typename TInnerKey, typename T>
using NestedRecordMap = Tools::GenericDictionary<TOuterKey, std::shared_ptr<const RecordMap<TInnerKey, T>>>;
template <typename TKey, typename T>
using RecordListMap = Tools::GenericDictionary<TKey, std::shared_ptr<const RecordList<T>>>;

} // namespace Vantrel::Engine::Data
