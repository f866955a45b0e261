#include "cl/ui/menus/ContentMenus.h"

#include "base/DataName.h"
#include "base/Format.h"
#include "base/Text.h"
#include "cl/ui/base/IFormGame.h"
#include "cl/ui/controls/CControlScrollBox.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"
#include "engine/ILocBook.h"
#include "engine/Print.h"

namespace {

/// Takes the first line off a text, and gives what a row can show of it, without control characters.
XStringW TakeLine(std::u16string_view& text, const XString& key) {
    constexpr int kLongestLine = 1024;

    const std::u16string_view line = text.substr(0, text.find(u'\n'));
    text.remove_prefix(Min(line.size() + 1, text.size()));

    XStringW row;
    int length = 0;
    for (const char16_t character : line) {
        if (character >= u' ') {
            row.Append(character);
            ++length;
        }
        if (length >= kLongestLine) PrintError("Too long line (> %d chars) in diary entry '%s'", kLongestLine, key);
    }
    return row;
}

/// The item's name, and so the picture's, comes from the form's own script. A refusal names the line that gives it.
bool IsItemPictureInsideGame(const CForm& form, const XString& picture, const XString& item) {
    if (IsNameInsideGame(picture.View())) return true;
    const std::string script = form.GetOwnScriptPath();
    const std::optional<std::string> text = ReadEngineFile(script.c_str());
    PrintError("%s", DescribeNameOutsideGame(picture.View(), script, text ? LineOfName(*text, item.View()) : 0));
    return false;
}

}  // namespace

void FillContentList(MenuControl list, const char* key) {
    const XString textKey = key ? key : "empty_diary";
    std::u16string_view text = g_pFormGame->GetLocText(textKey.c_str(), BookScope::Any);
    std::vector<XStringW> rows;
    while (!text.empty() && std::ssize(rows) < CControlScrollBox::kMaxPermanentRows) {
        rows.push_back(TakeLine(text, textKey));
    }
    list.FillScrollBox(rows, [](const XStringW& row) { return row.View(); });
}

void CFormDiary::Activate() {
    CForm::Activate();
    const int32_t latest = g_pFormGame->GetLatestDiaryEntry();
    if (latest != m_nLatestSeen && latest != kNoEntry) m_nEntry = m_nLatestSeen = latest;
    ShowEntry();
}

bool CFormDiary::RunOwnCommand(EEventCommand id) {
    if (id != EEventCommand::NextEntry && id != EEventCommand::PrevEntry) return false;
    TurnPage(id == EEventCommand::NextEntry ? +1 : -1);
    ShowEntry();
    return true;
}

void CFormDiary::TurnPage(int32_t step) {
    if (m_nEntry == kNoEntry) return;
    int32_t candidate = m_nEntry + step;
    if (gm->LOC_GetBook()->GetEntry12(candidate, ILocBook::kDiaryEntries, step)) m_nEntry = candidate;
}

void CFormDiary::ShowEntry() const {
    FillContentList(InRole(content_list), gm->LOC_GetBook()->GetEntry9(m_nEntry));
}

void CFormMonitor::Activate() {
    CForm::Activate();
    const XString key = monitor_msg.GetAnsi();
    FillContentList(InRole(content_list), key.c_str());
}

void CFormTooltip::Activate() {
    CForm::Activate();
    const XString item = tooltip_item.GetAnsi();
    ExecuteBlock(EEvent::DirectExec, item);
    const XString picture = va("textures/ui/%s_pic", item);
    if (IsItemPictureInsideGame(*this, picture, item)) InRole(tooltip_pic).SetText("image", AnsiToWide(picture));
    FillContentList(InRole(content_list), va("%s_desc", item));
}
