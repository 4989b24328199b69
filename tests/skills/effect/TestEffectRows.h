#pragma once

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"

#include <memory>

namespace Vantrel::Engine::Testing
{

// The effect tests' rows, added to the content set's effects: Row (no parent, offset (1, 0, 0), scale 2,
// moving (1, 0, 0) at 4, living 1 s, friends not ignored) and AttachedRow, the same under the runner's
// "Model".
class TestEffectRows final
{
public:
    static constexpr int Row = 9001;
    static constexpr int AttachedRow = 9002;

    TestEffectRows() = delete;

    static void Add()
    {
        Data::AnimationDataAsset animations = *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
        auto row = std::make_shared<Data::EffectData>();
        row->ID = Row;
        row->EffectPath = "Effect/Test";
        row->LifeTime = 1.0f;
        row->Position = Platform::Vector3(1.0f, 0.0f, 0.0f);
        row->Scale = Platform::Vector3(2.0f, 2.0f, 2.0f);
        row->MoveDirection = Platform::Vector3(1.0f, 0.0f, 0.0f);
        row->MoveSpeed = 4.0f;
        row->Size = Platform::Vector3(1.0f, 1.0f, 1.0f);
        auto attached = std::make_shared<Data::EffectData>(*row);
        attached->ID = AttachedRow;
        attached->ParentName = "Model";
        animations.EffectData.Set(Row, row);
        animations.EffectData.Set(AttachedRow, attached);
        Data::DataManager::Instance().ConvertToData(animations);
    }
};

} // namespace Vantrel::Engine::Testing
