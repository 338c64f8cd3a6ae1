#pragma once

#include "engine/scene/component.h"

namespace vorn {

class MeshRenderer;

/// Outlines the box colliders of its object with debug lines, leaving out its rotation and scale.
class DrawCubeGizmo final : public Component {
public:
    static void Describe(Schema<DrawCubeGizmo>& schema);

    void SetAlpha(float alpha) { gizmoColor.a = alpha; }
    /// Draws for this frame, whatever `showGizmosAlways` says.
    void DrawGizmoExternal();
    /// Moves the object to the world's origin and leaves its boxes where they are.
    void SetPositionToZero();

private:
    void OnEnabled() override;
    void OnDisabled() override { drawing.Disconnect(); }

    Color gizmoColor;
    bool showGizmosAlways = false;
    Connection drawing;
};

struct MeshWithWrongMaterialData {
    Ref<MeshRenderer> mesh;
};

/// Lists the renderers of the scene that use a shader.
class ShaderInMeshRenderersFinder final : public Component {
public:
    static void Describe(Schema<ShaderInMeshRenderersFinder>& schema);

    const std::vector<MeshWithWrongMaterialData>& MeshList() const { return meshList; }
    void FindShaders();

private:
    std::string shaderName;
    std::vector<MeshWithWrongMaterialData> meshList;
};

/// Where a designer wants to start when trying the level.
class IEditorPreferences : public virtual Tracked {
public:
    virtual bool Active() const = 0;
    virtual bool UseCustomSpawnPosition() const = 0;
    virtual void SetUseCustomSpawnPosition(bool value) = 0;
    virtual Vec3 PlayerStartPosition() const = 0;
    virtual void SetPlayerStartPosition(Vec3 value) = 0;
    virtual Vec3 PlayerStartEulerAngles() const = 0;
    virtual void SetPlayerStartEulerAngles(Vec3 value) = 0;
    virtual void SetActive(bool value) = 0;
};

/// The game does not read it.
struct CustomEditorPreferences final : Asset, IEditorPreferences {
    static void Describe(Schema<CustomEditorPreferences>& schema);

    bool Active() const override { return active; }
    bool UseCustomSpawnPosition() const override { return useCustomStartPosition; }
    void SetUseCustomSpawnPosition(bool value) override { useCustomStartPosition = value; }
    Vec3 PlayerStartPosition() const override { return playerStartPosition; }
    void SetPlayerStartPosition(Vec3 value) override { playerStartPosition = value; }
    Vec3 PlayerStartEulerAngles() const override { return playerStartEulerAngles; }
    void SetPlayerStartEulerAngles(Vec3 value) override { playerStartEulerAngles = value; }
    void SetActive(bool value) override { active = value; }
    void SetScene(std::string value) { sceneName = std::move(value); }

    bool active = false;
    bool useCustomStartPosition = false;
    std::string sceneName;
    Vec3 playerStartPosition;
    Vec3 playerStartEulerAngles;
};

/// Describes a colour ramp for an artist. The game does not read it.
struct RampAsset final : Asset {
    static void Describe(Schema<RampAsset>& schema);

    /// Evenly spaced.
    std::vector<Color> gradient;
    int size = 16;
    bool up = false;
    bool overwriteExisting = true;
};

/// A line of sight, kept to be drawn as a debug line.
struct DebugRayData {
    Vec3 origin;
    Vec3 target;
};

/// Aids for those who build the level. None of them changes how the game plays.
void RegisterDesignAids(TypeRegistry& types);

}  // namespace vorn
