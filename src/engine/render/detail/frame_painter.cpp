/*
 * Paints a whole frame: the cameras' views of the world and then the flat overlay, or a movie in
 * place of both. For a view it finds the surfaces in sight, gathers the lamps and has the store
 * hold those surfaces, then draws solids in batches, the sky, and last whatever is see-through.
 * These steps share the view, the visible list, the occlusion, the lamps and the effect canvas,
 * which earlier steps fill and later ones read, so their order matters. Draw calls are saved by
 * joining surfaces of equal state and similar lamps.
 */
#include "engine/render/detail/frame_painter.h"

#include <bit>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/detail/boxes.h"
#include "engine/render/effect.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace vorn::detail {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
/// A face whose diagonal is less than this share of its distance hides too little to be worth drawing as an occluder.
constexpr float kMinOccluderSpan = 0.07f;
/// Surfaces that share a draw call pay for each other's lamps. Beyond this distance they cover few enough pixels for
/// that to be cheaper than more calls, up to so many lamps.
constexpr float kSharingDistance = 7;
constexpr int kSharedLamps = 6;
constexpr float kHaloOpacity = 0.55f;
/// A halo floats this far in front of its light, to clear the lamp's own glass.
constexpr float kHaloLead = 0.15f;
/// At its given distance fog leaves 2^-(2.2^2), or 3 %, of a surface.
constexpr float kFogDepth = 2.2f;
constexpr double kCloudDriftPerSecond = 0.002;

/// Tiling noise: clouds in red, the moon's mottling in green.
Texture MakeCloudNoise() {
    constexpr int kSide = 128;
    Texture texture{kSide, kSide};
    texture.SetUsesMipmaps(false);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The noise repeats after as many cells as fit the side of the picture, so opposite
            // edges meet without a seam at every octave.
            const auto octave = [&](float cells) { return glm::perlin(Vec2{x, y} * (cells / kSide), Vec2{cells}); };
            const float clouds = 0.45f * octave(4) + 0.25f * octave(8) + 0.13f * octave(16) + 0.07f * octave(32);
            texture.SetPixel(x, y, {0.5f + clouds, 0.5f + 0.8f * octave(48), 0, 1});
        }
    }
    return texture;
}

DrawState StateOf(const PlacedSurface& surface) {
    const Material& material = *surface.material;
    const Texture* texture = material.GetTexture().Get();
    return {texture, material.GetBlend(), texture != nullptr && !material.Fits()};
}

bool IsSolid(Blend blend) { return blend == Blend::Opaque || blend == Blend::Cutout; }

// Adds the surface's triangles to a list shared with others, shifting each index by where the
// surface's vertices begin in the store: 0, 1, 2 with a first vertex of 100 become 100, 101, 102,
// or 102, 101, 100 when mirrored.
void AppendIndices(std::vector<std::uint32_t>& indices, const PlacedSurface& surface) {
    const std::vector<std::uint32_t>& own = surface.source->indices;
    const std::size_t start = indices.size();
    indices.resize(start + own.size());
    const auto added = indices.begin() + static_cast<std::ptrdiff_t>(start);
    std::ranges::transform(own, added,
                           [base = surface.storage.firstVertex](std::uint32_t index) { return base + index; });
    // Backwards, every triangle has the other winding.
    if (surface.mirrored) std::reverse(added, indices.end());
}

/// Shaders take lamps in pairs.
int Cost(LampMask mask) { return (std::popcount(mask) + 1) / 2 * 2; }

// `a` is the mask of the batch and `b` that of the newcomer. Nearby, one must contain the other. A
// batch of three lamps (cost 4) takes a surface with one of them (cost 2), but a batch of five
// (cost 6) does not, as that surface would pay for four too many. A batch grows only if its cost
// stays the same, as from one lamp to two.
bool CanShare(LampMask a, LampMask b, bool distant) {
    if (distant) return Cost(a | b) <= std::max({Cost(a), Cost(b), kSharedLamps});
    return (a | b) == a ? Cost(a) - Cost(b) <= 2 : (a | b) == b && Cost(a) == Cost(b);
}

}  // namespace

