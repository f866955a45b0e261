/*
 * Turns a request into hidden elements and key names, then shows the menu, passes on its answer
 * and takes it down. Build has to succeed first, since Show and Release use the background without
 * a check. Show ties each row's key to the command "actionmenu" with the row's answer number.
 * Release also serves a menu that is cleared while it still waits and was never shown.
 */
#include "cl/hud/menus/CHUDActionMenu.h"

#include <algorithm>

#include "base/Text.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/elements/CHUDSprite.h"
#include "cl/hud/elements/CHUDText.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"

namespace {

constexpr std::string_view kKeyPrefix = "DIK_";
constexpr float kRowGap = 5.0f;
constexpr float kMargin = 5.0f;

// Key names go unquoted into the text of a console command, where a space or a bracket would
// change how the command is read.
bool IsKeyNameCharacter(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

template <class Kind>
Kind* CreateHidden(CHUD& hud) {
    Kind* element = ElementCast<Kind>(hud.CreateElement(Kind::kType));
    if (!element) return nullptr;
    element->SetVisible(false);
    // Only the upper rows would follow the corner of a wide screen, and the menu would fall apart.
    element->widescreen = false;
    return element;
}

float WholeUnits(float length) {
    return static_cast<float>(Truncate(length));
}

}  // namespace

bool CHUDActionMenu::Build(const ActionMenuRequest& request) {
    // Texts past the limit are dropped: twelve of them without key names give ten rows, one for
    // each digit.
    m_count = static_cast<int>(std::min<size_t>(request.texts.size(), request.keys ? kMaxRows : kDigitKeyCount));
    // The names are checked before any element is made, because a menu refused here goes back to
    // its pool without a Release.
    if (!NameKeys(request.keys) || !CreateBackground(request.background)) return false;

    m_onAnswer = request.onAnswer;
    m_onRelease = request.onRelease;
    m_user = request.user;
    for (Row& row : Rows()) CreateRowElements(row);
    LayOut(request);
    return true;
}

bool CHUDActionMenu::NameKeys(const char* const* keys) {
    for (int item = 0; item < m_count; ++item) {
        const std::string_view name = ViewOf(keys ? keys[item] : va("%d", AnswerNumberOf(item)));
        const bool fits = !name.empty() && kKeyPrefix.size() + name.size() <= decltype(Row::key)::kMaxLength;
        if (!fits || !std::ranges::all_of(name, IsKeyNameCharacter)) return false;
        m_rows[item].key = va("%s%s", kKeyPrefix, name);
    }
    return true;
}

bool CHUDActionMenu::CreateBackground(const char* texture) {
    m_background = CreateHidden<CHUDSprite>(m_hud);
    if (!m_background) return false;
    if (ViewOf(texture).empty() || !m_background->AddShader(texture)) m_background->AddShader("textures/system/shade");
    return true;
}

void CHUDActionMenu::CreateRowElements(Row& row) {
    row.text = CreateHidden<CHUDText>(m_hud);
    row.picture = CreateHidden<CHUDSprite>(m_hud);
    if (!row.picture) return;
    row.picture->AddShader("textures/ui/twoline");
    row.picture->SetLink(ElementLink::Position, row.text);
    row.picture->SetLink(ElementLink::Size, row.text);
}

void CHUDActionMenu::LayOut(const ActionMenuRequest& request) {
    const XVec2 corner = {static_cast<float>(request.x), static_cast<float>(request.y)};
    XVec2 column{};
    for (int item = 0; item < m_count; ++item) {
        CHUDText* text = m_rows[item].text;
        const char* label = request.texts[static_cast<size_t>(item)];
        // A skipped row takes no height but keeps its number: when the second of three labels is
        // null, "1:" and "3:" stand next to each other.
        if (!text || !label) continue;

        if (request.keys) {
            text->SetText(AnsiToWide(label));
        } else {
            text->Printf(u"%d: %S", AnswerNumberOf(item), label);
        }
        text->position = corner + XVec2{0.0f, column.y};
        const XVec2 size = text->GetSize();
        // The widest row so far, and the offset of the next one: a row 15.6 high at offset 0 gives
        // 20.6, cut to 20.
        column = {Max(column.x, WholeUnits(size.x)), WholeUnits(column.y + size.y + kRowGap)};
    }

    // The gap below the last row is the lower margin.
    const XVec2 size = column + XVec2{2 * kMargin, kMargin};
    m_background->SetSize(size);
    // The position is the centre of the sprite. For a corner at (100, 100) and a column of 80 by
    // 40, the size is 90 by 45 and the centre (140, 117.5).
    m_background->position = corner - XVec2{kMargin, kMargin} + size / 2;
}

void CHUDActionMenu::Show() {
    for (int item = 0; const Row& row : Rows()) {
        gm->pCommands->ExecuteText(va("sbind +%s (actionmenu %d)", row.key, AnswerNumberOf(item++)));
        if (row.text) row.text->SetVisible(true);
        if (row.picture) row.picture->SetVisible(true);
    }
    m_background->SetVisible(true);
}

bool CHUDActionMenu::Answer(int item) const {
    return item >= 0 && item < m_count && m_onAnswer(item, m_user);
}

void CHUDActionMenu::Release() {
    if (m_onRelease) m_onRelease(m_user);
    for (const Row& row : Rows()) {
        gm->pCommands->ExecuteText(va("sbind +%s", row.key));
        m_hud.DestroyElement(row.text);
        m_hud.DestroyElement(row.picture);
    }
    m_hud.DestroyElement(m_background);
    m_background = nullptr;
}
