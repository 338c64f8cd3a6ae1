/*
 * Colours lit surfaces, flat geometry and the sky, each with a vertex and a fragment shader that
 * draw on `kCommon`. For surfaces, the fragment shader sums the lamps, compresses the result for
 * the screen and only then applies fog, vignette and dither. Its `lights` array holds five vectors
 * per lamp in the order of `Lamp`, which whoever fills it must keep. Flat geometry gets its fog at
 * the vertices instead. The sky is one triangle made from the vertex number alone, with corners at
 * (-1, -1), (-1, 3) and (3, -1).
 */
#pragma once

#include <string_view>

/// GLSL ES 3.00 sources. The device puts the version line, the variant's defines and `kCommon` before each.
///
/// Everything is drawn in one pass with no full-screen step after it, because on a software driver every extra pass
/// costs as much as the level itself. Fog, vignette and dither are therefore part of each surface's shader.
namespace vorn::detail::shaders {

// Clearness halves where distance times density is 1 and drops faster beyond: with a density of
// 0.05 it is 0.5 at a distance of 20 and 1/16 at 40. Vignette needs `screen.xy` to be 1 / size,
// which puts the middle at 0; a corner computes as 0.5 * 2.2 = 1.1 and is capped at 1, so it
// darkens by `screen.z`. Dither stays within half a step of eight bits and depends on the pixel
// alone, so its pattern stands still.
inline constexpr std::string_view kCommon = R"(
precision highp float;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec4 fog;     // rgb, density
uniform vec3 screen;  // 1 / size, vignette

float Clearness(vec3 position) {
    vec3 toEye = position - eye;
    return exp2(-dot(toEye, toEye) * fog.a * fog.a);
}

float Vignette(vec2 pixel) {
    vec2 offCentre = pixel * screen.xy - 0.5;
    return 1.0 - screen.z * min(dot(offCentre, offCentre) * 2.2, 1.0);
}

// Dark gradients band badly in eight bits.
float Dither(vec2 pixel) {
    return (fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
}
)";

// Packs the texture coordinates into the spare w of position and normal, where the fragment shader
// looks for them. There, `ownSides` adds 4 to the depth along the axis that a wall faces, so the
// wall is not darkened by its own side of the lamp's box. A surface right on that side has an
// `inside` of 0 and keeps its light, as 1.4 is clamped to 1; 0.175 further out the light is gone.
// With ONE_ROOM this is worked out once, from the first lamp.
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec3 inNormal;
layout(location = 4) in vec4 inGlow;
out vec4 positionU;
out vec4 normalV;
out vec4 color;
flat out vec4 glow;

void main() {
    positionU = vec4(inPosition, inUv.x);
    normalV = vec4(inNormal, inUv.y);
    color = inColor;
    glow = inGlow;
    gl_Position = viewProjection * vec4(inPosition, 1.0);
}
)";

/// Variants: LIGHTS (0, 2, 4, 6 or 8), ONE_ROOM (they all have the same box), TEXTURED, CUTOUT and FINE (the higher
/// quality level).
inline constexpr std::string_view kSurfaceFragment = R"(
in vec4 positionU;
in vec4 normalV;
in vec4 color;
flat in vec4 glow;  // emission, shine
uniform sampler2D image;
uniform vec3 ambientSky;
uniform vec3 ambientGround;
uniform float fadeToFog;
out vec4 result;

struct Lamp {
    vec4 place;  // position, 1 / range^2
    vec4 color;  // rgb, cone offset
    vec4 cone;
    vec4 boxCentre;
    vec4 boxHalfSize;
};
uniform vec4 lights[LIGHTS * 5 + 1];
#define LAMP(n) Lamp(lights[n * 5], lights[n * 5 + 1], lights[n * 5 + 2], lights[n * 5 + 3], lights[n * 5 + 4])

vec3 position;
vec3 normal;
vec3 ownSides;
vec3 mirrored;
vec3 light;
vec3 highlight;
float confinement;

// 1 well inside a light's box and 0 outside it. It sinks towards the sides of the box that the surface runs into,
// which darkens the corners of a room and the feet of whatever stands in it.
float Confinement(Lamp lamp) {
    vec3 depthInside = lamp.boxHalfSize.xyz - abs(position - lamp.boxCentre.xyz);
    float inside = min(min(depthInside.x, depthInside.y), depthInside.z);
    vec3 toCorner = depthInside + ownSides;
    float openness = clamp(min(min(toCorner.x, toCorner.y), toCorner.z) * 0.9 + 0.15, 0.0, 1.0);
    return clamp(inside * 8.0 + 1.4, 0.0, 1.0) * openness * (2.0 - openness);
}

void Shine(Lamp lamp) {
    vec3 toLamp = lamp.place.xyz - position;
    float distance2 = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(distance2);
    float reach = distance2 * lamp.place.w;
    float fade = max(1.0 - reach, 0.0) * clamp(dot(toLamp, lamp.cone.xyz) + lamp.color.w, 0.0, 1.0);
    float amount = fade * fade / (1.0 + 9.0 * reach);
#if !ONE_ROOM
    confinement = Confinement(lamp);
#endif
    amount *= confinement;
    // Light wraps a little way round, in place of what the room would bounce back.
    amount *= max(dot(normal, toLamp) * 0.8 + 0.2, 0.0);
    light += lamp.color.rgb * amount;
#if FINE
    float gleam = max(dot(mirrored, toLamp) * 6.0 - 5.0, 0.0);
    gleam *= gleam;
    highlight += lamp.color.rgb * (amount * gleam * gleam);
#endif
}

