/*
 * Keeps one placed copy of a model: its transform, held items, animation commands, particles and
 * marks. GetPlacement builds the matrix afresh from position, angles and scale whenever the world
 * box, a tag, a character's vertex or the particles need it, so a move leaves no matrix to bring
 * up to date. Renew returns the object to its starting state for another frame. New marks gather
 * apart from the shown ones after BeginMarks and replace them at EndMarks.
 */
#include "host/services/scene/Instance.h"

#include <algorithm>
#include <cstdarg>

#include "base/Text.h"
#include "host/services/CallTrace.h"

namespace host {
namespace {

/// The marks stay with the instance, so the object that the entity holds has only its count.
class MarkReference final : public IMarkRenderObject {
public:
    void AddRef() override { ++m_nReferences; }
    void Release() override {
        // The count starts at 1 for whoever gets the pointer from BeginMarks, so the last Release
        // frees the object.
        if (--m_nReferences == 0) delete this;
    }

private:
    int m_nReferences = 1;
};

}  // namespace

Instance::Instance(const Model& shape, InstanceHandle ownHandle, CallTrace& trace)
    : model(shape), handle(ownHandle), m_Trace(trace) {
    StartParticles();
    GiveStartingItems();
}

// A field that can change needs its line here as well as its initialiser in the class, or it would
// carry the last frame's value into the next. Clearing the lists keeps their memory.
void Instance::Renew(const HeldItems* held) {
    position = {};
    angles = {};
    scale = kUnitScale;
    flags = kNewFlags;
    needsAdding = false;
    isInView = false;
    isClients = false;
    detail = kDefaultDetail;
    animation = {};
    animCommands.clear();
    if (held) {
        // The old items are not cleared first: Edit would give them a new revision, and TakeFrom
        // could no longer stop at two equal numbers.
        items.TakeFrom(*held);
    } else {
        GiveStartingItems();
    }
    linkBlock = nullptr;
    marks.clear();
    StartParticles();
    attachedSystem.reset();
    markOffset = 0.0f;
    m_WorldBox = {};
    m_NewMarks.clear();
}

void Instance::StartParticles() {
    particles.reset();
    // The second argument depends on the handle alone and wraps at 32 bits, so a renewed instance
    // passes the same one again: handle 2 gives 1013904226.
    if (model.particles) particles.emplace(*model.particles, static_cast<uint32_t>(handle) * 2654435761u);
}

void Instance::GiveStartingItems() {
    constexpr std::string_view kSlot = "itemslot0";
    constexpr std::string_view kItem = "glasses";
    // Looks before it edits, as a set that is already right should keep its revision.
    const HeldItems::Map& held = items.Get();
    if (!model.isCharacter) {
        if (!held.empty()) items.Edit().clear();
    } else if (held.size() != 1 || held.begin()->first != kSlot || held.begin()->second != kItem) {
        HeldItems::Map& starting = items.Edit();
        starting.clear();
        starting.emplace(kSlot, kItem);
    }
}

void Instance::Simulate(float seconds) {
    if (particles) {
        particles->Emit(seconds, GetParticlePlacement());
        particles->Age(seconds);
    }
    if (attachedSystem) {
        // Placed before it is simulated, so that it works from where the model stands now. The
        // height is that of the unscaled model: a brazier's 700 units put its fire 700 above the
        // position.
        attachedSystem->Place(position + kWorldUp * model.bounds.max.y);
        attachedSystem->Simulate(seconds);
    }
}

ParticleSystem::Placement Instance::GetParticlePlacement() const {
    // The matrix is built only when the system asks, from the transform of that moment, so the
    // instance has to be alive then.
    return {[](const void* holder) { return static_cast<const Instance*>(holder)->GetPlacement(); }, this};
}

XMatrix Instance::GetPlacement() const {
    XMatrix3 axes = XMatrix3::FromEuler(angles);
    for (int axis = 0; axis < 3; ++axis) axes.rows[axis] *= scale[axis];
    return XMatrix::FromMatrix3(axes, position);
}

void Instance::GetTransform(XVec3* outPosition, XEuler* outAngles, XVec3* outScale) {
    if (outPosition) *outPosition = position;
    if (outAngles) *outAngles = angles;
    if (outScale) *outScale = scale;
}

const XBBox& Instance::GetWorldBox(BoxSpace space) {
    if (space == BoxSpace::Model) return model.bounds;

    const XMatrix placement = GetPlacement();
    // A model without corners, such as a particle effect, gets a box of no size at its position.
    // The next call for the world box overwrites what the returned reference shows.
    m_WorldBox = model.corners.empty() ? XBBox{position, position} : XBBox::Empty();
    for (const XVec3& corner : model.corners) m_WorldBox.AddPoint(placement.TransformPoint(corner));
    return m_WorldBox;
}

void Instance::AttachTo(ISceneInstance* parent, const char* ownTag, const char* parentTag) {
    if (!parent) return;

    XMatrix mount;
    parent->GetTagMatrix(parent->FindTag(parentTag), mount);
    const Tag* own = TagAt(FindTag(ownTag));
    // Brings the own tag onto the parent's: with an unturned, unscaled mount at (0, 1300, 0) and
    // an own tag at (10, 0, 45), the origin goes to (-10, 1300, -45). No link is kept, so a parent
    // that moves needs another call.
    Place(mount.TransformPoint(own ? -own->position : kZeroVector), parent->GetAngles());
}

int32_t Instance::FindTag(const char* name) {
    for (size_t tag = 0; tag < model.tags.size(); ++tag) {
        if (EqualsNoCase(model.tags[tag].name, ViewOf(name))) return static_cast<int32_t>(tag);
    }
    return kNoTag;
}

const Tag* Instance::TagAt(int32_t tag) const {
    // A negative number becomes a huge size_t, so one comparison turns away both ends.
    return static_cast<size_t>(tag) < model.tags.size() ? &model.tags[static_cast<size_t>(tag)] : nullptr;
}

const char* Instance::GetTagName(int32_t tag) {
    const Tag* found = TagAt(tag);
    return found ? found->name.c_str() : "";
}

void Instance::GetTagMatrix(int32_t tag, XMatrix& matrix, TagSpace space) {
    const Tag* found = TagAt(tag);
    // A number without a tag gives the identity, which in world space becomes the instance's own
    // placement.
    matrix = found ? XMatrix::FromMatrix3(XMatrix3::FromEuler(found->angles), found->position) : XMatrix{};
    if (space == TagSpace::World) matrix.MultiplyBy(GetPlacement());
}

const char* Instance::GetItemInSlot(const char* slotName) {
    const HeldItems::Map& held = items.Get();
    const auto found = held.find(std::string(ViewOf(slotName)));
    // The text belongs to the held items and is good only until they change.
    return found == held.end() ? nullptr : found->second.c_str();
}

void Instance::SetAnimState(const AnimChannelState* state, AnimTarget target) {
    if (target != AnimTarget::ResetChannel1) animation = state ? *state : AnimChannelState{};
}

bool Instance::HasAnimCommands(int32_t commandSet, int32_t anim) {
    return commandSet == kClientAnimCommands && std::ranges::count(animCommands, anim, &AnimCommand::anim) > 0;
}

void Instance::GetAnimCommands(int32_t commandSet, int32_t anim, float fromTime, float toTime, AnimCommandList& list) {
    list.count = 0;
    if (commandSet != kClientAnimCommands) return;

    for (const AnimCommand& command : animCommands) {
        const bool afterStart = command.time > fromTime;
        const bool beforeEnd = command.time <= toTime;
        // The span leaves out its start and includes its end, so spans that follow one another
        // give a command once. A start greater than the end means that the animation has looped:
        // 0.9 to 0.1 passes 0.95 and 0.05.
        const bool passed = fromTime <= toTime ? afterStart && beforeEnd : afterStart || beforeEnd;
        if (command.anim == anim && passed && list.count < AnimCommandList::kCapacity) {
            // The list borrows the text, so animCommands must not change while the list is in use.
            list.commands[list.count++] = command.text.c_str();
        }
    }
}

void Instance::GetVertex(XVec3& vertex, const int32_t* index) {
    vertex = model.corners.at(static_cast<size_t>(*index));
    if (model.isCharacter) vertex = GetPlacement().TransformPoint(vertex);
}

void Instance::BeginMarks(IMarkRenderObject*& renderObject) {
    if (!renderObject) renderObject = new MarkReference;
    m_NewMarks.clear();
}

void Instance::AddMarks(const TextureHandle* texture, const uint32_t* colorOf, const int32_t* triangleCount,
                        const int32_t* triangles, const float* texCoords) {
    const uint32_t color = *colorOf;
    Mark& mark = m_NewMarks.emplace_back(Mark{*texture});
    for (int32_t i = 0; i < 3 * *triangleCount; ++i) {
        // An entry of `triangles` is the number of a triangle, while the texture coordinates
        // simply run on: with triangles = {4}, i = 1 takes corner 13 and texCoords[2] and [3].
        const size_t corner = 3 * static_cast<size_t>(triangles[i / 3]) + static_cast<size_t>(i % 3);
        if (corner >= model.corners.size()) continue;
        mark.vertices.push_back({model.corners[corner], color, texCoords[2 * i], texCoords[2 * i + 1]});
    }
}

bool Instance::Command(InstanceCommand command, ...) {
    // One switch for every command, each reading its own addresses where it uses them: a frame's effects send
    // thousands of the particle commands, which come last.
    if (command >= InstanceCommand::StopEmitting && !particles) return false;
    va_list list;
    va_start(list, command);
    // Each call takes the next pointer, so the reads must follow the order of the caller's
    // arguments.
    const auto next = [&list] { return va_arg(list, void*); };
    const auto number = [&next] { return *static_cast<const float*>(next()); };
    const auto vector = [&next] { return *static_cast<const XVec3*>(next()); };
    bool done = true;
    // clang-format off
    switch (command) {
        case InstanceCommand::GetMarkOffset:   *static_cast<float*>(next()) = markOffset; break;
        case InstanceCommand::MakeHole:
        case InstanceCommand::Shatter: {
            // Read into locals first, since C++ does not fix the order in which a call's arguments
            // are evaluated.
            const auto* point = static_cast<const XVec3*>(next());
            const auto* direction = static_cast<const XVec3*>(next());
            Break(command, point, direction);
            break;
        }
        case InstanceCommand::IsRunning:       done = particles->IsRunning(); break;
        case InstanceCommand::StopEmitting:    particles->Stop(); break;
        case InstanceCommand::Advance:         particles->Emit(number(), GetParticlePlacement()); break;
        case InstanceCommand::SetFade:         particles->controls.fade = number(); break;
        case InstanceCommand::SetEmissionFade: particles->controls.emission = number(); break;
        case InstanceCommand::SetEmitVolume:   particles->controls.volume = vector(); break;
        case InstanceCommand::SetEmitScale:    particles->controls.stretch = vector(); break;
        case InstanceCommand::SetSpeedScale:   particles->controls.speed = number(); break;
        case InstanceCommand::SetSize:         particles->controls.size = number(); break;
        default:                               done = false; break;
    }
    // clang-format on
    va_end(list);
    return done;
}

// Apart from Command, whose many particle commands would otherwise pay for the setting up of the trace's texts.
void Instance::Break(InstanceCommand command, const XVec3* point, const XVec3* direction) {
    const bool shatters = command == InstanceCommand::Shatter;
    m_Trace.Note(shatters ? "Shatter" : "MakeHole", model.path.c_str(), point, direction);
    // Shattering hides the model until Visible is set again, as Renew does; a hole leaves only the
    // note in the trace.
    if (shatters) flags.Clear(RenderFlag::Visible);
}

}  // namespace host
