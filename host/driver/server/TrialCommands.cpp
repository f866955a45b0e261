// The commands with which a person or a script tries things in a running level.

#include <optional>

#include "base/Format.h"
#include "base/ParseNumber.h"
#include "engine/CClEntManagerBase.h"
#include "host/driver/Screen.h"
#include "host/driver/server/LevelFile.h"
#include "host/driver/server/Server.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"
#include "host/services/scene/WeaponShapes.h"
#include "platform/Environment.h"

namespace host {
namespace {

// Words are counted from 0 after the command's name, so in "host_effect 12 7 0" word 0 is 12 and
// word 2 is 0.
int32_t NumberAt(const Fields& line, size_t word) {
    return ParseInt(line.Word(word), kAutoBase);
}

/// Where the sights of the weapon in view lay on the screen in the last frame, in pixels from its top left corner; none
/// for a weapon without sights, or none in view.
std::optional<XVec2> FindSightsOnScreen(Scene& scene, const ScreenInfoRecord& screen) {
    // Both having no weapon and having a weapon without the tag end as kNoTag, so one test covers
    // the two.
    Instance* weapon = scene.GetModel(kViewWeaponRenderId);
    const int32_t tag = weapon ? weapon->FindTag(kSightTag) : kNoTag;
    if (tag == kNoTag) return std::nullopt;

    XMatrix sights;
    weapon->GetTagMatrix(tag, sights);
    // The tag's translation is taken as a point of the world and brought into the viewer's space,
    // where z is the depth before the eye.
    const XVec3 seen = scene.GetViewer().view.TransformPoint(sights.GetTranslation());
    // At depth 0 the divisions below would fail, and a point behind the eye would come out
    // mirrored on the screen.
    if (seen.z <= 0.0f) return std::nullopt;
    const XMatrix projection = scene.GetWeaponProjection();
    // Dividing by the depth gives -1 to 1 from edge to edge of the screen; only the projection's
    // two scale factors enter, not an off-centre shift.
    const float across = seen.x * projection.At(0, 0) / seen.z;
    const float up = seen.y * projection.At(1, 1) / seen.z;
    // Pixels count downwards while `up` counts upwards, hence the 1 - up. On a screen of 1920 by
    // 1080, across 0 and up 0 give 960,540, while across 0.5 and up 1 give 1440,0.
    return XVec2{(across + 1.0f) * 0.5f * static_cast<float>(screen.width),
                 (1.0f - up) * 0.5f * static_cast<float>(screen.height)};
}

}  // namespace

// Commands added through AddTrialCommand run only within a level and have their fields checked;
// the two added directly to the services get neither.
void Server::AddTrialCommands() {
    AddTrialCommand("host_event", &Server::SendEvent);
    AddTrialCommand("host_effect", &Server::SendEffect);
    AddTrialCommand("host_player", &Server::ChangePlayer);
    AddTrialCommand("host_look", &Server::Look);
    AddTrialCommand("host_spawn", &Server::Spawn);
    AddTrialCommand("host_entity", &Server::Change);
    AddTrialCommand("host_remove", &Server::Remove);
    AddTrialCommand("host_select", &Server::Select);
    AddTrialCommand("host_level", &Server::AddBlock);
    AddTrialCommand("host_autosave", &Server::Autosave);
    AddTrialCommand("host_reset_hud", &Server::ResetHud);
    AddTrialCommand("host_progress", &Server::ReportProgress);
    AddTrialCommand("host_report", &Server::Report);
    AddTrialCommand("host_lua", &Server::StartScript);
    // Also between levels, where what a level held should have been given back.
    m_Services.commands.Add("host_held", [this](CVarsContainer&) { ReportHeld(); });
    // Needs no level either, so that the figures can be compared before a load and after an
    // unload.
    m_Services.commands.Add("host_memory", [this](CVarsContainer&) {
        m_Services.log.Write(LogChannel::Print, Format("memory: resident=%d KB pictures=%d",
                                                       static_cast<int>(platform::ResidentMemory() / 1024),
                                                       static_cast<int>(m_Screen.CountPictures())));
    });
}

/// A mistake goes into an error box, so that it ends a script.
void Server::AddTrialCommand(const char* name, void (Server::*run)(Fields&)) {
    // The closure keeps the pointer to the name, not a copy, so the name must live as long as the
    // command. String literals do.
    m_Services.commands.Add(name, [this, name, run](CVarsContainer&) {
        // The handlers rely on this test: most of them go through m_Match without asking again, so
        // one that is registered another way must make the test itself.
        if (!m_Match) return m_Services.log.Write(LogChannel::Box, Format("%s needs a level", name));

        Fields line(m_Services.commands.GetRawArguments());
        (this->*run)(line);
        // Only after the run is it known which fields the handler has read. A misspelt field is
        // therefore reported when the rest of the command has already taken effect.
        const std::string_view unread = line.FindUnread();
        if (!unread.empty()) m_Services.log.Write(LogChannel::Box, Format("%s has no field '%s'", name, unread));
        const std::string_view bad = line.FindBadValue();
        if (!bad.empty()) m_Services.log.Write(LogChannel::Box, Format("%s can't take the value of '%s'", name, bad));
    });
}

// Word 0 is the entity's number. The complaint is made here, so a caller has only to stop on null.
WorldEntity* Server::FindNamedEntity(Fields& line) {
    WorldEntity* entity = m_Game.world.FindEntityById(NumberAt(line, 0));
    if (!entity) m_Services.log.Write(LogChannel::Box, Format("There is no entity '%s'", line.Word(0)));
    return entity;
}

void Server::SendEvent(Fields& line) {
    // Word 0 becomes the event's code by a plain cast, without a check that such a code exists.
    // The named fields fill the rest of the record.
    ServerEventRecord event{.code = static_cast<EventCode>(NumberAt(line, 0)), .text = line.Get<std::string>("text")};
    FieldIo io(line);
    io("entity", event.entity);
    io("flags", event.flags);
    io("param", event.param);
    io("origin", event.origin);
    io("start", event.start);
    io("other", event.other);
    io("normal", event.normal);
    // The event joins the game's queue, so the client hasn't received it yet when the command
    // returns.
    m_Game.QueueEvent(event);
}

void Server::SendEffect(Fields& line) {
    // The entity is looked up only to make sure that it exists; the client gets its number.
    // "host_effect 12 7 0" sends effect code 7 with a last argument of 0 to entity 12.
    if (!FindNamedEntity(line)) return;
    Client().SetEntityEffect(NumberAt(line, 0), static_cast<EventCode>(NumberAt(line, 1)), NumberAt(line, 2));
}

void Server::ChangePlayer(Fields& line) {
    // The command keeps no list of fields: what Transfer exchanges with the line is what can be
    // changed.
    m_Match->player.Transfer(FieldIo(line));
}

void Server::Select(Fields& line) {
    // The world keeps the number, not the pointer. An unknown number leaves the former selection
    // in place.
    if (FindNamedEntity(line)) m_Game.world.selectedEntity = NumberAt(line, 0);
}

void Server::ResetHud(Fields&) {
    m_Client.Client_ValidateAll();
    if (m_Match) m_Match->player.ForgetShownHint();
}

/// The fractions that a load reports come too fast to be seen; this one stays on the screen.
void Server::ReportProgress(Fields& line) {
    // The client's table is empty while no client is loaded, so the entry is tested before the
    // call.
    if (m_Client.Client_LoadingProgress) m_Client.Client_LoadingProgress(ParseFloat(line.Word(0)));
}

void Server::Look(Fields& line) {
    // A field "at" names a point and wins over the words. Without it, words 0 and 1 are the two
    // angles.
    if (line.Has("at")) return m_Match->player.LookAt(line.Get<XVec3>("at"));
    m_Match->player.Look(ParseFloat(line.Word(0)), ParseFloat(line.Word(1)));
}

void Server::Spawn(Fields& line) {
    const int32_t number = NumberAt(line, 0);
    // The player's own number and all below it are refused, and so is kMaxEntities itself. The
    // message spells its range out, so it has to be changed along with the constants.
    if (number <= Player::kEntity || number >= kMaxEntities) {
        return m_Services.log.Write(LogChannel::Box, "host_spawn needs a number from 2 to 4094");
    }
    SpawnEntity(number, line, m_Game, m_Services);
    // Sends the states at once, so that the client learns of the new entity as part of this
    // command.
    m_Match->feed.SendStates();
}

void Server::Change(Fields& line) {
    WorldEntity* entity = FindNamedEntity(line);
    if (!entity) return;
    ChangeEntity(*entity, line, m_Game, m_Services);
    m_Match->feed.SendStates();
}

void Server::Remove(Fields& line) {
    m_Game.world.DestroyEntity(FindNamedEntity(line));
}

void Server::AddBlock(Fields& line) {
    if (!AddToLevel(line, m_Game)) m_Services.log.Write(LogChannel::Box, "host_level needs a block or a room");
}

// Writes no saved game: it tells the client that saving has begun, under the name in word 0, and
// notes in m_bSaveAnnounced that it has been told.
void Server::Autosave(Fields& line) {
    m_bSaveAnnounced = true;
    // Word gives a view, which needn't end in a null character. The temporary string adds one and
    // lives until the call returns.
    Client().SetSaving(true, std::string(line.Word(0)).c_str());
}

// Without a word it reports everything. With one it prints only the counts, narrowed to names that
// contain that word.
void Server::Report(Fields& line) {
    const auto print = [this](const std::string& text) { m_Services.log.Write(LogChannel::Print, text); };
    const SceneFrame& frame = m_Game.scene.lastFrame;
    const std::string_view part = line.Word(0);
    const auto countTextured = [&](const auto& items) {
        int count = 0;
        for (const auto& item : items) {
            const TextureEntry* texture = m_Services.renderer.textures.Find(item.texture);
            // An empty filter counts every item, even one whose texture isn't found. With "wall",
            // items textured "wall01" and "floor" and one without a known texture count as 1;
            // without a filter they count as 3.
            count += part.empty() || (texture && texture->name.find(part) != std::string::npos);
        }
        return count;
    };
    const auto& drawn = m_Services.renderer.GetLastFrame();
    // Sprites and quads come from the renderer's last frame, batches and lights from the scene's.
    // The lights are counted in full whatever the filter.
    print(Format("instances=%d sprites=%d batches=%d lights=%d quads=%d.", m_Game.scene.CountInstances(part),
                 countTextured(drawn.sprites), countTextured(frame.batches), frame.lights.size(),
                 countTextured(drawn.quads)));
    if (!part.empty()) return;

    for (const auto& [number, entity] : m_Game.world.entities) {
        const XVec3& origin = entity.state.origin;
        // Truncating alone would pull towards zero: 2.7 would print as 2. Rounded first, it prints
        // as 3, and -2.7 as -3.
        print(Format("entity %d at %d,%d,%d in room %d", number, Truncate(std::round(origin.x)),
                     Truncate(std::round(origin.y)), Truncate(std::round(origin.z)), entity.state.room));
    }
    const XViewer& viewer = m_Game.scene.GetViewer();
    print(Format("eye at %d,%d,%d with fov %d and roll %d", Truncate(std::round(viewer.origin.x)),
                 Truncate(std::round(viewer.origin.y)), Truncate(std::round(viewer.origin.z)),
                 Truncate(std::round(viewer.fov)), Truncate(std::round(viewer.roll))));
    if (const std::optional<XVec2> sights = FindSightsOnScreen(m_Game.scene, m_Services.renderer.screen)) {
        print(Format("sights at %d,%d", Truncate(std::round(sights->x)), Truncate(std::round(sights->y))));
    }
}

void Server::ReportHeld() {
    std::string memory;
    for (const auto& [tag, account] : m_Services.allocator.GetAccounts()) {
        // Bytes before the slash, blocks after it: " tag3=2048/5". The allocator never drops an
        // account, so a tag that has given everything back still shows, as 0/0.
        memory += Format(" tag%d=%u/%u", tag, account.bytes, account.blocks);
    }
    m_Services.log.Write(LogChannel::Print, Format("held: instances=%u channels=%u textures=%d memory%s",
                                                   m_Game.scene.CountInstances(), m_Services.sound.GetChannels().size(),
                                                   m_Services.renderer.textures.CountHeld(), memory));
}

void Server::StartScript(Fields& line) {
    const std::string script(line.Word(0));
    // Only starts the script; RunScript carries it on. Word 1 goes along as a number, where a used
    // door or trigger passes 0.
    if (!m_Game.world.scripts.Start(script, NumberAt(line, 1))) {
        m_Services.log.Write(LogChannel::Box, Format("There is no script '%s'", script));
    }
}

void Server::RunScript() {
    ScriptDebugger& scripts = m_Game.world.scripts;
    // A script in a break is left where it stands; calling Run would carry it on.
    if (!scripts.IsRunning() || scripts.IsInBreak()) return;
    // Run gives the line before which the script stopped, or nothing once it has ended.
    if (const std::optional<int32_t> line = scripts.Run()) {
        m_Services.log.Write(LogChannel::Print, Format("Script %s stops before line %d", scripts.GetScript(), *line));
        // The engine names its scripts by their whole paths.
        const std::string path = platform::WorkingFolder() + '/' + scripts.GetScript();
        // The log has the stop even when no client is there to show it.
        if (m_Client.Client_LuaBreak) m_Client.Client_LuaBreak(*line, path.c_str());
    } else {
        m_Services.log.Write(LogChannel::Print, Format("Script %s has ended", scripts.GetScript()));
    }
}

}  // namespace host
