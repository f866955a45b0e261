/*
 * Paints the 3D part of a frame with one sun, shadows, point lights and a sky. Paint first draws
 * the solids' depth as the sun sees them, then the view into a buffer of its own that can be
 * multisampled, and finally copies that into the caller's framebuffer. The shadow pass must come
 * first, because the lighting reads both the map and the matrix m_ToShadowMap that it leaves
 * behind. PaintSolids serves both passes, and the passes rely on the OpenGL state that PaintView
 * restores at its end.
 */
#include "host/window/ScenePainter.h"

#include <algorithm>
#include <utility>

#include "host/services/scene/Model.h"
#include "host/window/SceneShaders.h"
#include "host/window/Shader.h"
#include "host/window/TextureCache.h"

namespace host {
namespace {

/// Behind the right shoulder of someone who faces +x.
const XVec3 kToSun = XVec3{-0.50f, 0.68f, -0.54f}.Normalized();

constexpr PaintCost kFullCost = {.samples = 4, .shadowMapSize = 2048, .shadowTaps = 9};
constexpr PaintCost kFastCost = {.samples = 0, .shadowMapSize = 1024, .shadowTaps = 1};
/// How far from the eye there are shadows.
constexpr float kShadowReach = 28000.0f;
/// The share of the depth range that the first-person weapon has to itself.
constexpr double kWeaponDepth = 0.02;

/// The camera's projection gives depths from 0 to 1, where OpenGL wants them from -1.
void UseCamera(const XMatrix& view, const XMatrix& projection) {
    // Vectors are rows here, so this turns z into 2z - w: after the division by w, depth 0 becomes
    // -1, 0.5 becomes 0 and 1 stays 1.
    XMatrix widenDepth;
    widenDepth.At(2, 2) = 2.0f;
    widenDepth.At(3, 2) = -1.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf((projection * widenDepth).m);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.m);
}

/// Follows the eye in whole texels, or the shadows' edges would crawl.
XMatrix MakeSunView(const XVec3& eye, int shadowMapSize) {
    const XVec3 right = Cross(kWorldUp, kToSun).Normalized();
    // Halving the third axis makes the depth reach twice as far as the sides, 56000 units either
    // way, so that casters well towards the sun still fit. The minus sign makes depth grow away
    // from the sun.
    const XMatrix3 axes = XMatrix3{{right, Cross(kToSun, right), -kToSun / 2}}.Transposed();
    XVec3 centre = eye * axes / kShadowReach;
    // The map spans -1 to 1, so a texel is 2 / shadowMapSize wide. At 2048 texels, 0.3001 * 1024 =
    // 307.3 rounds to 307 and comes back as 0.2998. Depth, the third axis, needs no snapping.
    for (int axis = 0; axis < 2; ++axis)
        centre[axis] = std::round(centre[axis] * shadowMapSize / 2) * 2 / shadowMapSize;
    return XMatrix::FromMatrix3(
        {{axes.rows[0] / kShadowReach, axes.rows[1] / kShadowReach, axes.rows[2] / kShadowReach}}, -centre);
}

/// The solids' shader, with a shadow of 3 by 3 looks or of the middle one.
std::string SolidShader(int shadowTaps) {
    // Of the nine looks, numbered 0 to 8, number 4 is the middle one. The constants go in front of
    // the shader's text because GLSL wants them declared before use.
    const int firstTap = shadowTaps == 1 ? 4 : 0;
    return std::string(kSkyFunction) + "const int kFirstTap = " + std::to_string(firstTap) +
           ";\nconst int kShadowTaps = " + std::to_string(shadowTaps) + ";\n" + kSolidShader;
}

void SetColor(uint32_t color) {
    glColor4ub(RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color));
}

// Writes to the program in use, so glUseProgram(program) must come first. OpenGL ignores a name
// that the program does not have.
void SetUniform(GLuint program, const char* name, const XVec3& value) {
    glUniform3f(glGetUniformLocation(program, name), value.x, value.y, value.z);
}

/// The lights that come closest to the eye.
void SetLights(GLuint program, std::vector<LightRecord> lights, const XVec3& eye) {
    // Sorts by the distance to the edge of a light's reach, not to its centre: a light 500 away
    // with radius 400 comes before one 200 away with radius 50. The list is a copy, so the picture
    // keeps its order.
    std::ranges::sort(lights, {},
                      [&](const LightRecord& light) { return Distance(light.position, eye) - light.radius; });
    std::vector<float> places;
    std::vector<float> colors;
    const int count = Min(static_cast<int>(lights.size()), kMaxLights);
    for (const LightRecord& light : std::span(lights).first(count)) {
        places.insert(places.end(), {light.position.x, light.position.y, light.position.z, Max(light.radius, 1.0f)});
        colors.insert(colors.end(), {light.red, light.green, light.blue});
    }
    glUniform1i(glGetUniformLocation(program, "lightCount"), count);
    if (count == 0) return;
    glUniform4fv(glGetUniformLocation(program, "lightPlaces"), count, places.data());
    glUniform3fv(glGetUniformLocation(program, "lightColors"), count, colors.data());
}

