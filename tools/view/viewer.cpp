/*
 * Sets up a world behind an offscreen window, lets it settle and photographs it. The constructor
 * does all that happens once: content, camera, subject, lighting and the settling steps. Run then
 * works out the shots, poses the figure for each time, takes every shot of that pose and saves the
 * lot. All pictures share one world, one camera and one rig, so each Pose and Take starts from
 * what the last one left.
 */
#include "viewer.h"

#include "engine/content/yaml.h"
#include "engine/engine_types.h"
#include "engine/platform/folders.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "scenery.h"

namespace vorn {
namespace {

/// Long enough for particles to spread.
constexpr int kSettlingFrames = 60;
// With 60 frames this makes three seconds of the world's time.
constexpr double kSettlingStep = 0.05;
/// The fastest counts: the first pays for shaders and uploads, and any may be held up by other programs.
constexpr int kTimedPictures = 6;
constexpr Color kNeutralSky{1.5f, 1.5f, 1.5f, 1};
constexpr Color kNeutralGround{0.35f, 0.35f, 0.35f, 1};
constexpr float kFramingFieldOfView = 30;
/// As (pitch, yaw, roll) of the camera: the subject's front (+Z), its front right from above, its right, its back left.
constexpr std::array kViewsAround{Vec3{5, 180, 0}, Vec3{25, 220, 0}, Vec3{5, 270, 0}, Vec3{25, 30, 0}};

// Reads YAML put together from options. Faults are reported under the name "command line" and
// thrown at once.
Node ParseOption(const std::string& yaml) {
    Faults faults;
    Node node = ParseYaml(yaml, "command line", faults);
    faults.ThrowIfAny();
    return node;
}

/// Rows of two, or of four when there are many, from the top left.
Texture JoinInSheet(const std::vector<std::shared_ptr<Texture>>& pictures) {
    // Needs at least one picture, and all of the first one's size. Five pictures make 2 columns
    // and (5 + 2 - 1) / 2 = 3 rows; seven make 4 columns and 2 rows. Cells left over stay black.
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(count, count > 6 ? 4 : 2);
    const int rows = (count + columns - 1) / columns;
    const int width = pictures.front()->Width();
    const int height = pictures.front()->Height();
    Texture sheet{width * columns, height * rows, Pixel{0, 0, 0, 255}};
    for (int index = 0; index < count; ++index) {
        for (int y = 0; y < height; ++y) {
            // Pixel rows run from the bottom up, so the first pictures go to the highest rows: of
            // four pictures 480 high, the first starts at row 480 and the third at row 0.
            const int row = (rows - 1 - index / columns) * height + y;
            std::ranges::copy(pictures[index]->Pixels().subspan(y * width, width),
                              &sheet.EditPixels()[row * sheet.Width() + index % columns * width]);
        }
    }
    return sheet;
}

}  // namespace

// The options are declared before the window and the world, which are both built from them.
Viewer::Viewer(ViewOptions chosen)
    : options(std::move(chosen)),
      window({.size = options.size, .offscreen = true}),
      world(LoadContent(options.contentFolder)) {
    const auto print = [](LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); };
    world.Log().OnLine.Connect(nullptr, print).Keep();
    // Faults in the content files are only warnings here, so one broken file need not stop a
    // picture of something else.
    for (const std::string& fault : world.GetContent().FileFaults().Lines()) world.Log().Warning("{}", fault);
    RegisterEngineTypes(world.Types());
    Graphics& graphics = world.Get<Graphics>();
    graphics.SetScreenSize(window.PixelSize());
    graphics.SetQualityLevel(options.quality);

    AddCamera();
    subject = AddScenery(world, Subject());
    // A template may be inactive as written. This comes before --hide, which can still switch the
    // object off; a scene's objects keep their own state.
    if (options.scene.empty()) subject.front()->SetActive(true);
    // An object named in both lists ends up hidden.
    for (const std::string& name : options.shown) Object(name).SetActive(true);
    for (const std::string& name : options.hidden) Object(name).SetActive(false);
    SetLighting();
    for (int frame = 0; frame < kSettlingFrames; ++frame) world.Step(kSettlingStep);
    // After the canvases have joined the event, so that it comes after them.
    if (!options.overlay) graphics.OnDrawUi.Connect(nullptr, [](UiFrame& ui) { ui.Overlay().Clear(); }).Keep();
}

