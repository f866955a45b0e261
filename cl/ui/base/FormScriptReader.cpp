// The game's reader of form scripts; docs/FORMS.md describes the format.
//
// A section that fails is not skipped: what is left of it is read one level up, where it soon ends the reading.

#include <utility>

#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/ScriptSection.h"
#include "engine/Print.h"

namespace {

constexpr size_t kMaxCommandLineBytes = 1024;

/// Reads "TYPE NAME" of an element's line, and makes such a property.
std::unique_ptr<CProperty> ReadElementProperty(const XString& typeKeyword, CScript& script, const FormAction& action,
                                               const FormTransition& transition) {
    // The type keyword was already taken as the section's token, so the next token is the
    // property's name.
    const XString name = script.GetTokenStr();
    auto property = CreateProperty(typeKeyword, name);
    if (!property) {
        PrintError("CForm::AddAction : can't create property '%s' of type '%s' for element '%s' in transition '%s'",
                   name, typeKeyword, action.scriptName, transition.name);
    }
    return property;
}

// An "action" line gives no type, so the control's own property serves as the pattern. Reading
// into the clone leaves the control's current value alone.
std::unique_ptr<CProperty> CloneControlProperty(const CControl& control, const XString& name,
                                                const FormTransition& transition) {
    if (const CProperty* property = control.properties.FindProperty(name)) return property->Clone();
    PrintError("CForm::AddAction : control '%s' has no property '%s' (transition '%s')", control.name, name,
               transition.name);
    return nullptr;
}

}  // namespace

void CForm::ReadOwnScript() {
    ReadScript(GetOwnScriptPath().c_str());
}

std::string CForm::GetOwnScriptPath() const {
    return Format("ui/%s.form", name);
}

void CForm::ReadScript(const char* path) {
    CScript script;
    if (!script.LoadFile(path)) {
        PrintError("CForm::ReadScript : Can't open UI form %s", path);
        return;
    }
    // Set after the file has loaded and kept until this method returns, because ReadBlock asks it
    // for the path that each block stores.
    const ScriptInReading reading(path);
    for (XString token; ReadSectionToken(script, token);) {
        if (token == "form") continue;
        if (token == "transition") {
            ReadTransition(script);
        } else if (token == "block") {
            ReadBlock(script);
        } else if (token == "font") {
            ReadFont(script, path);
        } else if (CProperty* property = properties.FindProperty(token, Lookup::Quiet)) {
            property->ReadScript(script);
        } else if (!ReadControl(token, script)) {
            // An unknown control type gives up the rest of the file. What was read before it stays
            // in the form.
            return;
        }
    }
}

bool CForm::ReadControl(const XString& keyword, CScript& script) {
    CControl* control = CFormManager::CreateControl(keyword.c_str(), script.GetTokenStr().c_str(), this);
    if (!control) {
        PrintError("CForm::ReadScript( %s ) : can't create control of type '%s'", name, keyword);
        return false;
    }
    control->ReadScript(script);
    return true;
}

void CForm::ReadFont(CScript& script, const char* path) {
    fonts.Emplace(script.GetTokenStr()).ReadScript(script, path);
}

void CForm::ReadTransition(CScript& script) {
    // The transition joins the form before its body is read, so it stays there even if one of its
    // actions is dropped.
    FormTransition& transition = AddTransition();
    transition.name = script.GetTokenStr();
    for (XString token; ReadSectionToken(script, token);) {
        if (token == "duration") {
            transition.duration = script.ReadFloat();
        } else if (token == "action" || token == "element") {
            AddAction(script.GetTokenStr(), transition, token == "action", script);
        }
    }
}

void CForm::AddAction(const XString& target, FormTransition& transition, bool isControl, CScript& script) {
    // The lookup happens during reading, so a control must stand before the transitions that name
    // it in an "action". For an "element" the pointer stays null, which selects the typed form of
    // the lines below.
    const CControl* control = isControl ? FindControl(Lookup::Reported, target.c_str()) : nullptr;
    if (isControl && !control) {
        PrintError("CForm::AddAction : control '%s' is not defined in form (transition '%s')", target, transition.name);
        return;
    }

    // Held locally until the section has ended: an early return discards the action with all its
    // values.
    auto action = std::make_unique<FormAction>();
    action->isControl = isControl;
    action->scriptName = action->targetName = target;
    for (XString token; ReadSectionToken(script, token);) {
        auto from = control ? CloneControlProperty(*control, token, transition)
                            : ReadElementProperty(token, script, *action, transition);
        if (!from) return;
        // Cloned before `from` is moved away and read, so both ends have the same type. A line
        // gives the start value first: for the values 0 and 1, fromValues gets 0 and toValues gets
        // 1. Adding to both groups in one pass keeps their positions paired.
        auto to = from->Clone();
        action->fromValues.AddProperty(std::move(from)).ReadScript(script);
        action->toValues.AddProperty(std::move(to)).ReadScript(script);
    }
    transition.actions.Add(std::move(action));
}

void CForm::ReadBlock(CScript& script) {
    // The block is added to the form only after its last command, so an unknown type or command
    // drops all of it.
    auto block = std::make_unique<FormBlock>();
    const XString typeKeyword = script.GetTokenStr();
    block->type = GetBlockTypeId(typeKeyword);
    block->element = script.GetTokenStr();
    block->file = ScriptInReading::GetPath();
    if (block->type == EEvent::None) {
        PrintError("Incorrect block type '%s' in form '%s'", typeKeyword, name);
        return;
    }

    for (XString token; ReadSectionToken(script, token);) {
        const EEventCommand id = GetCommandId(token);
        if (id == EEventCommand::None) {
            PrintError("Incorrect command '%s' in form '%s'", token, name);
            return;
        }
        // Taken before ReadLine moves on. Adding 1 gives the count from 1 that
        // FormBlockCommand::line promises, so 11 is stored as 12.
        const int32_t line = script.Line() + 1;
        char arguments[kMaxCommandLineBytes];
        script.ReadLine(arguments);
        // The raw pointer to the block stays good after the block is added, since moving the
        // unique_ptr does not move the block itself.
        block->commands.Emplace(
            FormBlockCommand{.id = id, .argumentText = arguments, .block = block.get(), .line = line});
    }
    blocks.Add(std::move(block));
}
