/*
 * Flattens the recorded scene and draw list into a ScenePicture of boxes, textured triangles and
 * lines. ComposeScene empties the picture, sets the camera and lights, and then hands each kind of
 * thing to a Composer, which appends to the picture's lists. Triangles share one vertex list, cut
 * into runs by texture file, and the order of the calls is the order of blending. Particles are
 * gathered first and added later, once they can be sorted together.
 */
#include "host/driver/ScenePicture.h"

#include <algorithm>

#include "host/services/StandInPictures.h"
#include "host/services/scene/Scene.h"

namespace host {
namespace {

constexpr float kUnlitBrightness = 0.3f;
/// A spark's streak is as long as the way that it flies in this time.
constexpr float kSparkExposure = 0.025f;
/// How far a walker's feet swing, in radians.
constexpr float kStrideAngle = 0.4f;
constexpr uint32_t kEffectSphereColor = 0xa080c8ff;

float GridOf(Surface surface) {
    switch (surface) {
        case Surface::Concrete:
            return 1000.0f;
        case Surface::Tile:
        case Surface::Water:
            return 500.0f;
        case Surface::Sand:
            return 4000.0f;
        default:
            return 0.0f;
    }
}

/// A part that swings does so about the middle of its top, with the time of the model's animation.
XMatrix PoseOf(const ModelPart& part, float animationTime) {
    // The shift to the hinge and back makes the part turn about its top and not about the model's
    // origin. One unit of animation time is a full swing: at 0.25 the sine is 1, so a swing of 1
    // gives 0.4 radians and a swing of -1 gives -0.4.
    if (part.swing == 0.0f) return {};
    const XVec3 hinge{part.box.Centre().x, part.box.max.y, 0.0f};
    const float angle = part.swing * kStrideAngle * std::sin(kTwoPi * animationTime);
    return XMatrix::MakeTranslation(-hinge) * XMatrix::MakeRotationAxis({0.0f, 0.0f, 1.0f}, angle) *
           XMatrix::MakeTranslation(hinge);
}

// Appends to a picture whose view is already set, because the constructor reads the camera's right
// and up axes from it. It keeps references to its arguments, and its specks point into the scene's
// particles, so the scene must stay unchanged until AddParticles is done.
class Composer {
public:
    Composer(const FileOfTexture& fileOf, ScenePicture& picture)
        : m_FileOf(fileOf),
          m_Picture(picture),
          m_Right(picture.view.ToMatrix3().Column(0)),
          m_Up(picture.view.ToMatrix3().Column(1)) {}

    void AddLevel(const Level& level);
    void AddModel(const Instance& instance, std::vector<Solid>& solids);
    void GatherParticles(const Instance& instance);
    void AddPool(const BloodMarkRecord& pool);
    void AddBatch(const Mark& batch, const XMatrix& placement = {});
    void AddParticles();
    void AddSprite(const Sprite& sprite);
    void AddWireBox(const DrawnBox& box);
    void AddWireSphere(const DrawnSphere& sphere);

private:
    struct Speck {
        const Particle* particle;
        float fade;
        float distance;
    };

    void UseTexture(TextureHandle texture);
    void UseFile(const std::string& file);
    void AddVertex(const MarkVertex& vertex);
    void AddQuad(const XVec3& centre, const XVec3& halfWidth, const XVec3& halfHeight, uint32_t color);
    void AddBillboard(const XVec3& centre, XVec2 size, float rotation, uint32_t color);