void Viewer::Run() {
    std::vector<Shot> shots;
    // All shots are read before the first pose. A shot named after an object therefore stays where
    // that object stood after settling, even if the clip moves it.
    for (const std::string& text : options.shots) shots.push_back(ReadShot(text));
    const bool framesItself = shots.empty();
    if (framesItself) shots = ShotsAround(BoundsOfAllPoses());

    std::vector<std::shared_ptr<Texture>> pictures;
    // Times are the outer loop, so two times with three shots give pictures 1 to 3 for the first
    // time and 4 to 6 for the second. On a sheet of the four standard views, two times make eight
    // pictures and so one row each.
    for (const float time : options.times) {
        Pose(time);
        for (const Shot& shot : shots) pictures.push_back(Take(shot));
    }
    Save(pictures, options.sheet || framesItself);
}

Node Viewer::Subject() const {
    if (!options.mesh.empty()) {
        // Doubled braces come out single: the mesh crate gives [{components: [{MeshRenderer:
        // {mesh: crate}}]}].
        return ParseOption(fmt::format("[{{components: [{{MeshRenderer: {{mesh: {}}}}}]}}]", options.mesh));
    }
    if (!options.objectTemplate.empty()) return ParseOption(fmt::format("[{{template: {}}}]", options.objectTemplate));
    const Node* objects = world.GetContent().Find(Content::kScene, options.scene);
    if (!objects) throw std::runtime_error(fmt::format("There is no scene '{}'.", options.scene));
    return *objects;
}

void Viewer::AddCamera() {
    const Node object = ParseOption(fmt::format(
        "[{{name: ViewerCamera, components: [{{Camera: {{fieldOfView: {}, nearClip: {}, farClip: 500}}}}]}}]",
        options.fieldOfView, options.nearClip));
    // Added to the scene directly, since AddScenery would strip the Camera component.
    camera = world.GetScene().AddObjects(object).front()->Require<Camera>();
}

void Viewer::SetLighting() {
    Environment& environment = world.Get<Environment>();
    environment.SetFogOn(options.fog);
    // A scene keeps its own look unless --bright is given. The fog follows its option either way.
    if (options.scene.empty() || options.bright) {
        environment.SetLook({.ambientSky = kNeutralSky, .ambientGround = kNeutralGround, .vignette = 0});
        camera->SetBackgroundColor({0.3f, 0.33f, 0.37f, 1});
    }
}

SceneObject& Viewer::Object(const std::string& name) {
    const Ref<SceneObject> object = world.GetScene().FindObject(name);
    if (!object) throw std::runtime_error(fmt::format("There is no object '{}'.", name));
    return *object;
}

Viewer::Shot Viewer::ReadShot(const std::string& text) {
    // A comma alone tells numbers from a name, so an object with a comma in its name cannot be a
    // shot.
    if (text.find(',') == std::string::npos) {
        const Transform& transform = Object(text).GetTransform();
        return {transform.Position(), transform.Rotation()};
    }
    Faults faults;
    Reader reader{world, faults};
    const Node node = ParseOption(fmt::format("[{}]", text));
    const auto numbers = reader.Read<std::vector<float>>(node);
    // The count is checked before the numbers are indexed below, which reaches as far as
    // numbers[5].
    if (numbers.size() != 5 && numbers.size() != 6) reader.Expected(node, "a shot of five or six numbers");
    faults.ThrowIfAny();

    const Vec3 position{numbers[0], numbers[1], numbers[2]};
    if (numbers.size() == 5) return {position, FromEuler({numbers[3], numbers[4], 0})};
    // Looks from the position to the target: 0,2,-5,0,1,0 faces along (0, -1, 5).
    return {position, Facing(Vec3{numbers[3], numbers[4], numbers[5]} - position)};
}

