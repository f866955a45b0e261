#include "Quib/GUIEditor/GUIEditorSaveForm.h"

#include <string>

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/Controls/SelectDir.h"
#include "Quib/Controls/Splitter.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/GUIEditor/ControlTrees.h"
#include "Quib/GUIEditor/DesignNames.h"
#include "Quib/GUIEditor/FormTexts.h"
#include "Quib/GUIEditor/PlacedChildren.h"
#include "Quib/GUIShared/TextSource.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/GUIShared/WholeFile.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "Quib/VisualDataEditors/EventHandlerDescList.h"
#include "platform/AnsiLiteral.h"

namespace {

constexpr TPoint2D kFormSize{640, 480};
constexpr int kBottomPanelHeight = 40;
constexpr int kFolderBrowserWidth = 200;

void LogPrint(const std::string& line) {
    if (const auto print = GetToolkitStartupInfo()->pfnLogPrint) print("%s", line.c_str());
}

CAdvEdit* MakeFillingEditor(CBaseControl* page) {
    auto* editor = page ? page->CreateChild<CAdvEdit>() : nullptr;
    if (editor) editor->SetAlign(TAlign::client);
    return editor;
}

bool IsTicked(const CCheckBox* box) {
    return box && box->IsChecked();
}

/// One of the files that a save writes.
struct SavedFile {
    TSmartStr path;
    std::string_view text;
    const char* title;       ///< as the save announces it
    const char* kindOfFile;  ///< as the failure names it
};

/// What the user is told where he saved, and the log as well.
std::string DescribeFailure(const TReplaceFailure& failure, const SavedFile& file) {
    switch (failure.step) {
        case TReplaceFailure::Step::open:
            return Format("Failure to open file %s for %s writing", file.path, file.kindOfFile);
        case TReplaceFailure::Step::write:
            return Format("Failure to write file %s", file.path);
        case TReplaceFailure::Step::rename:
        case TReplaceFailure::Step::none:
            break;
    }
    return Format("Failure to replace file %s", file.path);
}

void TellFailure(CBaseForm& form, const std::string& message) {
    LogPrint(message);
    CMessageBox::ShowMessage(&form, message.c_str(), "Error");
}

/// Writes one file beside its place and then puts it there; a failure is told over the form that saved it.
bool SaveFile(CBaseForm& form, const SavedFile& file) {
    LogPrint(Format("Saving %s \"%s\", %d bytes.", file.title, file.path, static_cast<int>(file.text.size())));
    const TFileText text{file.path.c_str(), file.text};
    const TReplaceFailure failure = ReplaceToolkitFiles({&text, 1});
    if (failure) TellFailure(form, DescribeFailure(failure, file));
    return !failure;
}

/// The walk of the event map that both generators make: the bindings whose object is alive and whose class offers the
/// event, in the map's order. A descriptor of an object that has died is reported and passed over, on every walk.
std::vector<GeneratedHandler> LiveBindings(const CEventHandlerDescList& events, const ControlList& objects,
                                           const CBaseControl* root) {
    std::vector<GeneratedHandler> live;
    for (int index = 0; index < events.Count(); ++index) {
        const TEventHandlerDescriptor* descriptor = events[index];
        if (!descriptor || !descriptor->object) continue;
        const TObjectEntry* entry =
            g_toolkit.pObjectManager ? g_toolkit.pObjectManager->FindObject(descriptor->object) : nullptr;
        if (!entry) {
            const void* address = descriptor->object;
            // The object is gone, so it is only compared with the listed ones: a cast down to a control would read it.
            const bool isListed = objects.FindIf([address](const CBaseControl& object) {
                return static_cast<const CObjWithProps*>(&object) == address;
            }) != nullptr;
            if (isListed) {
                ReportToolkitError(
                    "Internal Error\nEvent handler descriptor [%d]\r\nis invalid object %p, that was "
                    "destroyed...\r\nContinue will skip handlerd",
                    index, address);
            } else {
                ReportToolkitError(
                    "Internal Error\nEvent handler descriptor [%d]\r\nhas invalid object %p, that not found in "
                    "selection.\r\nContinue will skip handlerd",
                    index, address);
            }
            continue;
        }
        const CClassInfo* info = entry->class_info;
        if (!info) continue;
        for (const TEventHandlerBinding* binding : descriptor->bindings) {
            const CEventInfo* event = binding ? info->FindEvent(binding->event_name.c_str()) : nullptr;
            if (!event) continue;
            live.push_back({descriptor->object->GetName(), descriptor->object == root, event, binding->handler_name});
        }
    }
    return live;
}

}  // namespace

