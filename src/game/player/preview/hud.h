#pragma once

#include "engine/tween/ease.h"
#include "game/core/views/view.h"
#include "game/player/interfaces/preview.h"

namespace vorn {

class Tweens;

/// The icon of one marker. It grows and shrinks instead of fading, since its opacity tells the distance.
class HUD final : public View, public virtual IHUD {
public:
    static void Describe(Schema<HUD>& schema);

    Ref<Image> Icon() const override { return icon; }
    void SetIcon(const Ref<Image>& value) override { icon = value; }
    Ref<Label> TextLabel() const override { return textLabel; }
    void SetTextLabel(const Ref<Label>& value) override { textLabel = value; }
    Ref<vorn::Transform> Transform() const override { return GetTransform(); }
    void SetOpacity(float opacityValue) override;

private:
    Tween ShowTween(float duration) override;
    Tween HideTween(float duration) override;

    Ref<Image> icon;
    Ref<Label> textLabel;
    Ease appearEase = Ease::Linear;
    Ease disappearEase = Ease::Linear;
    float appearDuration = 0;
    float disappearDuration = 0;
    Ref<Tweens> tweens;
};

}  // namespace vorn
