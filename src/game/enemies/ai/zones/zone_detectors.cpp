/*
 * Keeps the list of zones that an object overlaps, fed by physics events, and raises `OnEnterZone`
 * for others to act on. A zone that is left becomes the previous one, which stands in as the
 * current zone while the object overlaps none. A new location clears the previous zone, and the
 * end of the game clears the current ones. `AIZoneLimits` just holds data, which the detector
 * beside it hands out.
 */
#include "engine/physics/contacts.h"
#include "game/core/interfaces/run.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/zones/zone_trigger.h"
#include "game/reactions/interfaces/scripting.h"
#include "game/services/interfaces/audio_zones.h"

namespace vorn {
namespace {

/// Follows which zones its object overlaps. On the player it also relays hint zones and ambient sound zones.
class ZoneDetector : public Component, public virtual IZoneDetector, public virtual ITriggerListener {
public:
    static void Describe(Schema<ZoneDetector>& schema) {
        schema.Field("defaultZone", &ZoneDetector::defaultZone).Inject(&ZoneDetector::gameRestarter);
    }

    Ref<ZoneTrigger> PreviousZone() const override { return previousZone; }
    Ref<IAIZoneLimits> ZoneLimits() const override { return Find<IAIZoneLimits>(); }

    /// Among overlapping zones, every read draws anew.
    Ref<ZoneTrigger> CurrentZone() const override {
        // With zones A and B overlapping, two reads in a row may differ, so a caller should keep
        // the answer in a local. The result is empty when there is no previous zone either.
        return currentZones.empty() ? previousZone : PickAtRandom(currentZones, GetRandom());
    }

    // An empty ref asks for the default zone. If that is empty too, the list ends up empty and the
    // previous zone stays. No enter event is raised.
    void ForceZone(const Ref<ZoneTrigger>& zone) override {
        currentZones.clear();
        if (const Ref<ZoneTrigger> forced = zone ? zone : defaultZone) {
            previousZone = forced;
            currentZones.push_back(forced);
        }
    }

    void OnOverlapBegan(Collider& other) override {
        if (!other.Find<IZoneTrigger>()) return;
        if (const auto zone = other.Find<ZoneTrigger>()) {
            // `ForceZone` may have listed the zone before physics reports it, and a second entry
            // would double its chance in `CurrentZone`. The event is raised all the same.
            if (std::ranges::count(currentZones, zone) == 0) currentZones.push_back(zone);
            OnEnterZone.Raise(zone, {});
        }
        if (!IsOnPlayer()) return;
        if (const auto hint = other.Find<IHintTrigger>()) hint->OnEnterZone();
        if (const auto audioZone = other.Find<IAudioZone>()) OnEnterAudioZone.Raise(audioZone, {});
    }

    void OnOverlapEnded(Collider& other) override {
        if (!other.Find<IZoneTrigger>()) return;
        const Ref<ZoneTrigger> zone = other.Find<ZoneTrigger>();
        // Only a zone still on the list becomes the previous one, so a late exit from a zone that
        // `ForceZone` dropped does not replace the forced one.
        if (std::erase(currentZones, zone) > 0) previousZone = zone;
        if (const auto hint = other.Find<IHintTrigger>(); hint && IsOnPlayer()) hint->OnExitZone();
    }

protected:
    /// For a kind of detector that acts on each zone entered.
    virtual void OnZoneEntered(Ref<ILocationTrigger>, CancellationToken) {}

private:
    void OnCreated() override {
        if (const auto locationChanger = Find<ILocationChanger>()) {
            // Otherwise `CurrentZone` could answer with a zone of the location just left.
            locationChanger->OnStartInNewLocation.Add(this, &ZoneDetector::ForgetPreviousZone);
        }
        OnEnterZone.Add(this, &ZoneDetector::OnZoneEntered);
    }
    void OnStart() override { gameRestarter->OnEndGame.Add(this, &ZoneDetector::ForgetCurrentZones); }

    bool IsOnPlayer() const { return GetObject().HasTag("Player"); }
    void ForgetPreviousZone() { previousZone = nullptr; }
    void ForgetCurrentZones() { currentZones.clear(); }

    Ref<ZoneTrigger> defaultZone;
    Ref<IGameRestarter> gameRestarter;
    Ref<ZoneTrigger> previousZone;
    /// In the order in which they were entered.
    std::vector<Ref<ZoneTrigger>> currentZones;
};

class EnemyZoneDetector final : public ZoneDetector, public IEnemyZoneDetector {};

/// The zones that the enemy may walk in; an enemy without this component may walk in any.
class AIZoneLimits final : public Component, public IAIZoneLimits {
public:
    static void Describe(Schema<AIZoneLimits>& schema) { schema.Field("walkableZones", &AIZoneLimits::walkableZones); }

    const std::vector<Ref<ZoneTrigger>>& WalkableZones() const override { return walkableZones; }

private:
    std::vector<Ref<ZoneTrigger>> walkableZones;
};

}  // namespace

void RegisterZoneDetectors(TypeRegistry& types) { types.Add<ZoneDetector, EnemyZoneDetector, AIZoneLimits>(); }

}  // namespace vorn