TSmartStr ReplaceFormExtension(std::string_view path, std::string_view extension) {
    const size_t dot = path.find('.');
    if (dot != std::string_view::npos && path.find_first_of("\\/", dot) == std::string_view::npos) {
        path = path.substr(0, dot);
    }
    TSmartStr result(path);
    result.Append(extension);
    return result;
}

OBJ_WITH_PROPS_CPP_DECL(CGUIEditorSaveForm);

void CGUIEditorSaveForm::Register() {
    REGISTER_CLASS_INTERNAL(CGUIEditorSaveForm, CBaseForm, ECIF_GUI_TOOL_PART);
}

CGUIEditorSaveForm::CGUIEditorSaveForm() {
    size = kFormSize;
    caption.text = "Saving Edited Data";
    window_color = (window_color & 0x00FFFFFFu) | 0xFF000000u;
}

int CGUIEditorSaveForm::InitInstance() {
    if (const int error = CBaseForm::InitInstance()) return error;
    if ((bottom_panel = CreateChild<CBaseControl>())) {
        bottom_panel->SetAlign(TAlign::bottom);
        bottom_panel->SetSize(bottom_panel->size.x, kBottomPanelHeight);
        bottom_panel->draw_flags.Clear(ControlDraw::header);
        if ((save_button = MakeAt<CButton>(bottom_panel, {400, 4}))) {
            save_button->caption.text = "Save";
            save_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CGUIEditorSaveForm::OnSave, this);
        }
        if ((cancel_button = MakeAt<CButton>(bottom_panel, {500, 4}))) {
            cancel_button->caption.text = "Cancel";
            cancel_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CGUIEditorSaveForm::OnCancel, this);
        }
    }
    if (!(page_control = CreateChild<CPageControl>())) return 0;
    page_control->SetAlign(TAlign::client);
    if ((general_page = page_control->AddPage("Общие"_ansi, true))) {
        objects_count_label = MakeLabel(general_page, {10, 20}, "Objects Count");
        if ((objects_count_edit = MakeAt<CEdit>(general_page, {110, 20}, 40))) {
            objects_count_edit->state_flags.Set(ControlState::read_only);
        }
        class_name_label = MakeLabel(general_page, {10, 40}, "New Class Name");
        class_name_edit = MakeAt<CEdit>(general_page, {110, 40}, 200);
        parent_label = MakeLabel(general_page, {10, 80}, "Parent Class");
        parent_edit = MakeAt<CEdit>(general_page, {110, 80}, 200);
        if ((folder_browser = general_page->CreateChild<CSelectDir>())) {
            folder_browser->SetAlign(TAlign::right);
            folder_browser->SetSize(kFolderBrowserWidth, folder_browser->size.y);
            folder_browser->SetDirectory("editor");
        }
        if ((splitter = general_page->CreateChild<CSplitter>())) splitter->SetAlign(TAlign::right);
        int y = 110;
        for (auto [box, title] :
             {std::pair{&form_file_box, "Form File"}, {&header_box, "Header File"}, {&source_box, "Source File"}}) {
            if ((*box = MakeAt<CCheckBox>(general_page, {10, y}))) {
                (*box)->caption.text = title;
                (*box)->SetCheckState(TCheckBoxState::checked);
            }
            y += 30;
        }
    }
    text_page = page_control->AddPage("Текст"_ansi, true);
    page_control->RegisterExternalHandler(EV_THIS_CONTROL_SELECT_ITEM, &CGUIEditorSaveForm::OnPageSelected, this);
    form_text_editor = MakeFillingEditor(text_page);
    header_page = page_control->AddPage("CPP Header", true);
    header_editor = MakeFillingEditor(header_page);
    source_page = page_control->AddPage("CPP Source", true);
    source_editor = MakeFillingEditor(source_page);
    page_control->SetActivePage(general_page);
    return 0;
}

