/*
 * Holds the GLSL 1.20 text for the sky and for solids, as pieces to be joined before compiling.
 * The sky function must come first in both fragment programs, since it carries the version line
 * and declares the sun uniform and Sky, which the other two use. The solid vertex shader is
 * complete by itself, but its varyings must keep the names and types that the solid fragment
 * shader declares. Haze blends a surface into the Sky of its own direction, by about 63 percent at
 * a distance of 110000. Shadow looks number a 3 by 3 grid, so look 4 is its centre.
 */
#pragma once

// The look of the level: a clear afternoon, with one sun, light from the sky, and haze.

namespace host {

/// The sky's colour in a direction, which is also the colour of the haze. It goes before both fragment shaders.
inline constexpr char kSkyFunction[] = R"(#version 120
    uniform vec3 sun;
    vec3 Sky(vec3 direction) {
        vec3 color = mix(vec3(0.84, 0.88, 0.90), vec3(0.36, 0.57, 0.80), pow(clamp(direction.y, 0.0, 1.0), 0.55));
        return color + vec3(0.30, 0.22, 0.08) * pow(max(dot(direction, sun), 0.0), 14.0);
    }
)";

/// For a rectangle over the screen whose texture coordinates are directions.
inline constexpr char kSkyShader[] = R"(
    float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }
    float Noise(vec2 point) {
        vec2 cell = floor(point);
        vec2 t = smoothstep(0.0, 1.0, point - cell);
        return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x),
                   mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), t.x), t.y);
    }
    void main() {
        vec3 direction = normalize(gl_TexCoord[0].xyz);
        vec2 overhead = direction.xz / (max(direction.y, 0.0) + 0.15) * 1.6;
        float billows = 0.6 * Noise(overhead) + 0.27 * Noise(overhead * 2.3) + 0.13 * Noise(overhead * 5.1);
        float cloud = smoothstep(0.5, 0.85, billows) * smoothstep(0.02, 0.25, direction.y);
        float disc = smoothstep(0.9990, 0.9996, dot(direction, sun));
        gl_FragColor = vec4(mix(Sky(direction), vec3(0.98, 0.97, 0.95), max(0.7 * cloud, disc)), 1.0);
    }
)";

/// Vertices are in the world. Texture coordinate 0 is the place within the box, and 1 has its half size and its grid.
inline constexpr char kSolidVertexShader[] = R"(#version 120
    varying vec3 position, normal, inBox;
    varying vec4 shape;
    void main() {
        position = gl_Vertex.xyz;
        normal = gl_Normal;
        inBox = gl_MultiTexCoord0.xyz;
        shape = gl_MultiTexCoord1;
        gl_FrontColor = gl_Color;
        gl_Position = ftransform();
    }
)";

// The solid shader's two arrays spell out this 8, because text in a raw string cannot see a C++
// constant, so all three change together. Its loop runs to lightCount, which must not exceed this
// number. A light's w is its range and must not be zero, since the distance is divided by it. At
// half the range reach is 0.5, which squared gives 0.25; the angle then scales that from 0.35 for
// a face turned away to 1 for one facing the light, so from 0.0875 to 0.25. These lights are added
// after brightness is applied, which leaves them undimmed.
inline constexpr int kMaxLights = 8;

/// Follows kSkyFunction and the constants kFirstTap and kShadowTaps, the looks at the shadow map of 3 by 3.
inline constexpr char kSolidShader[] = R"(
    uniform vec3 eye;
    uniform float brightness;
    uniform sampler2DShadow shadowMap;
    uniform mat4 toShadowMap;
    uniform float shadowTexel;
    uniform int lightCount;
    uniform vec4 lightPlaces[8];
    uniform vec3 lightColors[8];
    varying vec3 position, normal, inBox;
    varying vec4 shape;

    float Sunlit() {
        vec3 place = (toShadowMap * vec4(position + normal * 60.0 + sun * 60.0, 1.0)).xyz * 0.5 + 0.5;
        float lit = 0.0;
        for (int i = kFirstTap; i < kFirstTap + kShadowTaps; ++i) {
            vec2 offset = (vec2(i / 3, i - i / 3 * 3) - 1.0) * shadowTexel;
            lit += shadow2D(shadowMap, vec3(place.xy + offset, place.z)).r / float(kShadowTaps);
        }
        vec3 fromMiddle = abs(place - 0.5);
        return mix(lit, 1.0, smoothstep(0.45, 0.5, max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)));
    }

    // Lines of about a pixel that fade before they come close enough to flicker.
    float Grid(float spacing) {
        vec2 along = abs(normal.y) > 0.5 ? position.xz : abs(normal.x) > 0.5 ? position.zy : position.xy;
        vec2 cell = along / spacing;
        vec2 pixel = fwidth(cell);
        vec2 line = (1.0 - smoothstep(vec2(0.002), 0.004 + pixel * 1.2, abs(fract(cell + 0.5) - 0.5)));
        line *= 1.0 - smoothstep(0.02, 0.25, pixel);
        float checker = mod(floor(cell.x) + floor(cell.y), 2.0) - 0.5;
        return 1.0 - 0.16 * max(line.x, line.y) + 0.03 * checker * (1.0 - smoothstep(0.1, 0.5, max(pixel.x, pixel.y)));
    }

    // A face lies on one side of its box; near an edge it comes close to a second.
    float Edge() {
        vec3 near = 1.0 - smoothstep(vec3(0.0), fwidth(inBox) * 1.5 + 0.1, shape.xyz - abs(inBox));
        return 1.0 - 0.18 * clamp(near.x + near.y + near.z - 1.0, 0.0, 1.0);
    }

    void main() {
        vec3 color = gl_Color.rgb * (shape.w > 0.0 ? Grid(shape.w) : Edge());

        vec3 light = mix(vec3(0.70, 0.66, 0.61), vec3(0.66, 0.71, 0.80), 0.5 + 0.5 * normal.y);
        light *= 1.0 - 0.07 * abs(normal.z);
        light *= mix(0.82, 1.0, max(normal.y, smoothstep(0.0, 1200.0, position.y)));
        light += vec3(0.48, 0.41, 0.28) * max(dot(normal, sun), 0.0) * Sunlit();
        light *= brightness;
        for (int i = 0; i < lightCount; ++i) {
            vec3 toLight = lightPlaces[i].xyz - position;
            float reach = clamp(1.0 - length(toLight) / lightPlaces[i].w, 0.0, 1.0);
            light += lightColors[i] * reach * reach * (0.35 + 0.65 * max(dot(normal, normalize(toLight)), 0.0));
        }

        vec3 way = position - eye;
        float haze = 1.0 - exp(-pow(length(way) / 110000.0, 1.6));
        gl_FragColor = vec4(mix(color * light, Sky(normalize(way)), haze), gl_Color.a);
    }
)";

}  // namespace host
