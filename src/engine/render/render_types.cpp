/*
 * Registers the assets of drawing in one call and its components in a second. `Renderer` is not in
 * the list itself; `MeshRenderer` and `SpriteRenderer` name it as their base.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_collision.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/row_of_children.h"

namespace vorn {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Material, Mesh, Sky>();
    types.Add<Atmosphere, Camera, Light, LightBox, LineRenderer, MeshCollision, MeshRenderer, ParticleEmitter,
              RowOfChildren, SpriteRenderer>();
}

}  // namespace vorn