void CGUIEditorSaveForm::Setup(const ControlList& list, CEventHandlerDescList* events, const char* className) {
    event_map = events;
    objects = list;
    if (objects_count_edit) objects_count_edit->text.text = Format("%d", objects.Count());
    if (parent_edit && !objects.IsEmpty()) parent_edit->text.text = objects.First()->GetClassName();
    if (!class_name_edit) return FindRootObject();
    if (className && *className) class_name_edit->text.text = className;
    if (class_name_edit->text.text.IsEmpty() && parent_edit) {
        std::string_view parentName = parent_edit->text.text;
        if (parentName.starts_with('C')) parentName.remove_prefix(1);
        class_name_edit->text.text = Format("CCustom%s", parentName);
    }
    FindRootObject();
}

void CGUIEditorSaveForm::FindRootObject() {
    root_object = nullptr;
    for (CBaseControl* candidate : objects) {
        const bool holdsAll = !objects.FindIf(
            [candidate](const CBaseControl& other) { return &other != candidate && !other.IsChildOf(candidate); });
        if (holdsAll) {
            root_object = candidate;
            return;
        }
    }
}

int CGUIEditorSaveForm::OnCancel() {
    Close();
    return 0;
}

void CGUIEditorSaveForm::OnPageSelected(CBaseControl* page) {
    if (page == text_page && form_text_editor && form_text_editor->text.text.IsEmpty()) WriteFormText();
    if (page == header_page && header_editor && header_editor->text.text.IsEmpty()) GenerateHeader();
    if (page == source_page && source_editor && source_editor->text.text.IsEmpty()) GenerateSource();
}

// The texts

bool CGUIEditorSaveForm::DescribeFormFile(FormFileDescription& form) const {
    form.class_name = class_name_edit ? class_name_edit->text.text : TSmartStr();
    form.parent_name = parent_edit ? parent_edit->text.text : TSmartStr();
    CTextSource text;
    int blockStart = 0;
    const auto takeBlock = [&](CBaseControl& control, CTextSource& output) {
        FormFileBlock& block = form.blocks.emplace_back();
        block.object_text.assign(output.GetText() + blockStart, static_cast<size_t>(output.GetLength() - blockStart));
        blockStart = output.GetLength();
        const TEventHandlerDescriptor* descriptor = event_map ? event_map->FindByObject(&control) : nullptr;
        if (!descriptor) return;
        for (const TEventHandlerBinding* binding : descriptor->bindings) {
            if (binding) block.bindings.push_back({binding->event_name, binding->handler_name});
        }
    };
    return WriteControlTrees(objects, text, nullptr, takeBlock) == 0;
}

void CGUIEditorSaveForm::WriteFormText() {
    CMousePointerEx* pointers = g_toolkit.pRenderer ? g_toolkit.pRenderer->GetMousePointer() : nullptr;
    const TMousePointerID previous = pointers ? pointers->GetPointer() : TMousePointerID::none;
    if (pointers) pointers->SetPointer(TMousePointerID::system_busy, true);
    FormFileDescription form;
    m_isFormTextCut = !DescribeFormFile(form);
    if (form_text_editor) form_text_editor->text.text = WriteFormFileText(form);
    if (pointers) pointers->SetPointer(previous, false);
}

