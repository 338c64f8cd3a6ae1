/*
 * Turns draw requests into OpenGL ES calls and keeps the driver objects that they need. A frame
 * runs BeginFrame, then BeginView for each camera with its draws, then EndWorld, which brings a
 * smoothed picture to the screen. The draw methods pick a shader variant by key, compile it on
 * first use and pass through `Use`, which sets the view's uniforms, the blending and the texture.
 * OpenGL state carries over from one call to the next, so each draw sets again what an earlier one
 * may have changed.
 */
#include "engine/render/detail/gl_device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/detail/shaders.h"

namespace vorn::detail {
namespace {

constexpr GLsizei kSamples = 4;
// `LampData` goes to the shader as raw rows of four floats, so each of its Vec3 fields is followed
// by a float that fills the row. That makes 80 bytes, or five rows of 16.
constexpr GLsizei kRowsPerLamp = sizeof(LampData) / sizeof(Vec4);
static_assert(kRowsPerLamp == 5, "the surface shader reads five rows for each lamp");

using GlGenerate = void (*)(GLsizei, GLuint*);
using GlDelete = void (*)(GLsizei, const GLuint*);

/// Owns one OpenGL object.
template <GlGenerate Generate, GlDelete Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    ~GlObject() { Delete(1, &name); }
    // A copy would hold the same name, and the second destructor would delete it again.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = GlObject<glGenBuffers, glDeleteBuffers>;
using VertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = GlObject<glGenSamplers, glDeleteSamplers>;

/// Stands for a device in the copies that it made: textures may outlive it, and with it their names lose meaning.
struct DeviceToken {};

struct TextureCopy final : Texture::DeviceCopy {
    explicit TextureCopy(const std::shared_ptr<DeviceToken>& device) : device(device) { glGenTextures(1, &name); }
    ~TextureCopy() override {
        // Once the device is gone, the number could belong to a texture of another context, so it
        // is left alone.
        if (!device.expired()) glDeleteTextures(1, &name);
    }