/// Debug lines are opaque whatever their alpha, which callers often leave at 0.
void PaintLines(std::span<const DrawnLine> lines) {
    glDisable(GL_TEXTURE_2D);
    SetBlend(Blend::Alpha);
    glBegin(GL_LINES);
    for (const DrawnLine& line : lines) {
        SetColor(WithAlpha(line.color, 1.0f));
        glVertex3fv(&line.from.x);
        glVertex3fv(&line.to.x);
    }
    glEnd();
}

}  // namespace

// Sets only the factors; GL_BLEND must be enabled for them to count. Tint multiplies what is there
// by the source: 0.5 over 0.8 gives 0.4. Veil adds the source to what is there times the source's
// alpha: 0.2 with alpha 0.25 over 0.8 gives 0.2 + 0.2 = 0.4, and alpha 0 covers fully.
void SetBlend(Blend blend) {
    switch (blend) {
        case Blend::Alpha:
            return glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Add:
            return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        case Blend::Tint:
            return glBlendFunc(GL_ZERO, GL_SRC_COLOR);
        case Blend::Veil:
            return glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    }
}

// Members are initialised in the order of their declaration, so m_Cost has to be declared ahead of
// m_hSolidProgram, whose shader depends on its tap count.
ScenePainter::ScenePainter(TextureCache& textures, PaintQuality quality)
    : m_Cost(quality == PaintQuality::Fast ? kFastCost : kFullCost),
      m_Textures(textures),
      m_hSkyProgram(BuildProgram((std::string(kSkyFunction) + kSkyShader).c_str())),
      m_hSolidProgram(BuildProgram(SolidShader(m_Cost.shadowTaps).c_str(), kSolidVertexShader)) {
    glGenTextures(1, &m_hShadowMap);
    glBindTexture(GL_TEXTURE_2D, m_hShadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_Cost.shadowMapSize, m_Cost.shadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Makes a lookup return the result of a depth comparison instead of the depth, as a shadow
    // sampler needs; with linear filtering, neighbouring results can be blended.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);

    glGenFramebuffers(1, &m_hShadowBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_hShadowBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_hShadowMap, 0);
    // The framebuffer has no colour attachment, so drawing and reading colour are turned off for
    // it; otherwise OpenGL may call it incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);

    glGenFramebuffers(1, &m_hViewBuffer);
    glGenRenderbuffers(1, &m_hColor);
    glGenRenderbuffers(1, &m_hDepth);
}

void ScenePainter::Paint(const ScenePicture& picture, GLuint target, ScreenSize size) {
    CastShadows(picture);
    UseOwnBuffer(size);
    PaintView(picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Resolves the samples into single pixels. A multisampled source must be copied without
    // scaling, hence the equal rectangles.
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the target for reading too, since the painter's gamma step and Read take their pixels
    // from it.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void ScenePainter::UseOwnBuffer(ScreenSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_hViewBuffer);
    // Stores the new size and compares the old one with it, so the buffers are allocated again
    // only when the size changes.
    if (std::exchange(m_Size, size) != size) {
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            // Asking for more samples than the driver offers is an error that would leave the
            // buffer without storage. Colour and depth go through the same call, as their sample
            // counts must agree.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, Min(m_Cost.samples, mostSamples), format, size.width,
                                             size.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(m_hColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(m_hDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    glViewport(0, 0, size.width, size.height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScenePainter::CastShadows(const ScenePicture& picture) {
    m_ToShadowMap = MakeSunView(picture.eye, m_Cost.shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, m_hShadowBuffer);
    glViewport(0, 0, m_Cost.shadowMapSize, m_Cost.shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    // MakeSunView already scales into OpenGL's -1 to 1 cube, so no projection is needed.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(m_ToShadowMap.m);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    // Only these cast shadows; the weapon and the translucent solids do not.
    PaintSolids(picture.solids);
}

void ScenePainter::PaintView(const ScenePicture& picture) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky, which lies at depth 1, pass against the cleared depth of 1.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    UseLighting(picture);
    UseCamera(picture.view, picture.weaponProjection);
    // The weapon gets depths 0 to 0.02 and the world 0.02 to 1, so the weapon does not sink into a
    // wall: its depth 0.9 is stored as 0.018, in front of the world's nearest.
    glDepthRange(0.0, kWeaponDepth);
    PaintSolids(picture.weapon);
    glDepthRange(kWeaponDepth, 1.0);
    UseCamera(picture.view, picture.projection);
    PaintSolids(picture.solids);

    // What follows is still hidden by solids but hides nothing itself.
    glDepthMask(GL_FALSE);
    PaintSky(picture);
    glEnable(GL_BLEND);
    SetBlend(Blend::Alpha);
    // PaintSky left its own program and camera in place. The lighting values stay with the solids'
    // program and need no second upload.
    glUseProgram(m_hSolidProgram);
    UseCamera(picture.view, picture.projection);
    PaintSolids(picture.translucentSolids);

    glUseProgram(0);
    glDisable(GL_CULL_FACE);
    PaintTriangles(picture);
    PaintLines(picture.lines);
    // glClear obeys the depth mask, so the next frame could not clear its depth buffers without
    // this.
    glDepthMask(GL_TRUE);
    // The shadow pass of the next frame needs the full range as well.
    glDepthRange(0.0, 1.0);
}

void ScenePainter::PaintSky(const ScenePicture& picture) {
    glUseProgram(m_hSkyProgram);
    SetUniform(m_hSkyProgram, "sun", kToSun);
    UseCamera({}, {});
    // The transpose of a rotation is its inverse. The eye's position is left out, so the sky does
    // not shift as the eye moves.
    const XMatrix3 toWorld = picture.view.ToMatrix3().Transposed();
    glBegin(GL_QUADS);
    for (const XVec2 corner : {XVec2{-1.0f, -1.0f}, XVec2{-1.0f, 1.0f}, XVec2{1.0f, 1.0f}, XVec2{1.0f, -1.0f}}) {
        // Undoes the projection to get the ray through a corner: where At(0, 0) is 0.5, x = 1
        // becomes 2. The rays stay unnormalized, because only then does interpolating between the
        // corners give the right direction in between.
        const XVec3 inView{corner.x / picture.projection.At(0, 0), corner.y / picture.projection.At(1, 1), 1.0f};
        const XVec3 direction = inView * toWorld;
        glTexCoord3fv(&direction.x);
        glVertex3f(corner.x, corner.y, 1.0f);
    }
    glEnd();
}

void ScenePainter::UseLighting(const ScenePicture& picture) {
    const GLuint program = m_hSolidProgram;
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, m_hShadowMap);
    SetUniform(program, "sun", kToSun);
    SetUniform(program, "eye", picture.eye);
    glUniform1f(glGetUniformLocation(program, "brightness"), picture.brightness);
    glUniform1f(glGetUniformLocation(program, "shadowTexel"), 1.0f / m_Cost.shadowMapSize);
    glUniformMatrix4fv(glGetUniformLocation(program, "toShadowMap"), 1, GL_FALSE, m_ToShadowMap.m);
    SetLights(program, picture.lights, picture.eye);
}

// Works with whatever program and matrices are set, as the shadow pass uses it too. The corners
// are placed in the world here, so the modelview matrix holds only the view.
void ScenePainter::PaintSolids(std::span<const Solid> solids) {
    glBegin(GL_TRIANGLES);
    for (const Solid& solid : solids) {
        const XVec3 half = solid.box.Size() / 2;
        SetColor(solid.color);
        // Travels in a second set of texture coordinates and stays the same for the whole solid.
        glMultiTexCoord4f(GL_TEXTURE1, half.x, half.y, half.z, solid.grid);
        m_Corners.clear();
        AppendBoxCorners(solid.box, m_Corners);
        for (size_t i = 0; i < m_Corners.size(); ++i) {
            // Three corners make a triangle, which gets one flat normal from the cross product of
            // two of its edges.
            if (i % 3 == 0) {
                const XVec3 facing = Cross(m_Corners[i + 1] - m_Corners[i], m_Corners[i + 2] - m_Corners[i]);
                const XVec3 normal = solid.placement.TransformNormal(facing).Normalized();
                glNormal3fv(&normal.x);
            }
            // Taken before the placement, so it moves and turns with the solid.
            const XVec3 inBox = m_Corners[i] - solid.box.Centre();
            const XVec3 position = solid.placement.TransformPoint(m_Corners[i]);
            glTexCoord3fv(&inBox.x);
            glVertex3fv(&position.x);
        }
    }
    glEnd();
}

void ScenePainter::PaintTriangles(const ScenePicture& picture) {
    if (picture.vertices.empty()) return;

    const MarkVertex& first = picture.vertices.front();
    // The pointers lead straight into the picture's vertices, which must stay where they are until
    // the last glDrawArrays.
    glVertexPointer(3, GL_FLOAT, sizeof first, &first.position);
    glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, sizeof first, &first.color);
    glTexCoordPointer(2, GL_FLOAT, sizeof first, &first.u);
    constexpr GLenum kArrays[] = {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY};
    for (const GLenum array : kArrays) glEnableClientState(array);
    glEnable(GL_TEXTURE_2D);
    // The marks on a model lie exactly in its faces.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the marks towards the eye; otherwise rounding would let the face show
    // through in patches.
    glPolygonOffset(-1.0f, -2.0f);

    // The runs follow one another in the vertices: counts of 6 and 3 start at 0 and 6. Together
    // they must not exceed the number of vertices.
    GLint start = 0;
    for (const TriangleRun& run : picture.runs) {
        SetBlend(run.blend);
        m_Textures.Bind(run.file, true, false);
        glDrawArrays(GL_TRIANGLES, start, static_cast<GLsizei>(run.count));
        start += static_cast<GLint>(run.count);
    }

    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const GLenum array : kArrays) glDisableClientState(array);
}

}  // namespace host