FramePainter::FramePainter(World& world)
    : world(world), stage(world.Get<Stage>()), environment(world.Get<Environment>()), cloudNoise(MakeCloudNoise()) {}

FrameStats FramePainter::PaintFrame(Vec2 size, bool fine, const UiFrame& ui, const Texture* movie) {
    device.BeginFrame(static_cast<int>(size.x), static_cast<int>(size.y), fine);
    device.Fill(kBlack);
    if (movie == nullptr) PaintCameras(ui);
    device.EndWorld();
    if (movie == nullptr) {
        PaintOverlay(ui.Overlay(), size);
    } else {
        PaintMovie(*movie, size);
    }
    return {device.DrawCalls(), device.Triangles()};
}

void FramePainter::WarmUp(Vec2 size, bool fine) {
    // One triangle without area: the driver compiles for it, and nothing shows.
    constexpr std::array<std::uint32_t, 3> kIndices{0, 0, 0};
    // The two sets differ in the box of their first lamp alone, so draws are made both with lamps
    // that agree on their box and with lamps that do not.
    const std::array<LampData, kMaxLampsPerDraw> inOneRoom{};
    const std::array<LampData, kMaxLampsPerDraw> inTwoRooms{LampData{.boxCentre = Vec4{1}}};
    store.Hold({});
    device.BeginFrame(static_cast<int>(size.x), static_cast<int>(size.y), fine);
    device.BeginView({});
    for (const Texture* texture : {&effects.SoftSpot(), static_cast<const Texture*>(nullptr)}) {
        // Counts go up in twos because lamps are paid for in pairs.
        for (std::size_t count = 0; count <= kMaxLampsPerDraw; count += 2) {
            device.DrawSurfaces({texture, Blend::Opaque, true}, std::span{inOneRoom}.first(count), kIndices);
            device.DrawSurfaces({texture, Blend::Opaque, true}, std::span{inTwoRooms}.first(count), kIndices);
        }
    }
    device.EndWorld();
}

void FramePainter::PaintCameras(const UiFrame& ui) {
    const std::vector<Camera*>& cameras = stage.cameras;
    // A camera with a background covers all that came before it.
    std::size_t first = 0;
    // With backgrounds Sky, Color, None the painting starts at the second camera. If none has a
    // background, it starts at the first.
    for (std::size_t index = 0; index < cameras.size(); ++index) {
        if (cameras[index]->GetBackground() != Camera::Background::None) first = index;
    }
    for (const Camera* camera : std::span{cameras}.subspan(first)) PaintView(*camera, ui);
}

void FramePainter::PaintView(const Camera& camera, const UiFrame& ui) {
    const Environment::Mist mist = environment.CurrentMist();
    view = {.viewProjection = camera.ViewProjection(),
            .eye = camera.GetTransform().Position(),
            .fog = {mist.color.r, mist.color.g, mist.color.b, mist.distance > 0 ? kFogDepth / mist.distance : 0},
            .ambientSky = ToLinear(environment.GetLook().ambientSky),
            .ambientGround = ToLinear(environment.GetLook().ambientGround),
            .vignette = environment.GetLook().vignette};
    device.BeginView(view);
    const bool showsSky = camera.GetBackground() == Camera::Background::Sky && environment.GetSky();
    if (!showsSky && camera.GetBackground() != Camera::Background::None) device.Fill(camera.BackgroundColor());

    // Fills `visible` and finishes the occlusion, which the lamps, effects and halos below ask
    // about.
    FindVisibleSurfaces(camera);
    lamps.Gather(stage.lights, stage.lightBoxes, occlusion, view.eye, world.GetClock().Now(TimeBase::Unscaled));
    // Must come before any painting of surfaces, whose indices are built from their place in the
    // store.
    store.Hold(visible);

    PaintSolids();
    if (showsSky) PaintSky(camera);
    CollectEffects(camera, ui);
    PaintVeils();
}

