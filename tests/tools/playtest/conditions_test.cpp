#include "playtest/conditions.h"

#include <iterator>
#include <sstream>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "playtest/interpreter.h"
#include "tools/playtest/starting.h"

namespace vorn::playtest {
namespace {

class Aiming : public OnMedium {
protected:
    bool Holds(const std::string& text) {
        std::istringstream stream{text};
        const std::vector<std::string> words{std::istream_iterator<std::string>{stream}, {}};
        Words reader{words};
        return ReadCondition(game, reader)();
    }
};

TEST_F(Aiming, AShotReachesOnlyABodyInTheOpenNeitherTooNearNorTooFar) {
    Start();
    // Marta begins the day at her kitchen range, in the middle of her chores; he is put about her wherever she stands.
    SceneObject& marta = game.Object("Marta");
    const auto around = [&](Vec3 offset) { return marta.GetTransform().Position() + offset; };
    struct Case {
        Vec3 offset;
        std::string condition;
        bool holds;
    };
    const std::vector<Case> cases{
        // 3 m off across the kitchen's floor.
        {{3, 0, 0}, "aim Marta 14", true},
        {{3, 0, 0}, "aim Marta 2", false},
        // A step from her, where the gun would touch her.
        {{0.8f, 0, 0}, "aim Marta 14", false},
        // In the hall, with the kitchen's wall between.
        {{8.5f, 0, 0}, "aim Marta 14", false},
    };
    for (const Case& each : cases) {
        PutPlayerAt(around(each.offset));
        EXPECT_EQ(Holds(each.condition), each.holds) << each.condition << " from " << each.offset.x;
    }
    // Put anyhow beside her, looking away, he turns to face the middle of her body.
    PutPlayerAt(around({3, 0, 0.5f}));
    ASSERT_TRUE(Holds("aim Marta 14"));
    Interpreter{game, {}}.Run(ReadScript(folder.Write("aim.play", "aim Marta")));
    const std::optional<RayHit> ahead = game.GetWorld().Get<Physics>().CastRay(
        {game.Eyes().Position(), game.Eyes().Forward()}, 10, LayerMask::All(), Triggers::Ignore);
    ASSERT_TRUE(ahead);
    EXPECT_TRUE(&ahead->collider->GetObject() == &marta || ahead->collider->GetObject().Parent() == &marta);
    // Felled, she is nobody to shoot at until she is up again.
    (void)marta.Require<IElectrocutable>().Electrocute();
    game.Wait(0.5);
    EXPECT_FALSE(Holds("aim Marta 14"));
    EXPECT_THROW(Holds("aim Nobody 14"), Failure);
}

}  // namespace
}  // namespace vorn::playtest
