/*
 * Helps with building levels: it outlines box colliders, shifts objects, searches the scene for a
 * shader and clears stored preferences. Apart from the drawing itself, the tools are methods named
 * in their component's Describe. ZoneTriggersEditor works through DrawCubeGizmo: it sets the alpha
 * that the gizmos use the next time they draw. The two assets at the end carry data and have no
 * behaviour here.
 */
#include "game/core/design_aids.h"

#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"

namespace vorn {
namespace {

// Draws the twelve edges of the box: four for each of the three axes, one for every pairing of the
// low and high sides of the other two. For along = 0 these are axes 1 and 2, and each line runs in
// x from box.min to box.max.
void DrawBox(DebugLines& lines, const Bounds& box, const Color& color) {
    for (int along = 0; along < 3; ++along) {
        const int first = (along + 1) % 3;
        const int second = (along + 2) % 3;
        for (const Vec3& firstSide : {box.min, box.max}) {
            for (const Vec3& secondSide : {box.min, box.max}) {
                Vec3 from = box.min;
                from[first] = firstSide[first];
                from[second] = secondSide[second];
                Vec3 to = from;
                to[along] = box.max[along];
                lines.Add(from, to, color);
            }
        }
    }
}

class ZoneTriggersEditor final : public Component {
public:
    static void Describe(Schema<ZoneTriggersEditor>& schema) {
        schema.Field("alpha", &ZoneTriggersEditor::alpha)
            .Method("SetAlphaToAllTriggers", &ZoneTriggersEditor::SetAlphaToAllTriggers);
    }

private:
    void SetAlphaToAllTriggers() {
        for (const auto& gizmo : GetObject().FindAllInChildren<DrawCubeGizmo>()) gizmo->SetAlpha(alpha);
    }

    float alpha = 0;
};

class MoveObjectsEditor final : public Component {
public:
    static void Describe(Schema<MoveObjectsEditor>& schema) {
        schema.Field("moveVector", &MoveObjectsEditor::moveVector)
            .Method("MoveObjectsVector", &MoveObjectsEditor::MoveObjectsVector);
    }

private:
    // The vector is subtracted: with a moveVector of (0, 0, 5) an object at z = 10 goes to z = 5,
    // and a second call takes it to 0.
    void MoveObjectsVector() { GetTransform().SetPosition(GetTransform().Position() - moveVector); }

    Vec3 moveVector;
};

class VantorelEditorHelper final : public Component {
public:
    static void Describe(Schema<VantorelEditorHelper>& schema) {
        schema.Method("DeletePrefs", &VantorelEditorHelper::DeletePrefs);
    }

private:
    void DeletePrefs() { GetWorld().Get<Preferences>().DeleteAll(); }
};

}  // namespace

void DrawCubeGizmo::Describe(Schema<DrawCubeGizmo>& schema) {
    schema.Field("gizmoColor", &DrawCubeGizmo::gizmoColor)
        .Field("showGizmosAlways", &DrawCubeGizmo::showGizmosAlways)
        .Method("SetPositionToZero", &DrawCubeGizmo::SetPositionToZero);
}

void DrawCubeGizmo::DrawGizmoExternal() {
    GetObject().ForEach<BoxCollider>([this](const BoxCollider& box) {
        const Bounds bounds = Bounds::Around(GetTransform().Position() + box.Center(), box.Size());
        DrawBox(GetWorld().Get<DebugLines>(), bounds, gizmoColor);
    });
}

void DrawCubeGizmo::SetPositionToZero() {
    // Read before the move, since it is what the boxes must make up for. An object at x = 10 with
    // a box centred at 1 ends at 0 with the centre at 11, the same place.
    const Vec3 position = GetTransform().Position();
    GetObject().ForEach<BoxCollider>([&](BoxCollider& box) { box.SetCenter(box.Center() + position); });
    GetTransform().SetPosition(Vec3{0});
}

void DrawCubeGizmo::OnEnabled() {
    // The flag is read only here, so a change to it takes effect the next time the component is
    // enabled.
    if (showGizmosAlways) drawing = GetWorld().At(Phase::Presentation).Connect(this, &DrawCubeGizmo::DrawGizmoExternal);
}

void ShaderInMeshRenderersFinder::Describe(Schema<ShaderInMeshRenderersFinder>& schema) {
    schema.Required("shaderName", &ShaderInMeshRenderersFinder::shaderName)
        .Method("FindShaders", &ShaderInMeshRenderersFinder::FindShaders);
}

void ShaderInMeshRenderersFinder::FindShaders() {
    // Starts afresh, so repeated searches do not pile up old results.
    meshList.clear();
    for (const auto& renderer : GetScene().FindAll<MeshRenderer>()) {
        for (const Material* material : renderer->Materials()) {
            if (material->ShaderName() == shaderName) {
                Log().Info("shader encontrado en:{}", renderer->GetObject().Name());
                // One entry for each matching material, so a renderer with two of them is listed
                // twice. Whatever the record's name suggests, an entry marks a match.
                meshList.push_back({renderer});
            } else {
                Log().Info("Usa otro shader:{}", material->ShaderName());
            }
        }
    }
}

void CustomEditorPreferences::Describe(Schema<CustomEditorPreferences>& schema) {
    schema.Field("active", &CustomEditorPreferences::active)
        .Field("useCustomStartPosition", &CustomEditorPreferences::useCustomStartPosition)
        .Field("sceneName", &CustomEditorPreferences::sceneName)
        .Field("playerStartPosition", &CustomEditorPreferences::playerStartPosition)
        .Field("playerStartEulerAngles", &CustomEditorPreferences::playerStartEulerAngles);
}

void RampAsset::Describe(Schema<RampAsset>& schema) {
    schema.Field("gradient", &RampAsset::gradient)
        .Field("size", &RampAsset::size)
        .Field("up", &RampAsset::up)
        .Field("overwriteExisting", &RampAsset::overwriteExisting);
}

void RegisterDesignAids(TypeRegistry& types) {
    types
        .Add<DrawCubeGizmo, ZoneTriggersEditor, MoveObjectsEditor, ShaderInMeshRenderersFinder, VantorelEditorHelper>();
    types.Add<CustomEditorPreferences, RampAsset>();
}

}  // namespace vorn
