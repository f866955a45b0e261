/*
 * Composes the line that tells of a death, prints it and adds it to the HUD's server text.
 * ShowDeathMessage turns the records of victim and killer into names and pronouns, and
 * ComposeMessage sets these into patterns from the localized book. The means of death is part of
 * the patterns' keys, with "common" as the fallback. Two client variables decide whether the short
 * wording, the long one or both appear.
 */
#include "cl/game/events/DeathMessage.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Text.h"
#include "cl/core/Variables.h"
#include "cl/effects/kit/Assets.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "engine/EngineInterface.h"
#include "engine/MeansOfDeath.h"
#include "engine/ServerEventRecord.h"

namespace {

// clang-format off
constexpr const char* kModNames[kMeansOfDeathCount] = {
    "MOD_NONE", "MOD_QUIT", "MOD_SUICIDE", "MOD_STILL_SUICIDE", "MOD_FALL",
    "MOD_CLAMP", "MOD_CRUSH", "MOD_METEORITE", "MOD_HAZARDOUS_ENVIRONMENT", "MOD_STATIS_STARTING",
    "MOD_ACTIVE_FLAME", "MOD_PASSIVE_FLAME", "MOD_MELEE", "MOD_KNIFE", "MOD_MOLOTOV",
    "MOD_GRENADE_M39", "MOD_GRENADE_STUN", "MOD_WALTER", "MOD_LUGER", "MOD_COLT",
    "MOD_ITHACA37", "MOD_K98", "MOD_SVT40", "MOD_B41", "MOD_M1918",
    "MOD_MP40", "MOD_STG44", "MOD_FG42", "MOD_PPSH", "MOD_THOMPSON",
    "MOD_MG42", "MOD_MGDP", "MOD_BIGGUN", "MOD_FLAK", "MOD_ROCKET",
    "MOD_ROCKET_SPLASH", "MOD_BALL_LIGHTNING", "MOD_FLAMETHROWER", "MOD_FORCED_DEATH",
};
// clang-format on

/// A player as a sentence speaks of them.
struct Person {
    XStringW name;
    XStringW self;      ///< "himself"
    XStringW genitive;  ///< "his"
};

const char16_t* GetRulesText(const CClEntManager& game, const char* key) {
    return game.GetLocText(key, BookScope::GameRules);
}

/// Replaces "%1", "%2", ... by the inserts. One that has none stays as it is.
XStringW FormatInserts(std::u16string_view pattern, std::initializer_list<std::u16string_view> inserts) {
    XStringW line;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // One digit is read: "%12" is the first insert followed by "2". A character below '0'
        // gives a negative difference, which becomes a huge number here and fails the range check,
        // so "%%" stays as it is.
        const size_t number = pattern[i] == u'%' && i + 1 < pattern.size() ? pattern[i + 1] - u'0' : 0;
        if (number >= 1 && number <= inserts.size()) {
            line.Append(inserts.begin()[number - 1]);
            ++i;
        } else {
            line.Append(pattern[i]);
        }
    }
    return line;
}

/// `role` is "dead" or "killer"; the player may be unknown.
Person Describe(const CClEntManager& game, const AuxRecord* player, const char* role) {
    // Any gender text other than these two, an empty one included, counts as male, so the keys
    // below end in one of three words.
    const bool isMale = !player || (player->gender != "female" && player->gender != "neutral");
    const std::string_view gender = isMale ? "male" : player->gender.View();
    return {.name = player ? AnsiToWide(player->name) : GetRulesText(game, "SYS_MP_unknown_player"),
            .self = GetRulesText(game, va("SYS_MP_%sself_%s", role, gender)),
            .genitive = GetRulesText(game, va("SYS_MP_%sgen_%s", role, gender))};
}

const char16_t* GetShortPattern(const CClEntManager& game, const char* means) {
    const XString key = va("SYS_MP_shortdeath_%s", means);
    return GetRulesText(game, game.HasLocText(key.c_str()) ? key.c_str() : "SYS_MP_shortdeath_common");
}

const char16_t* PickLongPattern(const CClEntManager& game, const char* means, bool selfKill) {
    const char* family = selfKill ? "SYS_MP_death_%s_selfkill_%d" : "SYS_MP_death_%s_%d";
    const auto exists = [&](int variant) { return game.HasLocText(va(family, means, variant), BookScope::GameRules); };
    // Variant 0 decides whether a means has wordings of its own. `exists` holds `means` by
    // reference, so after this line it asks for the common ones.
    if (!exists(0)) means = "common";

    // Variants must be numbered without a gap: with 0, 1 and 3 in the book the count is 2, and 3
    // is not picked.
    int count = 0;
    while (exists(count)) ++count;
    return GetRulesText(game, va(family, means, count > 0 ? Rand() % count : 0));
}

XStringW ComposeMessage(const CClEntManager& game, const Person& killer, const Person& victim, const char* means,
                        bool selfKill) {
    // The short pattern gets names alone, so a "%3" in it would stay in the line.
    XStringW line = FormatInserts(GetShortPattern(game, means), {killer.name, victim.name});
    // This is tested first, so the short wording wins when both variables are set.
    if (cl_shortdeathmessages->intValue != 0) return line;

    const XStringW longLine =
        FormatInserts(PickLongPattern(game, means, selfKill),
                      {killer.name, victim.name, killer.self, victim.self, killer.genitive, victim.genitive});
    if (cl_onlylongdeathmessages->intValue != 0) return longLine;

    line.Append(u" : ");
    line.Append(longLine);
    return line;
}

}  // namespace

const char* GetModName(int32_t id) {
    // An id outside the table gets a text that still fits into a key, and the patterns fall back
    // to "common" if the book lacks that key.
    const auto* name = LookUp(kModNames, id);
    return name ? *name : "<bad_mod>";
}

void ShowDeathMessage(CClEntManager& game, const ServerEventRecord& event) {
    const bool selfKill = event.entity == event.other;
    // Without a killer or a record of one, the victim also stands in as the killer. `selfKill`
    // stays false then, so the long wording comes from the ordinary family.
    const AuxRecord* blamed = selfKill || event.other == kNoKiller ? nullptr : game.m_AuxRecords.Find(event.other);
    const Person victim = Describe(game, game.m_AuxRecords.Find(event.entity), "dead");
    const Person killer = blamed ? Describe(game, blamed, "killer") : victim;

    const XStringW message = ComposeMessage(game, killer, victim, GetModName(event.param), selfKill);
    // The message is passed as an argument, so a percent sign in a player's name is not read as a
    // format.
    gm->DPrintf("%s", WideToAnsi(message));
    HUD()->AddHelpMessage(game.m_Hud.m_Controls.textServer, message);
}
