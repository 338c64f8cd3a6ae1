/*
 * Shows the lives lost in a run as a row of alarms. Each time the widget is enabled it compares
 * the current lives with the full number, lights alarms from the front and gives all lit ones the
 * look configured for that loss. A life lost while it stays enabled appears only at the next
 * enabling.
 */
#include "engine/ui/image.h"
#include "game/core/interfaces/settings.h"
#include "game/ui/screen_families.h"

namespace vorn {
namespace {

struct AlarmData {
    static void Describe(Schema<AlarmData>& schema) {
        schema.Required("shineImg", &AlarmData::shineImg).Required("alarmImg", &AlarmData::alarmImg);
    }

    Ref<Image> shineImg;
    Ref<Image> alarmImg;
};

struct AlarmConfig {
    static void Describe(Schema<AlarmConfig>& schema) {
        schema.Required("shineColor", &AlarmConfig::shineColor).Required("alarm", &AlarmConfig::alarm);
    }

    Color shineColor;
    TextureRef alarm;
};

/// Lights one alarm, and one more for each lost life, whenever it is shown during a run.
class LifeWidget final : public Component {
public:
    static void Describe(Schema<LifeWidget>& schema) {
        schema.Required("alarms", &LifeWidget::alarms)
            .Required("configs", &LifeWidget::configs)
            .Inject(&LifeWidget::settings);
    }

private:
    void OnEnabled() override {
        if (!settings->IsPlaying()) return;
        Log().Info("Current Lifes = {}", settings->CurrentGameLifes());
        int lost = settings->GameLifes() - settings->CurrentGameLifes();
        // The last config stands in for greater losses. With no configs at all, lost becomes -1,
        // so no slot is lit and configs is never indexed.
        if (lost >= std::ssize(configs)) {
            Log().Warning("The alarms cannot show {} lost lives", lost);
            lost = static_cast<int>(configs.size()) - 1;
        }
        for (int slot = 0; const auto& [shineImg, alarmImg] : alarms) {
            // With 3 lives and 2 left, lost is 1, so slots 0 and 1 are lit, both with configs[1].
            const bool lit = slot++ <= lost;
            shineImg->GetObject().SetActive(lit);
            alarmImg->GetObject().SetActive(lit);
            if (!lit) continue;
            alarmImg->SetSprite(configs[lost].alarm);
            shineImg->SetColor(configs[lost].shineColor);
        }
    }

    std::vector<AlarmData> alarms;
    /// By the number of lives lost.
    std::vector<AlarmConfig> configs;
    Ref<ISettings> settings;
};

}  // namespace

void RegisterLifeWidget(TypeRegistry& types) { types.Add<LifeWidget>(); }

}  // namespace vorn
