// Reading a form file into the designer.

#include "Quib/Controls/ControlReader.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Dialogs/OpenFileDialog.h"
#include "Quib/GUIEditor/DesignNames.h"
#include "Quib/GUIEditor/GUIEditor.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ObjectRefList.h"
#include "Quib/VisualDataEditors/EventHandlerDescList.h"

int CGUIEditorMainForm::ReadEventMap(CInterpriter& script, CBaseControl* boundObject, CEventHandlerDescList& read) {
    // A map before any object has nothing to bind to.
    if (!boundObject) return xFailed;
    TEventHandlerDescriptor& descriptor = read.Emplace();
    descriptor.object = boundObject;
    if (const int result = script.Expect("{")) return result;
    for (TSmartStr token;;) {
        if (const int result = script.ReadToken(token)) return result;
        if (token == "}") return 0;
        script.UnreadToken();
        TEventHandlerBinding binding;
        if (const int result = script.Expect("event_handler")) return result;
        if (const int result = script.ReadString(binding.event_name)) return result;
        if (const int result = script.ReadString(binding.handler_name)) return result;
        descriptor.bindings.Emplace(std::move(binding));
    }
}

int CGUIEditorMainForm::ReadFormFile() {
    if (!open_dialog) return -1;
    const TSmartStr fileName(open_dialog->GetFileName());
    CInterpriter script;
    if (script.LoadFromFile(fileName.c_str()) != 0) {
        CMessageBox::ShowMessage(this, Format("Error Loading GUI Script File \"%s\"", fileName).c_str(), "Error");
        open_dialog->OnCloseButton();
        return -1;
    }

    CObjectRefList objects;
    CEventHandlerDescList events;
    const auto otherBlock = [&](const TSmartStr& word) {
        if (word != "events_map") return SkipOtherBlock(script);
        CObjWithProps* last = objects.GetCount() > 0 ? (objects.end() - 1)->object : nullptr;
        return ReadEventMap(script, static_cast<CBaseControl*>(last), events);
    };
    const bool isRead =
        ReadFormHeader(script) == 0 && ReadObjectBlocks(script, objects, {.otherBlock = otherBlock}) == 0;
    if (!isRead) {
        // The design stays as it was. What the file made so far goes, with the handlers bound to it: those controls
        // have no parent, and nothing else would ever free them.
        ReportToolkitError("Script Error");
        DestroyObjects(objects);
        return -1;
    }

    // Only a file that was read replaces the design and names it. Emptying the design before the reading would lose
    // it to a file that cannot be read, and naming it after that file would offer to save it over the file.
    if (!merge) NewForm();
    LinkObjects(objects, this);
    if (CEventHandlerDescList* eventMap = GetEventMap()) {
        while (!events.IsEmpty()) eventMap->Add(events.TakeAt(0));
    }
    form_name = GetBaseFileName(fileName, false);
    if (open_dialog) open_dialog->OnCloseButton();
    return 0;
}