#if FINE && TEXTURED
// Reads the texture's brightness as a height, so that mortar and grain catch the light.
vec3 Roughen(float height) {
    vec3 alongX = cross(dFdy(position), normal);
    vec3 alongY = cross(normal, dFdx(position));
    float area = dot(dFdx(position), alongX);
    vec3 slope = (dFdx(height) * alongX + dFdy(height) * alongY) * sign(area);
    return normalize(normal * (abs(area) + 1e-12) - slope * 0.012);
}
#endif

void main() {
    position = positionU.xyz;
    normal = normalize(normalV.xyz);
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = texture(image, vec2(positionU.w, normalV.w));
#endif
    vec4 albedo = texel * color;
    ownSides = normal * normal * 4.0;
#if FINE && TEXTURED
    normal = Roughen(texel.g);
#endif
#if CUTOUT
    if (albedo.a < 0.5) discard;
#endif

    // The sideways term tells one wall from the next where no lamp reaches.
    light = mix(ambientGround, ambientSky, dot(normal, vec3(0.2, 0.42, 0.1)) + 0.52);
    highlight = vec3(0.0);
    mirrored = reflect(normalize(position - eye), normal);
    // Written out because a driver that does not unroll a loop fetches its uniforms for every pixel.
#if LIGHTS >= 2
    confinement = Confinement(LAMP(0));
    Shine(LAMP(0));
    Shine(LAMP(1));
#endif
#if LIGHTS >= 4
    Shine(LAMP(2));
    Shine(LAMP(3));
#endif
#if LIGHTS >= 6
    Shine(LAMP(4));
    Shine(LAMP(5));
#endif
#if LIGHTS >= 8
    Shine(LAMP(6));
    Shine(LAMP(7));
#endif

    // Light adds up linearly; the square root takes it to the screen's scale, and the shoulder keeps hue near lamps.
    vec3 shaded = albedo.rgb * albedo.rgb * light + highlight * (glow.a * texel.g);
    shaded = sqrt(shaded / (1.0 + 0.6 * shaded)) + glow.rgb * texel.rgb;
    shaded = mix(fog.rgb * fadeToFog, shaded, Clearness(position));
    result = vec4(shaded * Vignette(gl_FragCoord.xy) + Dither(gl_FragCoord.xy), albedo.a);
}
)";

// Fog is mixed in at the corners and blended across the triangle, which is coarse on large ones. A
// `fadeToFog` of 1 fades to the fog's colour and 0 to black, while alpha stays as it is. The
// texture is multiplied in afterwards, so it tints the fog too.
inline constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform float fadeToFog;
out vec2 uv;
out vec4 color;

void main() {
    uv = inUv;
    color = vec4(mix(fog.rgb * fadeToFog, inColor.rgb, Clearness(inPosition)), inColor.a);
    gl_Position = viewProjection * vec4(inPosition, 1.0);
}
)";

/// Variant: TEXTURED.
inline constexpr std::string_view kFlatFragment = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D image;
out vec4 result;

void main() {
#if TEXTURED
    result = texture(image, uv) * color;
#else
    result = color;
#endif
}
)";

/// One triangle at the far plane that covers the screen.
inline constexpr std::string_view kSkyVertex = R"(
uniform mat3 skyRays;
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID / 2, gl_VertexID % 2) * 4.0 - 1.0;
    ray = skyRays * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The order of the layers matters: the moon's disc covers the stars, clouds go over the disc, and
// fog comes last, strongest at the horizon. Stars sit in a grid of direction * 110, at most one to
// a cell, and only the tenth of the cells whose hash exceeds 0.9 shine. Their centres stay between
// 0.25 and 0.75 and their radius is 1 / 4.2, about 0.24, so none is cut off at its cell's border.
// Adding 0.3 to the height keeps the cloud lookup finite at the horizon.
inline constexpr std::string_view kSkyFragment = R"(
in vec3 ray;
uniform sampler2D image;
// zenith, stars;  horizon, cloud cover;  direction of the moon, its radius;  its colour, drift of the clouds
uniform vec4 sky[4];
out vec4 result;

float Stars(vec3 direction) {
    vec3 place = direction * 110.0;
    vec3 seed = fract(floor(place) * vec3(0.1031, 0.1030, 0.0973));
    seed += dot(seed, seed.yxz + 33.33);
    seed = fract((seed.xxy + seed.yxx) * seed.zyx);
    float core = max(1.0 - length(fract(place) - 0.25 - seed * 0.5) * 4.2, 0.0);
    return core * max(fract(seed.x * 91.7) * 14.0 - 12.6, 0.0);
}

void main() {
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    float low = (1.0 - height) * (1.0 - height);
    vec3 color = mix(sky[0].rgb, sky[1].rgb, low * low);

    vec4 noise = texture(image, direction.xz / (height + 0.3) * 0.3 + vec2(sky[3].w, 0.0));
    float cloud = smoothstep(0.0, 0.3, noise.r - 0.8 + sky[1].w * 0.7);
    float fromMoon = length(direction - sky[2].xyz) / sky[2].w;
    float disc = clamp((1.0 - fromMoon) * 16.0, 0.0, 1.0);
    vec3 halo = sky[3].rgb * (0.4 / (1.0 + fromMoon * 0.7 + fromMoon * fromMoon * 0.06));

    color += halo * 0.7 + Stars(direction) * sky[0].w * min(height * 5.0, 1.0);
    color = mix(color, sky[3].rgb * (0.72 + noise.g * 0.4), disc);
    color = mix(color, sky[1].rgb * (1.3 - cloud * 0.7) + halo, cloud * 0.85 * min(height * 8.0, 1.0));
    color = mix(color, fog.rgb, min(fog.a * 30.0, 1.0) * low);
    result = vec4(color * Vignette(gl_FragCoord.xy) + Dither(gl_FragCoord.xy), 1.0);
}
)";

}  // namespace vorn::detail::shaders
