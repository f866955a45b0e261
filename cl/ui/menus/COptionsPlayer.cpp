#include "cl/ui/menus/COptionsPlayer.h"

#include "base/DataName.h"
#include "base/Format.h"
#include "base/Text.h"
#include "cl/core/Script.h"
#include "cl/core/Variables.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineCvars.h"
#include "engine/Print.h"

namespace {

constexpr char kModelList[] = "models/modellist";

/// The list is data: a folder or a picture that it names outside the game's folder is refused, with its line.
bool IsListedNameInsideGame(const XString& name, int line) {
    if (IsNameInsideGame(name.View())) return true;
    PrintError("%s", DescribeNameOutsideGame(name.View(), kModelList, line + 1));
    return false;
}

}  // namespace

void COptionsPlayer::Activate() {
    CForm::Activate();
    ScanForPlayerModels();
    SelectCurrentModel();
}

void COptionsPlayer::ProcessMouse() {
    CForm::ProcessMouse();
    if (WasClickedLast(model_list.GetAnsi())) ShowSelectedModel();
}

void COptionsPlayer::ApplyFormData() {
    CForm::ApplyFormData();
    if (m_Models.empty()) return;
    if (const ModelEntry* model = InRole(model_list).FindSelected(m_Models)) {
        gm->pCvars->SetString("cl_usermodel", model->folder.c_str());
        gm->pCommands->ExecuteText("update_clientinfo");
    }
}

void COptionsPlayer::ScanForPlayerModels() {
    m_Models.clear();
    std::string text;
    {
        EngineFile file(kModelList);
        if (!file.IsOpen()) return gm->Printf("COptionsPlayer::ScanForPlayerModels : map list not found");
        const int32_t length = file.Size();
        if (length < 1) return gm->Printf("COptionsPlayer::ScanForPlayerModels : map list is empty");

        text.resize(static_cast<size_t>(length));
        text.resize(static_cast<size_t>(Clamp(file.ReadUpTo(text.data(), length), 0, length)));
    }
    ReadModels(text);
    FillList();
}

void COptionsPlayer::ReadModels(std::string_view text) {
    CScript script;
    script.LoadMemory(text);
    while (!script.IsEnd()) {
        ModelEntry model{.folder = script.GetTokenStr()};
        // A comment after the last record is no record: its empty name would make "models/" pass for a folder.
        if (model.folder.IsEmpty()) break;

        const int line = script.Line();
        model.displayName = script.ReadQuoted();
        model.picture = script.GetTokenStr();
        if (!IsListedNameInsideGame(model.folder, line)) continue;
        if (!IsListedNameInsideGame(model.picture, line)) model.picture.Clear();
        // The folder's whole path is looked for. Cut down to what a name can hold, a long folder name would leave only
        // "models/", which exists, and a model that is not there would be offered.
        const bool exists = gm->pFileSystem->CanLocate(va("models/%s", model.folder));
        if (exists && m_Models.size() < kMaxModels) m_Models.push_back(model);
    }
}

void COptionsPlayer::FillList() const {
    const MenuControl list = InRole(model_list);
    list.BeginRows(m_Models.size());
    for (size_t row = 0; row < m_Models.size(); ++row) list.SetCell(row, 0, AnsiToWide(m_Models[row].displayName));
    ShowSelectedModel();
    list.EndRows();
}

void COptionsPlayer::ShowSelectedModel() const {
    const MenuControl picture = InRole(model_shot);
    if (m_Models.empty()) return picture.ClearPreview();
    if (!picture) return;
    if (const ModelEntry* model = InRole(model_list).FindSelected(m_Models)) picture.ShowPreview(model->picture);
}

void COptionsPlayer::SelectCurrentModel() const {
    const XString current = cl_usermodel->text;
    for (size_t row = 0; row < m_Models.size(); ++row) {
        if (m_Models[row].folder != current) continue;
        InRole(model_list).Send({.id = ControlEventId::SelectPermanentRow, .arg1 = static_cast<int32_t>(row)});
        return ShowSelectedModel();
    }
}