// Works in two passes. The first keeps what is in view and collects occluders from it. Only when
// all of them are in can the second drop what they hide. The list points at the renderers' own
// surfaces, which must stay where they are until the view is painted.
void FramePainter::FindVisibleSurfaces(const Camera& camera) {
    occlusion.Begin(view.viewProjection, view.eye, camera.NearClip());
    visible.clear();
    for (Renderer* renderer : stage.renderers) {
        if (!camera.Shows(renderer->GetObject().GetLayer()) || !occlusion.InView(renderer->WorldBounds())) continue;
        for (PlacedSurface& surface : renderer->Surfaces()) {
            // A negative product means that the eye is behind the surface's front plane, where
            // only its back could be seen.
            if (glm::dot(surface.front, Vec4{view.eye, 1}) < 0 || !occlusion.InView(surface.bounds)) continue;
            visible.push_back(&surface);
            if (surface.material->GetBlend() == Blend::Opaque) AddOccluders(surface);
        }
    }
    occlusion.Finish();
    std::erase_if(visible, [&](const PlacedSurface* surface) { return occlusion.Hides(surface->bounds); });
}

void FramePainter::AddOccluders(const PlacedSurface& surface) {
    // Each face is a copy, so moving its corners into the world leaves the source as it was.
    for (Face face : surface.source->occluders) {
        for (Vec3& corner : face) corner = Vec3{*surface.toWorld * Vec4{corner, 1}};
        // Corners 0 and 2 span the diagonal. A face 10 metres away needs one of at least 0.7
        // metres.
        if (Distance(face[0], face[2]) < Distance(face[0], view.eye) * kMinOccluderSpan) continue;
        // Mirroring has turned the winding round, and this turns it back.
        if (surface.mirrored) std::ranges::reverse(face);
        occlusion.AddOccluder(face);
    }
}

LampMask FramePainter::LampsOf(const PlacedSurface& surface) const {
    return surface.material->IsUnlit() ? 0 : lamps.Touching(surface.bounds, surface.front);
}

void FramePainter::PaintSolids() {
    // By their far side, so that furniture comes before the walls around it and what it covers is never shaded.
    std::ranges::sort(visible, {}, [&](const PlacedSurface* surface) {
        // On each axis this is the distance to the further side of the box, so together they reach
        // its furthest corner: from an eye at 0, a box from 2 to 5 gives 5. The square sorts the
        // same without a root.
        const Vec3 farSide = glm::max(view.eye - surface->bounds.min, surface->bounds.max - view.eye);
        return glm::dot(farSide, farSide);
    });
    batchCount = 0;
    for (const PlacedSurface* surface : visible) {
        const DrawState state = StateOf(*surface);
        if (!IsSolid(state.blend)) continue;
        const bool distant = DistanceTo(surface->bounds, view.eye) > kSharingDistance;
        AppendIndices(BatchFor(state, LampsOf(*surface), distant).indices, *surface);
    }
    for (const Batch& batch : std::span{batches}.first(batchCount)) {
        device.DrawSurfaces(batch.state, lamps.Select(batch.lamps), batch.indices);
    }
}