GeneratedClass CGUIEditorSaveForm::DescribeClass() const {
    GeneratedClass generated;
    generated.class_name = class_name_edit ? class_name_edit->text.text : TSmartStr();
    generated.parent_name = parent_edit ? parent_edit->text.text : TSmartStr();
    for (const CBaseControl* object : objects) {
        if (object != root_object) generated.members.push_back({object->GetName(), object->GetClassName()});
    }
    generated.has_event_map = event_map && !event_map->IsEmpty();
    if (event_map) generated.handlers = LiveBindings(*event_map, objects, root_object);
    return generated;
}

void CGUIEditorSaveForm::GenerateHeader() {
    if (header_editor) header_editor->text.text = GenerateClassHeader(DescribeClass());
}

void CGUIEditorSaveForm::GenerateSource() {
    if (!source_editor) return;
    GeneratedClass generated = DescribeClass();
    if (event_map) generated.defined_handlers = LiveBindings(*event_map, objects, root_object);
    source_editor->text.text = GenerateClassSource(generated);
}

// Saving

bool CGUIEditorSaveForm::CheckNames() const {
    for (const CBaseControl* object : objects) {
        if (object->GetName().IsEmpty()) {
            LogPrint(Format("Invalid (empty) Object Name, class %s", object->GetClassName()));
            return false;
        }
    }
    return true;
}

void CGUIEditorSaveForm::PurgeEventMap() {
    if (!event_map) return;
    for (int index = event_map->Count() - 1; index >= 0; --index) {
        const TEventHandlerDescriptor* descriptor = event_map->GetAt(index);
        if (descriptor && descriptor->object && !IsLiveObject(descriptor->object)) event_map->RemoveAt(index);
    }
}

TSmartStr CGUIEditorSaveForm::GetTargetPath() const {
    TSmartStr path(folder_browser ? folder_browser->GetCurrentDir() : "");
    if (!path.IsEmpty() && path.View().back() != '\\' && path.View().back() != '/') path.Append('\\');
    path.Append(FormFileBaseName(class_name_edit ? class_name_edit->text.text : TSmartStr()));
    path.Append(".cff");
    return path;
}

int CGUIEditorSaveForm::OnSave() {
    if (!CheckNames()) return -1;
    PurgeEventMap();
    const TSmartStr className = class_name_edit ? class_name_edit->text.text : TSmartStr();
    if (className.IsEmpty()) {
        LogPrint("Имя класса не должно быть пустым"_ansi);
        return -1;
    }
    if (className.Find(" ") >= 0) {
        LogPrint("В имени класса не должно быть пробелов."_ansi);
        return -1;
    }
    if (page_control && text_page) page_control->SetActivePage(text_page);
    if (!IsAlive()) return -1;

    TSmartStr path = GetTargetPath();
    const bool writesForm = IsTicked(form_file_box);
    // A form text that ends where a control failed to write itself would replace the whole form file and lose the
    // controls after it, while the save answered as if all of the form were in it.
    if (writesForm && m_isFormTextCut) {
        TellFailure(*this, Format("The form text lacks controls that could not be written, \"%s\" is not saved", path));
        return -1;
    }
    bool isEveryFileSaved = true;
    if (writesForm && form_text_editor) {
        isEveryFileSaved &=
            SaveFile(*this, {path, form_text_editor->text.text.View(), "Form File", "\".cff\" script file"});
    }
    if (IsTicked(header_box) && header_editor) {
        GenerateHeader();
        path = ReplaceFormExtension(path.View(), ".h");
        isEveryFileSaved &=
            SaveFile(*this, {path, header_editor->text.text.View(), "Header File", "\".h\" header file"});
    }
    if (IsTicked(source_box) && source_editor) {
        GenerateSource();
        path = ReplaceFormExtension(path.View(), ".cpp");
        isEveryFileSaved &= SaveFile(*this, {path, source_editor->text.text.View(), "Source File", "\".cpp\" file"});
    }
    // The dialog stays open after a failure, with the texts edited in it and the folder chosen, where closing it would
    // throw them away and answer as after a save.
    if (!isEveryFileSaved) return -1;
    Close();
    return 0;
}
