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

void FillRowsFromBook(MenuControl list, const char* key) {
    const XString textKey = key ? key : "empty_diary";
    std::u16string_view text = g_pFormGame->GetLocText(textKey.c_str(), BookScope::Any);
    std::vector<XStringW> rows;
    while (!text.empty()) {
        XStringW row = TakeLine(text, textKey);
        // A count above the list's capacity would make it refuse to rebuild, and go on showing the text it showed
        // before: the lines beyond it are still read, but not stored.
        if (std::ssize(rows) < CControlScrollBox::kMaxPermanentRows) rows.push_back(row);
    }
    list.FillScrollBox(rows, [](const XStringW& row) { return row.View(); });
}

void CFormDiary::Activate() {
    CForm::Activate();
    ShowEntry(0);
}

bool CFormDiary::RunOwnCommand(EEventCommand id) {
    if (id != EEventCommand::NextEntry && id != EEventCommand::PrevEntry) return false;
    ShowEntry(id == EEventCommand::NextEntry ? +1 : -1);
    return true;
}

void CFormDiary::ShowEntry(int32_t step) {
    ILocBook& book = *gm->LOC_GetBook();
    if (step == 0) {
        const int32_t latest = g_pFormGame->GetLatestDiaryEntry();
        if (latest != m_nLatestSeen && latest != kNoEntry) m_nEntry = m_nLatestSeen = latest;
    } else if (m_nEntry != kNoEntry) {
        int32_t candidate = m_nEntry + step;
        if (book.GetEntry12(candidate, ILocBook::kDiaryEntries, step)) m_nEntry = candidate;
    }
    FillContentList(book.GetEntry9(m_nEntry));
}

void CFormMonitor::Activate() {
    CForm::Activate();
    ShowMessage();
}

void CFormMonitor::ShowMessage() const {
    const XString key = monitor_msg.GetAnsi();
    FillContentList(key.c_str());
}

void CFormTooltip::Activate() {
    CForm::Activate();
    const XString item = tooltip_item.GetAnsi();
    ExecuteBlock(EEvent::DirectExec, item);
    const XString picture = va("textures/ui/%s_pic", item);
    if (IsItemPictureInsideGame(*this, picture, item)) InRole(tooltip_pic).SetText("image", AnsiToWide(picture));
    FillContentList(va("%s_desc", item));
}