    const FileOfTexture& m_FileOf;
    ScenePicture& m_Picture;
    const XVec3 m_Right;
    const XVec3 m_Up;
    std::vector<Speck> m_Specks;
    std::optional<TextureHandle> m_hTexture;
};

void Composer::AddLevel(const Level& level) {
    for (const Block& block : level.blocks) {
        if (!block.visible || block.surface == Surface::Sky) continue;
        (AlphaOf(block.color) == 0xff ? m_Picture.solids : m_Picture.translucentSolids)
            .push_back({.box = block.box, .color = block.color, .grid = GridOf(block.surface)});
    }
}

// The caller picks the list for the boxes, but the marks on the model go to the shared vertices in
// either case, moved by the same placement.
void Composer::AddModel(const Instance& instance, std::vector<Solid>& solids) {
    const XMatrix placement = instance.GetPlacement();
    for (const ModelPart& part : instance.model.parts) {
        solids.push_back({part.box, PoseOf(part, instance.animation.time) * placement, part.color});
    }
    for (const Mark& mark : instance.marks) AddBatch(mark, placement);
}

void Composer::GatherParticles(const Instance& instance) {
    if (instance.attachedSystem) GatherParticles(*instance.attachedSystem);
    if (!instance.particles) return;
    for (const Particle& particle : instance.particles->GetParticles()) {
        m_Specks.push_back(
            {&particle, instance.particles->controls.fade, DistanceSquared(particle.position, m_Picture.eye)});
    }
}

void Composer::AddPool(const BloodMarkRecord& pool) {
    UseFile(StandInFile("blood_pool"));
    // The pool is a fan around vertex 0. The remainder leads from the last rim point back to
    // vertex 1 and so closes the rim.
    for (size_t rim = 0; rim < BloodMarkRecord::kRimPoints; ++rim) {
        AddVertex(pool.vertices[0]);
        AddVertex(pool.vertices[1 + rim]);
        AddVertex(pool.vertices[1 + (rim + 1) % BloodMarkRecord::kRimPoints]);
    }
}

void Composer::AddBatch(const Mark& batch, const XMatrix& placement) {
    UseTexture(batch.texture);
    // Dividing and multiplying by 3 drops an unfinished triangle: of 8 vertices, 6 are used.
    for (size_t i = 0; i < batch.vertices.size() / 3 * 3; ++i) {
        MarkVertex vertex = batch.vertices[i];
        vertex.position = placement.TransformPoint(vertex.position);
        AddVertex(vertex);
    }
}

/// Look by look, so that flames shine through their smoke, and within a look from back to front.
void Composer::AddParticles() {
    // The look serves as the index, so these names must keep the order of ParticleLook's values.
    static const std::string kFiles[] = {StandInFile("particle_puff"), StandInFile("particle_glow"),
                                         StandInFile("particle_speck"), StandInFile("particle_spark")};
    std::ranges::sort(m_Specks, {},
                      [](const Speck& speck) { return std::pair(speck.particle->emitter->look, -speck.distance); });
    for (const auto& [particle, fade, distance] : m_Specks) {
        const ParticleLook look = particle->emitter->look;
        const uint32_t color = ScaleAlpha(particle->Color(), Saturate(fade));
        const float size = particle->Size();
        UseFile(kFiles[static_cast<int>(look)]);
        if (look == ParticleLook::Spark) {
            // Square both to the flight and to the line of sight, so the streak turns its width to
            // the eye.
            const XVec3 across = Cross(particle->velocity, particle->position - m_Picture.eye).Normalized();
            AddQuad(particle->position, particle->velocity * kSparkExposure, across * (size / 2), color);
        } else {
            AddBillboard(particle->position, {size, size}, particle->rotation, color);
        }
    }
}

// An animated sprite fades by the fourth power of its phase, so it holds on and then goes quickly:
// at phase 0.5 it keeps about 0.94 of its alpha, at 0.9 about 0.34.
void Composer::AddSprite(const Sprite& sprite) {
    UseTexture(sprite.texture);
    // A stand-in has no frames to play, so it dies away as the last frames would.
    const float fade = sprite.mode == SpriteMode::Animated ? 1.0f - Square(Square(Saturate(sprite.phase))) : 1.0f;
    AddBillboard(sprite.position, sprite.size, sprite.rotation, ScaleAlpha(sprite.color, fade));
}

void Composer::AddWireBox(const DrawnBox& box) {
    const XMatrix placement = XMatrix::FromMatrix3(XMatrix3::FromEuler(box.angles), box.origin);
    // Each bit of the number picks the high side on one axis: 1 for x, 2 for y, 4 for z. So corner
    // 5 has the high x, the low y and the high z.
    const auto corner = [&](int bits) {
        const auto& [low, high] = box.box;
        return placement.TransformPoint(
            {bits & 1 ? high.x : low.x, bits & 2 ? high.y : low.y, bits & 4 ? high.z : low.z});
    };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // An edge is added only from its low end, which gives 12 lines and none twice: corner
            // 5 lacks just the 2 and leads to 7.
            if (!(from & axis)) m_Picture.lines.push_back({corner(from), corner(from | axis), box.color});
        }
    }
}

void Composer::AddWireSphere(const DrawnSphere& sphere) {
    constexpr int kSegments = 48;
    // One circle around each axis: for axis 2 the cosine moves x and the sine moves y. Point 48
    // comes back to point 0 and closes the circle.
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int segment) {
            const float angle = kTwoPi * static_cast<float>(segment) / kSegments;
            XVec3 onCircle = sphere.centre;
            onCircle[(axis + 1) % 3] += sphere.radius * std::cos(angle);
            onCircle[(axis + 2) % 3] += sphere.radius * std::sin(angle);
            return onCircle;
        };
        for (int i = 0; i < kSegments; ++i) m_Picture.lines.push_back({point(i), point(i + 1), sphere.color});
    }
}

void Composer::UseTexture(TextureHandle texture) {
    if (m_hTexture == texture) return;
    UseFile(m_FileOf(texture));
    m_hTexture = texture;
}

