/*
 * Keeps the level, the lasting instances and the models shown in the current frame, and answers
 * the client's calls about them. Lasting instances are found by handle and stay until they are
 * deleted or the scene is cleared. Each entity added in a frame also gets a frame model, found by
 * render id, whose memory is used again in later frames. EndFrame only marks these as stale; the
 * next view, entity or render call then starts a new frame number. The view has to be set before
 * first-person entities are added, since they are placed by it.
 */
#include "host/services/scene/Scene.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "base/Text.h"
#include "engine/EntityState.h"
#include "host/services/Services.h"

namespace host {
namespace {

constexpr float kWeaponNearDistance = 10.0f;
constexpr float kWeaponFarDistance = 10000.0f;

/// The view's axes are right, up and forward. The world is left-handed: facing +x, +z is on the left.
XMatrix MakeView(const XViewer& viewer) {
    XEuler angles;
    if (viewer.anglesSet) {
        angles = viewer.angles;
    } else {
        // A direction holds no roll, so the viewer's own roll is put in afterwards. When angles
        // are set, the point to look at is ignored.
        angles = (viewer.lookAt - viewer.origin).ToEuler();
        angles.roll = viewer.roll;
    }
    XVec3 forward, up, left;
    angles.ToAxes(&forward, &up, &left);
    // Vectors are rows here, so the axes have to be the columns: each product is then the vector's
    // length along one axis. Left is negated to give right.
    const XMatrix3 rotation = XMatrix3{{-left, up, forward}}.Transposed();
    return XMatrix::FromMatrix3(rotation, -viewer.origin * rotation);
}

/// The field of view is the horizontal one of a 4:3 screen; a wider screen shows more. Depth runs from 0 to 1.
XMatrix MakeProjection(float fov, float aspect, float nearDistance, float farDistance) {
    constexpr float kPlainAspect = kVirtualScreenWidth / kVirtualScreenHeight;
    // The clamp keeps the tangent away from zero and from its pole at 180 degrees. An angle of 90
    // gives a zoom of 4/3: a 4:3 screen then has a horizontal scale of 1, and a 16:9 screen 0.75,
    // which shows more at the sides and the same height.
    const float zoom = kPlainAspect / std::tan(ToRadians(Clamp(fov, 1.0f, 179.0f)) / 2);
    // After the division by the distance ahead, a point at the near distance gets depth 0 and one
    // at the far distance 1. The two distances must differ.
    const float depth = farDistance / (farDistance - nearDistance);
    return {{zoom / aspect, 0, 0, 0, 0, zoom, 0, 0, 0, 0, depth, 1, 0, 0, -nearDistance * depth, 0}};
}

/// The first-person models are given in the view's space; everything that asks about them wants the world's.
void PlaceInView(Instance& model, const XViewer& viewer) {
    // The inverse of a rotation is its transpose, so this turns the view's columns back into rows
    // that hold the view's axes in world space.
    const XMatrix3 viewAxes = viewer.view.ToMatrix3().Transposed();
    const auto& [right, up, forward] = viewAxes.rows;
    // The position counts along right, up and forward, but a model's own axes are forward, up and
    // left. Hence the other order and the negated right for the angles: a model with zero angles
    // faces the way the viewer looks.
    model.Place(viewer.origin + model.position * viewAxes,
                XEuler::FromMatrix3(XMatrix3::FromEuler(model.angles) * XMatrix3{{forward, up, -right}}));
    model.isInView = true;
}

/// The hands hold the weapon by its grip, so they go wherever the frame's weapon goes, through a reload, a stroke or a
/// recoil alike. Without a weapon they rest where one is held.
void PlaceHandsInView(Instance& hands, const XViewer& viewer, const Instance* weapon) {
    if (!weapon || !weapon->isInView) {
        // This adds 250 to the right, 290 down and 840 ahead, while the position is still in the
        // view's space; PlaceInView then takes it to the world.
        hands.position += kViewWeaponOrigin;
        return PlaceInView(hands, viewer);
    }
    // The weapon is already placed in the world, so its place is copied as it is and replaces the
    // one from the hands' own record.
    hands.Place(weapon->position, weapon->angles);
    hands.isInView = true;
}

}  // namespace

void Scene::Advance(float seconds) {
    for (auto& [handle, instance] : m_Instances) instance.Simulate(seconds);
}

// The finished frame stays readable as the last one, and recording goes on in an empty one. The
// frame models can still be found until the next frame begins.
void Scene::EndFrame() {
    lastFrame = std::exchange(frame, {});
    m_bModelsStale = true;
}

Scene::Scene(Services& services) : m_Services(services), m_Renderer(services.renderer) {
    Clear();
}

// Models already made, refused paths and the handle counter outlive a clear, so the counter does
// not hand out an old number again.
void Scene::Clear() {
    level = {};
    frame = {};
    pools.clear();
    effectSphere = {};
    m_Viewer.room = kNoRoom;
    m_bHasViewer = false;
    m_Instances.clear();
    m_InstanceIndex.Clear();
    m_FrameModels.clear();
    // Clearing the map invalidates the remembered position, which must not be followed afterwards.
    m_LastFrameModel = m_FrameModels.end();
}

// Instances refer to the model returned here, and MakeFrameModel compares models by address, so an
// entry must not move or be replaced while in use. Spellings with the same canonical name share
// one model, made from the first path given.
Model& Scene::ObtainModel(std::string_view path) {
    const auto [entry, isNew] = m_Models.try_emplace(CanonicalName(path));
    if (isNew) entry->second = MakeModel(path);
    return entry->second;
}

Instance& Scene::CreateEntityInstance(std::string_view modelPath, bool isStatic) {
    Instance& instance = AddInstance(modelPath, m_hNextInstance++ | (isStatic ? kStaticInstanceBit : 0));
    instance.needsAdding = !isStatic;
    return instance;
}

// The index holds a pointer to the instance, so the map and the index must change together. A
// handle already in the map keeps its old instance.
Instance& Scene::AddInstance(std::string_view modelPath, InstanceHandle handle) {
    const Model& model = ObtainModel(modelPath);
    Instance& instance = m_Instances.try_emplace(handle, model, handle, m_Services.trace).first->second;
    m_InstanceIndex.Insert(handle, &instance);
    if (!model.attachedSystem.empty()) {
        instance.attachedSystem =
            std::make_unique<Instance>(ObtainModel(model.attachedSystem), handle, m_Services.trace);
    }
    return instance;
}

// Affects only later calls to CreateInstance and RestoreInstance; instances that exist stay, and
// CreateEntityInstance does not ask.
void Scene::RefuseModel(std::string_view path) {
    m_RefusedModels.insert(CanonicalName(path));
}

// An empty part matches every instance. The pointers must not be kept past the deletion of an
// instance.
std::vector<Instance*> Scene::FindInstances(std::string_view pathPart) {
    std::vector<Instance*> found;
    for (auto& [handle, instance] : m_Instances) {
        if (instance.model.path.find(pathPart) != std::string::npos) found.push_back(&instance);
    }
    return found;
}

XMatrix Scene::GetWeaponProjection() const {
    // The client reckons with a picture that is larger by the ratio of the two angles.
    XMatrix projection = MakeProjection(m_Viewer.fov, m_Viewer.aspect, kWeaponNearDistance, kWeaponFarDistance);
    // Only the horizontal and vertical scales change, not the depth. A view of 80 degrees with a
    // weapon angle of 40 doubles both; the lower limit of 1 prevents a division by zero.
    for (const int axis : {0, 1}) projection.At(axis, axis) *= m_Viewer.fov / Max(m_Viewer.hudFov, 1.0f);
    return projection;
}

std::vector<const Instance*> Scene::GetFrameModels() const {
    std::vector<const Instance*> models;
    for (const auto& [renderId, model] : m_FrameModels) {
        if (IsCurrent(model)) models.push_back(&model.instance);
    }
    return models;
}

// Raises the frame number once after each EndFrame, however many calls follow. Models that carry
// an older number no longer count as current, but their memory stays for reuse.
void Scene::DropStaleModels() {
    if (std::exchange(m_bModelsStale, false)) ++m_nModelFrame;
}

/// The model of a render id, or where it would go. A frame adds most of its entities in the order of their render ids,
/// and asks for the model that it has just added, so these are tried first.
Scene::FrameModels::iterator Scene::FindFrameModel(int32_t renderId) {
    if (m_LastFrameModel != m_FrameModels.end()) {
        if (m_LastFrameModel->first == renderId) return m_LastFrameModel;
        const auto next = std::next(m_LastFrameModel);
        if (next != m_FrameModels.end() && next->first == renderId) return next;
    }
    // Where the id is missing, this is the first larger one, which is the right hint for inserting
    // it.
    return m_FrameModels.lower_bound(renderId);
}

/// A new model, in the memory of an earlier frame's model of the same render id where there is one, since a level's
/// entities are added again every frame. It holds `heldItems` where given.
Instance& Scene::MakeFrameModel(int32_t renderId, const Model& model, InstanceHandle handle,
                                const HeldItems* heldItems) {
    auto entry = FindFrameModel(renderId);
    const bool isNew = entry == m_FrameModels.end() || entry->first != renderId;
    if (isNew) entry = m_FrameModels.try_emplace(entry, renderId, model, handle, m_Services.trace);
    m_LastFrameModel = entry;
    FrameModel& made = entry->second;
    made.frame = m_nModelFrame;
    Instance& instance = made.instance;
    // The same model and handle as before need no rebuilding; the instance is only renewed.
    if (!isNew && &instance.model == &model && instance.handle == handle) {
        instance.Renew(heldItems);
        return instance;
    }

    if (!isNew) {
        // An instance is bound to its model, so another model or handle calls for a new object. It
        // is built in the same place, and the map entry and its address stay.
        std::destroy_at(&instance);
        std::construct_at(&instance, model, handle, m_Services.trace);
    }
    if (heldItems) instance.items.TakeFrom(*heldItems);
    return instance;
}

void Scene::BeginScene() {
    m_Services.trace.Note("BeginScene");
}

void Scene::RenderScene() {
    m_Services.trace.Note("RenderScene");
    // Also needed when a frame adds no entity at all, as the previous frame's models would
    // otherwise still count as current.
    DropStaleModels();
    frame.rendered = true;
}

void Scene::SetStage(RenderStage stage) {
    m_Services.trace.Note("SetSceneStage", stage);
}

void Scene::SetFrameParams(int32_t first, int32_t second) {
    m_Services.trace.Note("SetFrameParams", first, second);
}

// The matrices are written into the caller's viewer as well, before the scene keeps its copy for
// placing first-person models.
void Scene::SetViewEntity(XViewer& viewer) {
    DropStaleModels();
    viewer.view = MakeView(viewer);
    viewer.projection = MakeProjection(viewer.fov, viewer.aspect, viewer.nearDistance, viewer.farDistance);
    m_Viewer = viewer;
    m_bHasViewer = true;
    m_Services.renderer.SetCamera(viewer.view, viewer.projection);
}

void Scene::SetViewer(ISceneInstance* instance, const float* fieldOfView) {
    // Whatever is not set below carries over from the last view.
    XViewer viewer = m_Viewer;
    if (instance) {
        viewer.origin = instance->GetTagPosition(instance->FindTag("Bip01_Head"));
        viewer.angles = instance->GetAngles();
        // Makes MakeView use these angles and not the old point to look at.
        viewer.anglesSet = true;
    }
    viewer.aspect =
        static_cast<float>(m_Services.renderer.screen.width) / static_cast<float>(m_Services.renderer.screen.height);
    if (fieldOfView) viewer.fov = *fieldOfView;
    SetViewEntity(viewer);
}

// A handle is used up and returned even when the path is empty or refused; no instance then stands
// behind it.
InstanceHandle Scene::CreateInstance(ModelHandle model) {
    const InstanceHandle handle = m_hNextInstance++;
    const std::string_view path = m_Services.resources.GetModelPath(model);
    if (!path.empty() && !m_RefusedModels.contains(CanonicalName(path))) AddInstance(path, handle).isClients = true;
    return handle;
}

// Returns null for a handle that is not a client's or is taken, and for an empty or refused path.
// The counter is moved past the handle, so that CreateInstance cannot give it out a second time.
Instance* Scene::RestoreInstance(std::string_view modelPath, InstanceHandle handle) {
    const bool isFree = Scene::IsClientsHandle(handle) && !m_Instances.contains(handle);
    if (!isFree || modelPath.empty() || m_RefusedModels.contains(CanonicalName(modelPath))) return nullptr;
    ReserveHandle(handle);
    Instance& instance = AddInstance(modelPath, handle);
    instance.isClients = true;
    return &instance;
}

void Scene::ReserveHandle(InstanceHandle handle) {
    // With the counter at 5, handle 12 moves it to 13 and handle 3 leaves it at 5.
    if (Scene::IsClientsHandle(handle)) m_hNextInstance = std::max(m_hNextInstance, handle + 1);
}

InstanceHandle Scene::CreateAttachedInstance(const char* modelName) {
    return CreateInstance(m_Services.resources.PrecacheModel(modelName));
}

void Scene::DeleteInstance(InstanceHandle instance) {
    m_Instances.erase(instance);
    m_InstanceIndex.Erase(instance);
}

// The record's handle may name an instance or, failing that, a model. The record is kept for the
// frame even when neither gives a path and kNoHandle is returned.
int32_t Scene::AddEntity(const RenderEntityRecord& record) {
    DropStaleModels();
    if (IsRecording()) frame.entities.push_back(record);

    Instance* source = GetInstance(record.handle);
    const std::string_view path = source ? source->model.path : m_Services.resources.GetModelPath(record.handle);
    if (path.empty()) return kNoHandle;

    const Model& model = source ? source->model : ObtainModel(path);
    Instance& added = MakeFrameModel(record.renderId, model, record.handle, source ? &source->items : nullptr);
    added.SetTransform(&record.origin, &record.angles, &record.scale);
    added.flags = record.flags;
    added.animation = record.channel0;
    const bool isFirstPerson = record.renderId == kViewWeaponRenderId || record.renderId == kViewHandsRenderId;
    if (isFirstPerson && !record.flags.Has(RenderFlag::Attached)) {
        if (record.renderId == kViewHandsRenderId) {
            // The weapon is found only if it was added earlier in the same frame; otherwise the
            // hands take their resting place.
            PlaceHandsInView(added, m_Viewer, GetModel(kViewWeaponRenderId));
        } else {
            PlaceInView(added, m_Viewer);
        }
    }
    if (source) {
        // The lasting instance takes the record's own transform, not the place in the view that
        // the frame model may have been given.
        source->SetTransform(&record.origin, &record.angles, &record.scale);
        source->needsAdding = true;
    }
    return record.renderId;
}

// Gives null for an id that was not added in the current frame, even if memory from an earlier one
// is still there.
Instance* Scene::GetModel(int32_t renderId) {
    const auto found = FindFrameModel(renderId);
    const bool isThere = found != m_FrameModels.end() && found->first == renderId;
    return isThere && IsCurrent(found->second) ? &found->second.instance : nullptr;
}

void Scene::AddLight(LightRecord light) {
    if (IsRecording()) frame.lights.push_back(light);
}

void Scene::RecordBatch(TextureHandle texture, int32_t vertexCount, const MarkVertex* vertices, const BatchMode* mode) {
    frame.batches.push_back({{texture, {vertices, vertices + vertexCount}}, mode ? *mode : BatchMode::Plain});
}

void Scene::AddMarks(const BloodMarkRecord* marks, int32_t count) {
    if (IsRecording()) frame.growingPools.insert(frame.growingPools.end(), marks, marks + count);
}

void Scene::AddMarkBatch(const BloodMarkRecord* marks, int32_t count) {
    // Unlike the growing pools above, which go with their frame, these stay until SceneOp47 or
    // Clear.
    pools.insert(pools.end(), marks, marks + count);
}

void Scene::SceneOp47() {
    m_Services.trace.Note("SceneOp47");
    pools.clear();
}

void Scene::SceneOp59(const char* name, const bool* shown) {
    // Null leaves every block as it is. Otherwise all blocks of that name change, and unnamed ones
    // are never touched.
    if (!shown) return;
    const bool visible = *shown;
    m_Services.trace.Note("SceneOp59", name, visible);
    for (Block& block : level.blocks) {
        if (!block.name.empty() && block.name == ViewOf(name)) block.visible = visible;
    }
}

void Scene::SceneOp60(int32_t room, bool lit) {
    m_Services.trace.Note("SceneOp60", room, lit);
    if (Room* found = level.FindRoom(room)) found->lit = lit;
}

void Scene::DisturbParticles(const XVec3& position, const XVec3& direction, float reach, float strength,
                             ISceneInstance* /*source*/) {
    m_Services.trace.Note("DisturbParticles", position, direction, reach, strength);
}

void Scene::TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, TraceMask mask, int32_t /*reserved*/) {
    // The result also brings in the caller's limit, which has to be read before the trace
    // overwrites it.
    const float mostDistance = result->distance;
    *result = level.Trace({start, end, box}, mask);
    // With a limit of 500, a hit at 300 gives 300, while a hit at 800 or no hit gives 500. A limit
    // of zero or less leaves the trace's own distance.
    if (mostDistance > 0.0f)
        result->distance = result->IsBlocked() ? Min(result->distance, mostDistance) : mostDistance;
}