// Takes the first batch that fits and widens its lamps, or opens a new one. Batches beyond
// `batchCount` are left over from earlier views and are reused, so that their index lists keep
// their memory. The looser rule for distant surfaces holds only if the batch was opened by a
// distant one too.
FramePainter::Batch& FramePainter::BatchFor(const DrawState& state, LampMask mask, bool distant) {
    for (Batch& batch : std::span{batches}.first(batchCount)) {
        if (batch.state == state && CanShare(batch.lamps, mask, distant && batch.distant)) {
            batch.lamps |= mask;
            return batch;
        }
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.state = state;
    batch.lamps = mask;
    batch.distant = distant;
    batch.indices.clear();
    return batch;
}

void FramePainter::PaintSky(const Camera& camera) {
    const Sky& sky = *environment.GetSky();
    const Vec2 slopes = camera.HalfViewAtOneMetre();
    const Quat facing = camera.GetTransform().Rotation();
    // One round takes 500 seconds. The remainder is taken in double precision, before narrowing,
    // so the drift stays smooth however long the clock has run; since the noise tiles, the wrap
    // from 1 to 0 need not show.
    const auto drift =
        static_cast<float>(std::fmod(world.GetClock().Now(TimeBase::Unscaled) * kCloudDriftPerSecond, 1.0));
    const Vec3 toMoon = FromEuler({-sky.moonHeight, sky.moonBearing, 0}) * kForward;
    const Color moon = sky.moonSize > 0 ? sky.moonColor : kBlack;
    device.DrawSky(
        {.rays = {facing * kRight * slopes.x, facing * kUp * slopes.y, facing * kForward},
         .rows = {sky.zenith.WithAlpha(sky.stars).ToVec4(), sky.horizon.WithAlpha(sky.clouds).ToVec4(),
                  Vec4{toMoon, std::max(glm::radians(sky.moonSize) * 0.5f, 1e-5f)}, moon.WithAlpha(drift).ToVec4()},
         .noise = &cloudNoise});
}

void FramePainter::CollectEffects(const Camera& camera, const UiFrame& ui) {
    effects.Reset(view.eye, camera.GetTransform().Rotation());
    for (const Effect* effect : stage.effects) {
        if (!camera.Shows(effect->GetObject().GetLayer())) continue;
        const std::optional<Bounds> bounds = effect->WorldBounds();
        if (bounds && Shows(*bounds)) effect->Draw(effects);
    }
    for (const UiFrame::Panel& panel : ui.Panels()) {
        const std::span<const QuadVertex> corners = panel.quads.Vertices();
        if (corners.empty() || !camera.Shows(panel.layer)) continue;
        // Starts from a real corner, since a box begun at the origin would take in space that the
        // panel does not cover.
        Bounds flat = Bounds::Around({corners.front().position, 0}, Vec3{0});
        for (const QuadVertex& corner : corners) flat.Include({corner.position, 0});
        if (Shows(Transformed(flat, panel.toWorld))) effects.AddQuads(panel.quads, panel.toWorld, panel.lit);
    }
    for (const LampSet::Lamp& lamp : lamps.Lamps()) {
        if (camera.Shows(lamp.light->GetObject().GetLayer())) AddHalo(lamp);
    }
    // A camera without a background draws over the ones below, and would lay the same lines on top
    // a second time.
    if (camera.GetBackground() != Camera::Background::None) world.Get<DebugLines>().Draw(effects);
}

void FramePainter::AddHalo(const LampSet::Lamp& lamp) {
    const float size = lamp.light->Halo();
    const Vec3 position = lamp.data.position;
    if (size <= 0 || !occlusion.InView(Bounds::Around(position, Vec3{size}))) return;
    // The lamp's centre decides whether the halo is hidden. When the centre is off the screen that
    // is not asked, and the part of the halo that reaches into view is still drawn.
    if (occlusion.InView({position, position}) && occlusion.Hides({position, position})) return;
    effects.BeginGroup(&effects.SoftSpot(), Blend::Additive, position, false);
    effects.AddBillboard(MoveTowards(position, view.eye, kHaloLead), size, 0,
                         lamp.light->GetColor().WithAlpha(kHaloOpacity * lamp.steadiness));
}

void FramePainter::PaintVeils() {
    veils.clear();
    for (const PlacedSurface* surface : visible) {
        const DrawState state = StateOf(*surface);
        if (IsSolid(state.blend)) continue;
        // The number of veils so far serves as a tie-breaker, because the sort does not keep
        // equals in order by itself.
        veils.push_back({state, Distance(surface->bounds.Center(), view.eye), veils.size(), surface, nullptr});
    }
    for (const EffectCanvas::Group& group : effects.Groups()) {
        veils.push_back({group.state, Distance(group.center, view.eye), veils.size(), nullptr, &group});
    }
    // From far to near. Added light comes last, where its order does not matter and it can be sorted for sharing calls.
    std::ranges::sort(veils, {}, [](const Veil& veil) {
        // The negated distance puts 8 metres before 3. Additive veils are split into surfaces and
        // groups, then sorted by texture, because the queue holds one kind and one state at a
        // time.
        if (veil.state.blend != Blend::Additive) return std::tuple{0, std::uintptr_t{0}, -veil.distance, veil.order};
        const auto texture = reinterpret_cast<std::uintptr_t>(veil.state.texture);
        return std::tuple{veil.surface != nullptr ? 1 : 2, texture, 0.0f, veil.order};
    });
    for (const Veil& veil : veils) {
        if (veil.surface != nullptr) {
            QueueSurface(*veil.surface, veil.state);
        } else {
            QueueGroup(*veil.group);
        }
    }
    // Draws what the last veil left in the queue.
    Flush();
}

// Joins the surface to the queue if it can share its draw call, or else draws the queue first.
// Only neighbours in the sorted order are joined, so far still comes before near. Sharing follows
// the distant rule at any distance.
void FramePainter::QueueSurface(const PlacedSurface& surface, const DrawState& state) {
    const LampMask mask = LampsOf(surface);
    if (!queuedVertices.empty() || queued.state != state || !CanShare(queued.lamps, mask, true)) Flush();
    queued.state = state;
    queued.lamps |= mask;
    AppendIndices(queued.indices, surface);
}

void FramePainter::QueueGroup(const EffectCanvas::Group& group) {
    if (!queued.indices.empty() || queued.state != group.state) Flush();
    queued.state = group.state;

    const std::span<FlatVertex> vertices = effects.VerticesOf(group);
    if (group.lit) {
        const Vec3 light = (view.ambientSky + view.ambientGround) * 0.5f + lamps.LightAt(group.center);
        // Squeezes any amount of light into a factor below 1: light of 1 gives 0.71, and 3 gives
        // 0.87. The whole group gets the light at its centre.
        const Vec3 shade = glm::sqrt(light / (1.0f + light));
        for (FlatVertex& vertex : vertices) {
            // Shades the canvas's vertices in place, so a lit group must be queued only once after
            // each reset.
            vertex.color = ToPixel(ToColor(vertex.color) * Color{shade.r, shade.g, shade.b});
        }
    }
    queuedVertices.insert(queuedVertices.end(), vertices.begin(), vertices.end());
}

// Draws and empties the queue, which holds either surface indices or flat vertices, never both.
// The lamps go back to none because later surfaces add theirs to the mask.
void FramePainter::Flush() {
    if (!queued.indices.empty()) device.DrawSurfaces(queued.state, lamps.Select(queued.lamps), queued.indices);
    device.DrawFlat(queued.state, queuedVertices);
    queued.indices.clear();
    queued.lamps = 0;
    queuedVertices.clear();
}

void FramePainter::PaintOverlay(const QuadList& quads, Vec2 size) {
    // One unit is one pixel, counted from the lower-left corner. Without a depth test, later
    // groups cover earlier ones.
    device.BeginView({.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y), .testsDepth = false});
    effects.Reset({}, {});
    effects.AddQuads(quads, Mat4{1}, false);
    for (const EffectCanvas::Group& group : effects.Groups()) device.DrawFlat(group.state, effects.VerticesOf(group));
}

void FramePainter::PaintMovie(const Texture& movie, Vec2 size) {
    const Vec2 room = size / movie.Size();
    // The smaller ratio fits the whole picture in and leaves bars: a 640x480 movie on 1280x720 has
    // ratios 2 and 1.5, so it is shown at 960x720 with 160 pixels free on either side.
    const Vec2 shown = movie.Size() * std::min(room.x, room.y);
    movieQuads.Clear();
    movieQuads.AddRect((size - shown) * 0.5f, (size + shown) * 0.5f, Color{}, &movie);
    PaintOverlay(movieQuads, size);
}

}  // namespace vorn::detail