void Composer::UseFile(const std::string& file) {
    // The handle is forgotten, since the current run may no longer be its own. Otherwise texture
    // A, then a particle's file, then A again would leave the last triangles in the particle's
    // run.
    m_hTexture.reset();
    // Neighbours with the same file share a run. The blend follows from the file, so the name
    // alone decides.
    if (!m_Picture.runs.empty() && m_Picture.runs.back().file == file) return;
    m_Picture.runs.push_back({file, AddsLight(file) ? Blend::Add : Blend::Alpha});
}

// Needs a run to count in, so UseFile or UseTexture must come first. The counts of the runs
// together match the number of vertices.
void Composer::AddVertex(const MarkVertex& vertex) {
    m_Picture.vertices.push_back(vertex);
    ++m_Picture.runs.back().count;
}

void Composer::AddQuad(const XVec3& centre, const XVec3& halfWidth, const XVec3& halfHeight, uint32_t color) {
    const MarkVertex corners[] = {{centre - halfWidth + halfHeight, color, 0.0f, 0.0f},
                                  {centre + halfWidth + halfHeight, color, 1.0f, 0.0f},
                                  {centre + halfWidth - halfHeight, color, 1.0f, 1.0f},
                                  {centre - halfWidth - halfHeight, color, 0.0f, 1.0f}};
    for (const int corner : {0, 1, 2, 0, 2, 3}) AddVertex(corners[corner]);
}

void Composer::AddBillboard(const XVec3& centre, XVec2 size, float rotation, uint32_t color) {
    const float sine = std::sin(rotation);
    const float cosine = std::cos(rotation);
    AddQuad(centre, (m_Right * cosine + m_Up * sine) * (size.x / 2), (m_Up * cosine - m_Right * sine) * (size.y / 2),
            color);
}

// Clearing keeps the vectors' capacity for the next frame. The camera and lights are left as they
// were, so they are out of date whenever isShown is false.
void Clear(ScenePicture& picture) {
    picture.solids.clear();
    picture.translucentSolids.clear();
    picture.weapon.clear();
    picture.vertices.clear();
    picture.runs.clear();
    picture.lines.clear();
}

void TakeCameraAndLights(const Scene& scene, ScenePicture& picture) {
    const XViewer& viewer = scene.GetViewer();
    picture.eye = viewer.origin;
    picture.view = viewer.view;
    picture.projection = viewer.projection;
    picture.weaponProjection = scene.GetWeaponProjection();
    picture.lights = scene.frame.lights;

    const int32_t room = scene.level.RoomAt(viewer.origin);
    // A place outside the rooms counts as lit. The test for kNoRoom must come first, as that value
    // is no index.
    picture.brightness = room == kNoRoom || scene.level.rooms[static_cast<size_t>(room)].lit ? 1.0f : kUnlitBrightness;
}

}  // namespace

void ComposeScene(const Scene& scene, const DrawList& drawn, const FileOfTexture& fileOf, ScenePicture& picture) {
    Clear(picture);
    picture.isShown = scene.frame.rendered && scene.HasViewer() && !scene.level.blocks.empty();
    if (!picture.isShown) return;

    TakeCameraAndLights(scene, picture);
    Composer composer(fileOf, picture);
    composer.AddLevel(scene.level);
    for (const auto& [handle, instance] : scene.GetInstances()) {
        if (!instance.flags.Has(RenderFlag::Visible)) continue;
        // An instance with needsAdding set gives no boxes here, but its particles are still
        // gathered.
        if (!instance.needsAdding) composer.AddModel(instance, picture.solids);
        composer.GatherParticles(instance);
    }
    for (const Instance* model : scene.GetFrameModels()) {
        composer.AddModel(*model, model->isInView ? picture.weapon : picture.solids);
    }

    for (const BloodMarkRecord& pool : scene.pools) composer.AddPool(pool);
    for (const BloodMarkRecord& pool : scene.frame.growingPools) composer.AddPool(pool);
    for (const Batch& batch : scene.frame.batches) {
        // Marks are blended before the particles and the other batches after them, so the batches
        // are walked twice.
        if (batch.mode == BatchMode::Mark) composer.AddBatch(batch);
    }
    composer.AddParticles();
    for (const Batch& batch : scene.frame.batches) {
        if (batch.mode != BatchMode::Mark) composer.AddBatch(batch);
    }
    for (const DrawnSprite& sprite : drawn.sprites) composer.AddSprite(sprite);

    // The assignment replaces the whole list, so it must come before the wire shapes, which append
    // to it.
    picture.lines = drawn.lines;
    for (const DrawnBox& box : drawn.boxes) composer.AddWireBox(box);
    for (const DrawnSphere& sphere : drawn.spheres) composer.AddWireSphere(sphere);
    if (const EffectSphere& sphere = scene.effectSphere; sphere.mode == SceneEffectMode::Sphere) {
        composer.AddWireSphere({sphere.centre, Max(sphere.radiusA, sphere.radiusB), kEffectSphereColor});
    }
}

}  // namespace host
