#pragma once

#include "hero/ui/IHpBarUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Image.h"

namespace Vantrel::Engine
{

// The hit-point bar of the overhead display until the match screens bring theirs: a filled image whose
// amount is current / max, coloured for the own runner or another one, and hidden while not active.
class HpBarUI final : public Platform::Cloneable<HpBarUI>, public IHpBarUI
{
public:
    void Init(bool isMyHero) override;
    void RefreshUI(float currentHp, float maxHp, bool isActive) override;

    bool IsMine() const { return _isMine; }
    float FillAmount() const;
    bool Visible() const;

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::Image> _fill;
    VANTREL_FIELD_NAMED(HpBarUI, _fill, "fill");
    Platform::Color _ownColor{0.2f, 0.9f, 0.2f, 1.0f};
    VANTREL_FIELD_NAMED(HpBarUI, _ownColor, "ownColor");
    Platform::Color _otherColor{0.95f, 0.2f, 0.2f, 1.0f};
    VANTREL_FIELD_NAMED(HpBarUI, _otherColor, "otherColor");
    bool _isMine = false;
};

} // namespace Vantrel::Engine
