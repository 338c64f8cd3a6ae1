/*
 * Moves, pushes, shakes and breaks objects when they are used, dropped or struck. The instant
 * reactions do their work in `React` and are over at once, while the moving and shaking ones
 * return a task that lasts with the motion. Bodies are taken out of their kinematic state before a
 * force is applied, because a kinematic body does not answer to forces. The two breaking classes
 * each keep a flag that lets them run a single time.
 */
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/object_motion.h"
#include "game/player/interfaces/camera.h"
#include "game/player/interfaces/player.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"

namespace vorn {

namespace {

class EnablePhysicsOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<EnablePhysicsOnInteract>& schema) { schema.Field("rb", &EnablePhysicsOnInteract::rb); }

private:
    void React() override {
        // `rb` is optional in the schema; `OrOwn` falls back to the body on this object, and
        // without either nothing happens.
        if (OrOwn(*this, rb)) rb->SetKinematic(false);
    }

    Ref<RigidBody> rb;
};

class MoveObjectOnInteract final : public OnInteract, public ObjectMotion {
public:
    using ObjectMotion::Describe;

    // The motion's task is returned, so the interaction lasts as long as the move. The token is
    // not used.
    Task<> DoOnInteract(CancellationToken) override { return MoveObject(*this); }
};

/// Lets a body loose and pushes it, by default the way the player looks.
class AddForceOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<AddForceOnInteract>& schema) {
        schema.Field("rb", &AddForceOnInteract::rb)
            .Field("forceMultiplier", &AddForceOnInteract::forceMultiplier)
            .Field("customForce", &AddForceOnInteract::customForce)
            .Field("customTorqueForce", &AddForceOnInteract::customTorqueForce)
            .Field("useCustomForce", &AddForceOnInteract::useCustomForce)
            .Field("ignoreCollisionOfCharacters", &AddForceOnInteract::ignoreCollisionOfCharacters)
            .Field("forceMode", &AddForceOnInteract::forceMode)
            .Field("relativeForce", &AddForceOnInteract::relativeForce)
            .Field("relativeTorque", &AddForceOnInteract::relativeTorque)
            .Inject(&AddForceOnInteract::player);
    }

private:
    void React() override {
        if (!OrOwn(*this, rb)) return;
        // Has to come before the pushes below, which would not move a kinematic body.
        rb->SetKinematic(false);
        // `useCustomForce` governs the push only. The torque always comes from
        // `customTorqueForce`, also when the push follows the camera.
        const Vec3 direction = useCustomForce ? customForce : player->PlayerCamera()->Transform()->Forward();
        rb->AddForce(Scaled(direction, relativeForce), forceMode);
        rb->AddTorque(Scaled(customTorqueForce, relativeTorque), forceMode);
        if (ignoreCollisionOfCharacters) LetCharactersPass();
    }

    Vec3 Scaled(Vec3 direction, bool relative) const {
        // Only the direction of the vector matters, as its length is normalized away. (0, 0, 10)
        // with a multiplier of 5 gives (0, 0, 5), just as (0, 0, 1) does. Push and torque share
        // the one multiplier.
        const Vec3 push = Normalized(direction) * forceMultiplier;
        // A relative push is read in the body's own axes and turned into world space, so it
        // follows the way the body is facing; otherwise it is used as world space directly.
        return relative ? rb->GetTransform().DirectionToWorld(push) : push;
    }

    void LetCharactersPass() const {
        const Layer layer = GetWorld().GetProject().LayerNamed("IgnoreCharacters");
        GetObject().SetLayer(layer);
        const auto selectable = Find<ISelectable>();
        // A selectable object names its own colliders. For others, the colliders found among the
        // object and its children are taken.
        const auto colliders = selectable ? selectable->Collider() : GetObject().FindAllInChildren<Collider>();
        // Colliders can sit on child objects with layers of their own, so setting the layer of the
        // root alone would not cover them.
        for (const Ref<Collider>& collider : colliders) collider->GetObject().SetLayer(layer);
    }

    Ref<RigidBody> rb;
    float forceMultiplier = 1;
    Vec3 customForce;
    Vec3 customTorqueForce;
    bool useCustomForce = false;
    bool ignoreCollisionOfCharacters = false;
    ForceMode forceMode = ForceMode::Impulse;
    bool relativeForce = false;
    bool relativeTorque = false;
    Ref<IPlayer> player;
};

class DoShakeRotationOnInteract final : public OnInteract {
public:
    static void Describe(Schema<DoShakeRotationOnInteract>& schema) {
        schema.Required("transformToShake", &DoShakeRotationOnInteract::transformToShake)
            .Field("duration", &DoShakeRotationOnInteract::duration)
            .Field("strength", &DoShakeRotationOnInteract::strength)
            .Field("vibrato", &DoShakeRotationOnInteract::vibrato)
            .Field("randomness", &DoShakeRotationOnInteract::randomness)
            .Field("fadeOut", &DoShakeRotationOnInteract::fadeOut)
            .Inject(&DoShakeRotationOnInteract::tweens);
    }

    Task<> DoOnInteract(CancellationToken) override {
        // The tween is wrapped in a task, which keeps the interaction going until the shake ends.
        // The token is not passed to it.
        return DOAsync(tweens->ShakeRotation(*transformToShake, {strength, vibrato, randomness, fadeOut}, duration));
    }

private:
    Ref<Transform> transformToShake;
    float duration = 1;
    Vec3 strength{0.1f, 0, 0.1f};
    int vibrato = 3;
    float randomness = 10;
    bool fadeOut = true;
    Ref<Tweens> tweens;
};