// Solves start + t * ray = a + u * (b - a) + v * (c - a), and accepts the triangle from either
// side. The value of t is in lengths of the ray and is not checked, so it may be negative or above
// 1.
bool Scene::TraceMark(const XVec3& start, const XVec3& ray, const XVec3& a, const XVec3& b, const XVec3& c, float* t,
                      float* u, float* v) {
    const XVec3 normal = Cross(b - a, c - a);
    const float approach = -Dot(ray, normal);
    // The ray runs parallel to the triangle, or the triangle has no area. The outputs are then
    // left unwritten, whereas a miss further down still sets them.
    if (approach == 0.0f) return false;

    const XVec3 swept = Cross(start - a, ray);
    *t = Dot(start - a, normal) / approach;
    *u = Dot(c - a, swept) / approach;
    *v = -Dot(b - a, swept) / approach;
    // The sum matters too: u = 0.7 and v = 0.5 are both in range, but at 1.2 the point lies beyond
    // the edge from b to c.
    return *u >= 0.0f && *v >= 0.0f && *u + *v <= 1.0f;
}

// The array must have room for kMaxRooms entries. Rooms are numbered from 0 without gaps, as the
// search ends at the first number that has none.
int32_t Scene::CollectRooms(int32_t /*startRoom*/, const XBBox& box, int32_t* rooms) {
    int32_t count = 0;
    for (int32_t room = 0; room < kMaxRooms && level.FindRoom(room); ++room) {
        if (level.FindRoom(room)->box.Intersects(box)) rooms[count++] = room;
    }
    return count;
}

}  // namespace host
