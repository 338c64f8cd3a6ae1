#pragma once

#include <map>

#include "engine/async/event.h"
#include "engine/navigation/nav_path.h"
#include "eyes_watch.h"
#include "lookout.h"

namespace vorn {
class IEnemySeeTarget;
}

namespace vorn::playtest {

/// What an enemy can see, and where it is going: enough to tell where it will be, and what it will look at, over
/// the next few seconds.
struct Gaze {
    Sighting enemy;
    /// The way its eyes look.
    Vec3 facing = kForward;
    float range = 15;
    /// Off the facing, in degrees.
    float fieldAngle = 90;
    /// Asleep, it sees nothing.
    bool looking = true;
    /// From where it stands to where it is going; only where it stands while it stands still.
    std::vector<Vec3> way;
    float pace = 0;
    /// How long it has stood where it stands, as far as it has been watched: one that has only just stopped turns to
    /// look about before it goes on.
    float stood = std::numeric_limits<float>::infinity();
};

/// A way that he means to walk, and how fast, or the spot where he stands.
struct Course {
    std::vector<Vec3> way;
    float pace = 0;
    /// Once at the end, he stands there.
    float Length() const;
    Vec3 At(float seconds) const;
};

/// Looks ahead for the player: where the enemies will be, and whether one of them would see him, or run into him, on
/// the way that he means to take.
class Foresight {
public:
    Foresight(GameProbe& game, Lookout& lookout) : game(game), lookout(lookout) {}

    /// The enemies that are about and may see him. Those that chase him are the lookout's.
    std::vector<Gaze> Gazes();
    /// The enemies that lie down for a while and will get up again where they lie, each as it will look about it then.
    std::vector<Gaze> Risers();
    /// Where it will stand after so many seconds on its way, and which way it will look.
    static std::pair<Vec3, Vec3> Ahead(const Gaze& enemy, float seconds);
    /// Whether its eyes, from its feet there and looking that way, would meet a man who stands at `player`.
    bool WouldSee(const Gaze& enemy, Vec3 feet, Vec3 facing, Vec3 player);
    /// The first enemy that would see him on the course, or come near him, within so many seconds.
    const Gaze* Spotter(std::span<const Gaze> enemies, const Course& course, float horizon);
    /// How many steps of the course an enemy would see him on, a near one counting for more; 0 for a safe course.
    float Exposure(std::span<const Gaze> enemies, const Course& course, float horizon);

    /// How near the course takes him to an enemy on his storey, within so many seconds.
    float Nearest(std::span<const Gaze> enemies, const Course& course, float horizon);
    /// How long the course keeps him in the open: the time until he comes to a spot on it that no enemy could see then,
    /// whichever way it looked; at least `least` seconds, and at most `most`.
    float UntilCover(std::span<const Gaze> enemies, const Course& course, float least, float most);

    /// How many enemies would pass near the spot, or see it, further on their ways.
    float OnTheirWay(std::span<const Gaze> enemies, Vec3 spot);
    /// How far ahead he must look, standing at the spot, to see the enemies that come to the end of their ways within
    /// sight of it and look about them there: at most `most`, and 0 where none does by then.
    float UntilLookedFor(std::span<const Gaze> enemies, Vec3 spot, float most);

    /// The steps in which a course is looked through.
    static constexpr float kStepSeconds = 0.25f;
    /// Where the enemies look for him on a man who stands, until the player says.
    static constexpr float kStandingSightHeight = 1.35f;
    /// Nearer than this, an enemy's way is his.
    static constexpr float kNear = 2.5f;

private:
    bool Meets(const Gaze& enemy, Vec3 player, float seconds);
    /// Reads the range and the field of its sight, and whether it has him now, into the gaze.
    static void ReadSight(const Ref<IEnemySeeTarget>& sight, Gaze& gaze);
    /// Whether the enemy's eyes are open, once they have been watched long enough to say.
    std::optional<bool> EyesOpen(const std::string& name, const Ref<IEnemySeeTarget>& sight);

    GameProbe& game;
    Lookout& lookout;
    NavPath scratch;
    std::map<std::string, EyesWatch> eyes;
    /// When each enemy was last seen on its feet on its way somewhere.
    std::map<std::string, double> lastWalked;
    /// Above his feet, of the point on him that the enemies look for.
    float sightHeight = kStandingSightHeight;
};

}  // namespace vorn::playtest