class PlayTweensOnInteract final : public InstantOnInteract {
    // `React` uses the player without a null check and relies on this demand.
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<TweenPlayer>(*this, reader, fields); }
    // Starts from the beginning at each use, even when the tweens are still running from the last
    // one.
    void React() override { Find<TweenPlayer>()->Restart(); }
};

class SetRotationOnDrop final : public OnDrop {
public:
    static void Describe(Schema<SetRotationOnDrop>& schema) { schema.Field("rotation", &SetRotationOnDrop::rotation); }

    // Sets the angles and does not add to them, so dropping the object again gives the same
    // rotation.
    void DoOnDrop() override { GetTransform().SetEuler(rotation); }

private:
    Vec3 rotation;
};

/// Lets the pieces fly, once. Hiding the unbroken object is another reaction's work.
class BreakObjectOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<BreakObjectOnInteract>& schema) {
        schema.Field("piecesParent", &BreakObjectOnInteract::piecesParent)
            .Field("pieces", &BreakObjectOnInteract::pieces)
            .Field("forceToApply", &BreakObjectOnInteract::forceToApply);
    }

private:
    void React() override {
        // `std::exchange` returns the old value while setting the new one: the first use reads
        // false and goes on, later ones read true and stop.
        if (std::exchange(done, true)) return;
        // The parent goes first, so that pieces hidden beneath it are active by the time they are
        // pushed.
        if (piecesParent) piecesParent->SetActive(true);
        for (const Ref<SceneObject>& piece : pieces) {
            const auto body = piece->Find<RigidBody>();
            // A piece without a body still appears with the parent, but is not pushed.
            if (!body) continue;
            body->SetKinematic(false);
            body->AddForce(forceToApply, ForceMode::Impulse);
        }
    }

    Ref<SceneObject> piecesParent;
    std::vector<Ref<SceneObject>> pieces;
    Vec3 forceToApply;
    bool done = false;
};

/// Falls to pieces at its first hard knock.
class BreakOnCollision final : public OnCollision {
public:
    static void Describe(Schema<BreakOnCollision>& schema) {
        schema.Field("break_pieces", &BreakOnCollision::breakPieces)
            .Field("searchPiecesInChild", &BreakOnCollision::searchPiecesInChild)
            .Field("disableInteraction", &BreakOnCollision::disableInteraction)
            .Field("disableOnBreak", &BreakOnCollision::disableOnBreak)
            .Field("doExplosionForce", &BreakOnCollision::doExplosionForce)
            .Field("explosionForce", &BreakOnCollision::explosionForce);
    }

    void DoOnCollision(const Collision& collision) override {
        // The first collision delivered breaks the object, as no strength is compared here. The
        // flag is set before any work, so further contacts change nothing.
        if (std::exchange(met, true)) return;
        if (searchPiecesInChild) GatherPieces();
        // The first contact point serves as the centre of the explosion for every piece, so the
        // collision must carry at least one contact.
        for (const Ref<SceneObject>& piece : breakPieces) Loosen(*piece, collision.contacts.front().point);
        if (disableInteraction) Find<IInteractable>()->SetEnabled(false);
        // Must stay after the loop: the pieces have left the object by then, and so are not hidden
        // along with it.
        if (disableOnBreak) GetObject().SetActive(false);
    }

private:
    static constexpr float kExplosionRadius = 1;

    void OnLoaded(Reader& reader, const Node& fields) override {
        // The sibling is demanded only when it will be used. This reads a schema field, so the
        // fields must have been filled in before this call.
        if (disableInteraction) RequireSibling<IInteractable>(*this, reader, fields);
    }

    /// Every body below the object, hidden ones too.
    void GatherPieces() {
        // The search replaces a list given by content and does not add to it.
        breakPieces.clear();
        for (const Ref<RigidBody>& body : GetObject().FindAllInChildren<RigidBody>(Search::IncludeInactive)) {
            // The search also covers the object itself. Its own body is left out, or the whole
            // object would be loosened as one of its pieces.
            if (&body->GetObject() != &GetObject()) breakPieces.emplace_back(body->GetObject());
        }
    }

    void Loosen(SceneObject& piece, Vec3 impact) const {
        const auto body = piece.Find<RigidBody>();
        // A piece without a body is left entirely alone: it stays attached, and is neither shown
        // nor detached.
        if (!body) return;
        if (const auto collider = piece.Find<Collider>()) collider->SetComponentEnabled(true);
        piece.SetActive(true);
        // Detaching makes the piece independent of the broken object, which may be deactivated
        // right afterwards.
        piece.SetParent(nullptr);
        body->SetKinematic(false);
        // Comes last, when the piece is active and no longer kinematic and can therefore be
        // thrown. The explosion reaches `kExplosionRadius` around the impact, so a piece two units
        // away gets no push and just falls loose.
        if (doExplosionForce) body->AddExplosionForce(explosionForce, impact, kExplosionRadius);
    }

    std::vector<Ref<SceneObject>> breakPieces;
    bool searchPiecesInChild = false;
    bool disableInteraction = false;
    bool disableOnBreak = false;
    bool doExplosionForce = false;
    float explosionForce = 200;
    bool met = false;
};

}  // namespace

void RegisterMotionReactions(TypeRegistry& types) {
    types.Add<EnablePhysicsOnInteract, MoveObjectOnInteract, AddForceOnInteract, DoShakeRotationOnInteract,
              PlayTweensOnInteract, SetRotationOnDrop, BreakObjectOnInteract, BreakOnCollision>();
}

}  // namespace vorn