void Viewer::Pose(float seconds) {
    // Without a clip the times change nothing, and each gives the same view again.
    if (options.clip.empty()) return;
    const ClipRef clip = world.Assets().Find<AnimationClip>(options.clip);
    if (!clip) throw std::runtime_error(fmt::format("There is no clip '{}'.", options.clip));
    // The rig is made at the first pose and kept for the later ones.
    if (!rig) rig.emplace(options.figure.empty() ? *subject.at(0) : Object(options.figure));
    rig->Show(*clip, seconds);
}

// Takes in every time, so that the framing stays the same from pose to pose. It leaves the figure
// in the last pose; Run poses it again before each round of shots.
Bounds Viewer::BoundsOfAllPoses() {
    std::optional<Bounds> bounds;
    for (const float time : options.times) {
        Pose(time);
        for (const Ref<Renderer>& renderer : world.GetScene().FindAll<Renderer>()) {
            if (!renderer->IsLive()) continue;
            // The first live renderer starts the box. Starting from an empty box at the origin
            // would stretch the frame towards it.
            if (!bounds) bounds = renderer->WorldBounds();
            bounds->Include(renderer->WorldBounds().min);
            bounds->Include(renderer->WorldBounds().max);
        }
    }
    if (!bounds) throw std::runtime_error("There is no mesh to frame; give a --shot.");
    fmt::print("bounds: [{:.2f}, {:.2f}, {:.2f}] to [{:.2f}, {:.2f}, {:.2f}]\n", bounds->min.x, bounds->min.y,
               bounds->min.z, bounds->max.x, bounds->max.y, bounds->max.z);
    return *bounds;
}

std::vector<Viewer::Shot> Viewer::ShotsAround(const Bounds& bounds) {
    // Replaces --fov, which thus counts only for shots that are given.
    camera->SetFieldOfView(kFramingFieldOfView);
    // Half the diagonal is the radius of a sphere around the box, and dividing by the sine of half
    // the angle fits that sphere into the view. A box of 3 by 4 by 12 has a diagonal of 13, so the
    // distance is 6.5 / sin(15°), about 25.
    const float distance = Length(bounds.Size()) * 0.5f / std::sin(glm::radians(kFramingFieldOfView) * 0.5f);
    std::vector<Shot> shots;
    for (const Vec3& angles : kViewsAround) {
        const Quat rotation = FromEuler(angles);
        // Steps back from the centre against the direction of view, so the subject is in the
        // middle from every side.
        shots.push_back({bounds.Center() - rotation * kForward * distance, rotation});
    }
    return shots;
}

std::shared_ptr<Texture> Viewer::Take(const Shot& shot) {
    camera->GetTransform().SetPose(shot.position, shot.rotation);
    Graphics& graphics = world.Get<Graphics>();
    // Drawn once outside the timing, for the counts. The world does not step in between, so all
    // the captures below show the same moment.
    const FrameStats stats = graphics.DrawFrame();
    std::shared_ptr<Texture> picture;
    auto time = std::chrono::duration<double, std::milli>::max();
    for (int attempt = 0; attempt < kTimedPictures; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        picture = graphics.Capture();
        time = std::min<decltype(time)>(time, std::chrono::steady_clock::now() - start);
    }
    fmt::print("{} draw calls, {} triangles, {:.1f} ms\n", stats.drawCalls, stats.triangles, time.count());
    return picture;
}

void Viewer::Save(const std::vector<std::shared_ptr<Texture>>& pictures, bool asSheet) const {
    const auto save = [](const Texture& picture, const std::filesystem::path& file) {
        picture.SavePng(file);
        fmt::print("wrote {}\n", file.string());
    };
    // A single picture passes through the sheet as well, which is then just that picture, and
    // keeps the exact output name.
    if (asSheet || pictures.size() == 1) return save(JoinInSheet(pictures), options.output);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // Three pictures for out/view.png become out/view-1.png to out/view-3.png.
        const std::string name = fmt::format("{}-{}.png", options.output.stem().string(), index + 1);
        save(*pictures[index], options.output.parent_path() / name);
    }
}

}  // namespace vorn