    std::weak_ptr<DeviceToken> device;
    GLuint name = 0;
};

/// A multisampled picture, and the plain one that it is resolved into on its way to the screen.
struct SmoothTarget {
    SmoothTarget(int width, int height) : width(width), height(height) {
        // Zero samples makes plain storage. Both colour buffers share one format, because a
        // multisampled picture can only be resolved into the same format.
        Attach(resolved, resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
        Attach(sampled, color, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        Attach(sampled, depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
    }

    void Attach(const Framebuffer& target, const Renderbuffer& buffer, GLenum point, GLenum format,
                GLsizei samples) const {
        glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer.Name());
    }

    // Both sides have the same rectangle, which a multisampled source demands. Leaves the read and
    // draw bindings changed, so the caller has to bind what it draws to next.
    void Blit(GLuint from, GLuint to) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    int width;
    int height;
    Framebuffer sampled;
    Framebuffer resolved;
    Renderbuffer color;
    Renderbuffer depth;
    Renderbuffer resolvedColor;
};

/// Which shader, and which variant of it.
struct ProgramKey {
    // The order matters: `LinkProgram` uses the value as an index into its lists of shader texts.
    enum class Kind { Surface, Flat, Sky };

    Kind kind = Kind::Surface;
    bool textured = false;
    int lights = 0;
    bool cutout = false;
    bool fine = false;
    bool oneRoom = false;

    // Gives the order that `std::map` needs. Every field counts, so two keys that differ in one
    // flag get two programs.
    auto operator<=>(const ProgramKey&) const = default;
};

// Compiles one stage with the key's values as macros in front of the text. The `#version` line has
// to come first, and flags are written as 0 or 1 so that `#if` can test them.
void AttachShader(GLuint program, GLenum stage, const ProgramKey& key, std::string_view body) {
    const std::string source = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define LIGHTS {}\n#define CUTOUT {:d}\n#define FINE {:d}\n"
        "#define ONE_ROOM {:d}\n{}{}",
        key.textured, key.lights, key.cutout, key.fine, key.oneRoom, shaders::kCommon, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It stays until the program goes.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", log.data()));
}

GLuint LinkProgram(const ProgramKey& key) {
    constexpr std::array kVertex{shaders::kSurfaceVertex, shaders::kFlatVertex, shaders::kSkyVertex};
    constexpr std::array kFragment{shaders::kSurfaceFragment, shaders::kFlatFragment, shaders::kSkyFragment};
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, key, kVertex[static_cast<std::size_t>(key.kind)]);
    AttachShader(program, GL_FRAGMENT_SHADER, key, kFragment[static_cast<std::size_t>(key.kind)]);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("the graphics driver could not link a shader: {}", log.data()));
}

// Describes one attribute of the buffer and vertex array that are bound at this moment.
// Whole-number types are normalized: an unsigned byte of 255 arrives as 1.0, and a signed one of
// 127 also as 1.0.
void SetAttribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Sets locations 0 to 2, which both vertex types have in common. It leaves the vertex array bound,
// so the caller can go on adding attributes to it.
template <typename Vertex>
void SetSharedAttributes(const VertexArray& array, const Buffer& buffer) {
    glBindVertexArray(array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// Replaces the whole store of the bound buffer, so that data which an earlier draw may still be
// reading is not overwritten. For indices, the right vertex array must be bound first, since it
// holds that binding.
template <typename Element>
void Stream(GLenum target, std::span<const Element> data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

}  // namespace

struct GlDevice::Program {
    explicit Program(const ProgramKey& key) : name(LinkProgram(key)) {}
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    // Must stay above the locations: members are set in this order, and `Find` reads the name. A
    // uniform that a variant does not use gets location -1, which the glUniform calls ignore.
    GLuint name;
    GLint viewProjection = Find("viewProjection");
    GLint eye = Find("eye");
    GLint fog = Find("fog");
    GLint screen = Find("screen");
    GLint ambientSky = Find("ambientSky");
    GLint ambientGround = Find("ambientGround");
    GLint fadeToFog = Find("fadeToFog");
    GLint lights = Find("lights");
    GLint skyRays = Find("skyRays");
    GLint sky = Find("sky");
    /// The view whose values its uniforms hold.
    std::uint64_t viewNumber = 0;
};

struct GlDevice::Resources {
    // Compiles and links only when the key is new. The map never moves its entries, so the
    // reference stays good while others are added.
    Program& ProgramFor(const ProgramKey& key) { return programs.try_emplace(key, key).first->second; }

    GLuint SamplerFor(GLint filter, GLint wrap) {
        const auto [entry, isNew] = samplers.try_emplace({filter, wrap});
        const GLuint sampler = entry->second.Name();
        if (isNew) {
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
        }
        return sampler;
    }

    // Owned here alone, while texture copies hold it weakly. It therefore expires with the device,
    // and that is how the copies learn of it.
    std::shared_ptr<DeviceToken> token = std::make_shared<DeviceToken>();
    std::map<ProgramKey, Program> programs;
    std::map<std::pair<GLint, GLint>, Sampler> samplers;
    VertexArray surfaceArray;
    Buffer surfaceVertices;
    Buffer surfaceIndices;
    VertexArray flatArray;
    Buffer flatVertices;
    // The sky has no vertex data, but its draw still binds a vertex array of its own, so that no
    // other array's attributes are read.
    VertexArray emptyArray;
    std::unique_ptr<SmoothTarget> smoothTarget;
};

GlDevice::GlDevice() : resources(std::make_unique<Resources>()) {
    SetSharedAttributes<SurfaceVertex>(resources->surfaceArray, resources->surfaceVertices);
    SetAttribute(3, 4, GL_BYTE, sizeof(SurfaceVertex), offsetof(SurfaceVertex, normal));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(SurfaceVertex), offsetof(SurfaceVertex, glow));
    // The index buffer binding is stored in the vertex array, so this must come while
    // `surfaceArray` is still bound, before the next line switches to `flatArray`.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resources->surfaceIndices.Name());
    SetSharedAttributes<FlatVertex>(resources->flatArray, resources->flatVertices);

    // The world is left-handed, so front faces come out clockwise.
    glFrontFace(GL_CW);
    // Lets a fragment pass at exactly the depth already stored, including the far value that a
    // clear leaves.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Pulls what is painted on a wall in front of it.
    glPolygonOffset(-1, -2);
}

// Stands here because `Resources` is incomplete in the header, and `unique_ptr` needs the full
// type to delete it.
GlDevice::~GlDevice() = default;

void GlDevice::BeginFrame(int newWidth, int newHeight, bool newFine) {
    width = newWidth;
    height = newHeight;
    fine = newFine;
    drawCalls = 0;
    triangles = 0;

    std::unique_ptr<SmoothTarget>& target = resources->smoothTarget;
    // The old target goes before the new one is made, so that both never take memory at once.
    // Without `fine` there is none, and the world is drawn straight to the screen.
    if (target && (!fine || target->width != width || target->height != height)) target.reset();
    if (fine && !target) target = std::make_unique<SmoothTarget>(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->sampled.Name() : 0);
    glViewport(0, 0, width, height);
}

void GlDevice::EndWorld() {
    if (const SmoothTarget* target = resources->smoothTarget.get()) {
        // Takes two steps because resolving needs equal formats, and the screen's may differ from
        // the target's. The second copy is a plain one and may convert.
        target->Blit(target->sampled.Name(), target->resolved.Name());
        target->Blit(target->resolved.Name(), 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

// Reads the framebuffer bound now. At the fine level that is the multisampled one until
// `EndWorld`, and glReadPixels cannot read from it, so call this afterwards. Rows come bottom
// first.
std::shared_ptr<Texture> GlDevice::ReadPixels() const {
    auto picture = std::make_shared<Texture>(width, height);
    const std::span<Pixel> pixels = picture->EditPixels();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending also changes the alpha on the screen, which would otherwise leave see-through spots
    // in the picture.
    for (Pixel& pixel : pixels) pixel.a = 255;
    return picture;
}

void GlDevice::BeginView(const ViewData& newView) {
    view = newView;
    // Makes the values in every program out of date. Programs start at 0 and the first view is 1,
    // so a new program always gets its uniforms.
    ++viewNumber;
    SetEnabled(GL_DEPTH_TEST, view.testsDepth);
    if (view.testsDepth) {
        // A clear obeys the depth mask, and the sky or a blended draw may have left it off.
        // Without this line the old depths would stay.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void GlDevice::Fill(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::ResizeVertexStore(std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, resources->surfaceVertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(SurfaceVertex)), nullptr, GL_DYNAMIC_DRAW);
}

// The range must lie within the size last given to `ResizeVertexStore`, as this call cannot
// enlarge the buffer.
void GlDevice::StoreVertices(std::size_t first, std::span<const SurfaceVertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, resources->surfaceVertices.Name());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(SurfaceVertex)),
                    static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

void GlDevice::DrawSurfaces(const DrawState& state, std::span<const LampData> lamps,
                            std::span<const std::uint32_t> indices) {
    // Shaders take lamps in pairs, which halves the number of variants to compile.
    std::array<LampData, kMaxLampsPerDraw> padded{};
    // There must be no more than `kMaxLampsPerDraw` lamps, since the copy does not check. Three
    // lamps give a count of 4, and the fourth is a default one that adds no light.
    std::ranges::copy(lamps, padded.begin());
    const int lampCount = static_cast<int>(lamps.size() + lamps.size() % 2);
    // Looks at the real lamps only, because the empty box of a padding lamp would spoil the match.
    // With no lamps it is true.
    const bool oneRoom = std::ranges::all_of(lamps, [&](const LampData& lamp) {
        return lamp.boxCentre == padded[0].boxCentre && lamp.boxHalfSize == padded[0].boxHalfSize;
    });

    Program& program = resources->ProgramFor(
        {ProgramKey::Kind::Surface, state.texture != nullptr, lampCount, state.blend == Blend::Cutout, fine, oneRoom});
    Use(program, state);
    // Reads on from the first lamp through the whole array: 4 lamps make 20 rows. It has to follow
    // `Use`, since uniforms go to the current program.
    glUniform4fv(program.lights, lampCount * kRowsPerLamp, glm::value_ptr(padded[0].position));
    glEnable(GL_CULL_FACE);
    glBindVertexArray(resources->surfaceArray.Name());
    Stream(GL_ELEMENT_ARRAY_BUFFER, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    CountDraw(indices.size());
}

void GlDevice::DrawFlat(const DrawState& state, std::span<const FlatVertex> vertices) {
    if (vertices.empty()) return;
    // The other fields of the key keep their defaults, so quality and lamps do not multiply the
    // flat variants.
    Use(resources->ProgramFor({ProgramKey::Kind::Flat, state.texture != nullptr}), state);
    // Flat shapes may turn either side to the camera, and a surface draw before this may have left
    // culling on.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(resources->flatArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, resources->flatVertices.Name());
    Stream(GL_ARRAY_BUFFER, vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    CountDraw(vertices.size());
}

void GlDevice::DrawSky(const SkyData& sky) {
    Program& program = resources->ProgramFor({ProgramKey::Kind::Sky});
    Use(program, {sky.noise, Blend::Opaque, true});
    glUniformMatrix3fv(program.skyRays, 1, GL_FALSE, glm::value_ptr(sky.rays));
    glUniform4fv(program.sky, static_cast<GLsizei>(sky.rows.size()), glm::value_ptr(sky.rows[0]));
    glDisable(GL_CULL_FACE);
    // Must follow `Use`, which turns depth writing on for anything opaque.
    glDepthMask(GL_FALSE);
    glBindVertexArray(resources->emptyArray.Name());
    // One triangle without attributes: the vertex shader has to work out its corners by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(3);
}

void GlDevice::Use(Program& program, const DrawState& state) {
    glUseProgram(program.name);
    // Uniforms stay with their program, so a program used many times in one view gets these values
    // once. The screen size is among them, so `BeginView` must follow `BeginFrame`.
    if (program.viewNumber != viewNumber) {
        program.viewNumber = viewNumber;
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniform3fv(program.eye, 1, glm::value_ptr(view.eye));
        glUniform4fv(program.fog, 1, glm::value_ptr(view.fog));
        glUniform3f(program.screen, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height), view.vignette);
        glUniform3fv(program.ambientSky, 1, glm::value_ptr(view.ambientSky));
        glUniform3fv(program.ambientGround, 1, glm::value_ptr(view.ambientGround));
    }

    const bool additive = state.blend == Blend::Additive;
    // Cutout counts as solid here: it does not blend, and it writes depth.
    const bool blends = additive || state.blend == Blend::Transparent;
    // What adds light must fade to nothing in fog, or it would add the fog's colour a second time.
    glUniform1f(program.fadeToFog, additive ? 0.0f : 1.0f);
    SetEnabled(GL_BLEND, blends);
    SetEnabled(GL_POLYGON_OFFSET_FILL, blends && view.testsDepth);
    // Additive light is scaled by its alpha and added to what is there; transparent colour also
    // takes away the same share of what lies behind.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(blends ? GL_FALSE : GL_TRUE);
    if (state.texture != nullptr) BindTexture(*state.texture, state.repeats);
}

void GlDevice::BindTexture(const Texture& texture, bool repeats) {
    std::unique_ptr<Texture::DeviceCopy>& slot = texture.OnDevice();
    // An expired token locks to null and another device's token differs, so in both cases the
    // texture gets a new copy for this device.
    if (!slot || static_cast<TextureCopy&>(*slot).device.lock() != resources->token) {
        slot = std::make_unique<TextureCopy>(resources->token);
    }
    auto& copy = static_cast<TextureCopy&>(*slot);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.stale) {
        copy.stale = false;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        // The smaller levels are computed from the one just uploaded, so they have to be made
        // again after each upload.
        if (texture.UsesMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    }

    const GLint mipmapFilter = fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    // A sampler overrides the texture's own settings, so one texture can repeat in one draw and
    // clamp in the next. A mipmap filter on a texture without mipmaps would make it incomplete,
    // hence plain GL_LINEAR there.
    glBindSampler(0, resources->SamplerFor(texture.UsesMipmaps() ? mipmapFilter : GL_LINEAR,
                                           repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE));
}

void GlDevice::CountDraw(std::size_t vertexCount) {
    ++drawCalls;
    // Takes the number of corners drawn, which for surfaces is the number of indices: 36 give 12
    // triangles.
    triangles += static_cast<int>(vertexCount / 3);
}

}  // namespace vorn::detail
