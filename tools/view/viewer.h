#pragma once

#include "engine/animation/rig.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace vorn {

struct ViewOptions {
    std::filesystem::path contentFolder;
    /// One of these three names what is shown.
    std::string scene;
    std::string objectTemplate;
    std::string mesh;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::string clip;
    std::string figure;
    std::vector<float> times{0};

    /// "x,y,z,pitch,yaw", "x,y,z,targetX,targetY,targetZ" or the name of an object.
    std::vector<std::string> shots;
    float fieldOfView = 60;
    float nearClip = 0.05f;

    std::filesystem::path output = "view.png";
    WindowSize size;
    int quality = 0;
    bool sheet = false;
    bool fog = false;
    bool bright = false;
    bool overlay = false;
};

/// Takes pictures of content without playing it.
class Viewer {
public:
    explicit Viewer(ViewOptions options);

    /// Writes the pictures, and prints what each one cost to draw.
    void Run();

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
    };

    Node Subject() const;
    void AddCamera();
    void SetLighting();
    SceneObject& Object(const std::string& name);
    Shot ReadShot(const std::string& text);
    void Pose(float seconds);
    Bounds BoundsOfAllPoses();
    std::vector<Shot> ShotsAround(const Bounds& bounds);
    std::shared_ptr<Texture> Take(const Shot& shot);
    void Save(const std::vector<std::shared_ptr<Texture>>& pictures, bool asSheet) const;

    ViewOptions options;
    Window window;
    World world;
    std::vector<SceneObject*> subject;
    Ref<Camera> camera;
    std::optional<Rig> rig;
};

}  // namespace vorn
