#include "tests/cl/ui/FormRig.h"

#include <stdexcept>

#include "base/Format.h"
#include "engine/CClEntManagerBase.h"

const char* FakeFormGame::FindGameConfigVar(const ConfigSection& section, const char* name) {
    const auto& variables = section == ConfigSection::Client ? clientConfig : serverConfig;
    const auto found = variables.find(name);
    return found != variables.end() ? found->second.c_str() : nullptr;
}

bool FormGameSide::GetMapInfo(const char* path, XMapInfo& info) {
    mapsAsked.emplace_back(path);
    const auto found = maps.find(path);
    if (found == maps.end()) return false;

    const XMapInfo& known = found->second;
    if (!known.picture.IsEmpty()) info.picture = known.picture;
    if (!known.title.IsEmpty()) info.title = known.title;
    if (!known.description.IsEmpty()) info.description = known.description;
    if (!known.gameRules.IsEmpty()) info.gameRules = known.gameRules;
    return true;
}

bool FormGameSide::LoadGameRules(XGameRules& loaded, const char* name) {
    const auto found = rulesFiles.find(name);
    if (found == rulesFiles.end()) return false;
    loaded.name = found->second.first.c_str();
    loaded.title = found->second.second.c_str();
    return true;
}

FormTest::FormTest() {
    engine.SetGameSide(&gameSide);
    engine.renderer.SetScreenSize(640, 480);
    WriteTestFont("font/test");
    manager = std::make_unique<CFormManager>();
    g_pFormManager = manager.get();
    g_pFormGame = &game;
    engine.input.isInterfaceActive = [] { return true; };
    TakeLog();
    TakeCalls();
}

FormTest::~FormTest() {
    manager.reset();
    g_pFormManager = nullptr;
    g_pFormGame = nullptr;
    engine.SetGameSide(nullptr);
}

CForm& FormTest::Load(std::string_view sections, const char* name) {
    WriteFile(Format("ui/%s.form", name), Format("form {\nfont plain { file \"font/test\" }\n%s\n}\n", sections));
    form = &manager->AddForm(std::make_unique<CForm>(name));
    form->ReadOwnScript();
    return *form;
}

CForm& FormTest::Show(std::string_view sections, const char* name) {
    Load(sections, name);
    manager->ActivateForm(name);
    Frame();
    return *form;
}

std::string FormTest::CurrentName() const {
    return manager->HasCurrentForm() ? manager->GetCurrentForm()->name.c_str() : "";
}

CControl& FormTest::Control(const char* name) {
    CControl* control = form->FindControl(Lookup::Quiet, name);
    if (!control) throw std::runtime_error(Format("no control '%s'", name));
    return *control;
}

std::string FormTest::Value(const char* element, const char* property) {
    const CProperty* found = form->FindElementProperty(element, property, Lookup::Quiet);
    return found ? found->GetAnsi() : "(missing)";
}

void FormTest::Frame(uint32_t milliseconds) {
    TakeDraws();
    RunFrame(milliseconds);
    manager->Frame();
}

void FormTest::MoveTo(int x, int y) {
    window.SetPointerPosition({x, y});
    Frame();
}

void FormTest::Press(Key key) {
    PressKey(key);
    Frame();
}

void FormTest::Release(Key key) {
    ReleaseKey(key);
    Frame();
}

void FormTest::Click(int x, int y, Key button) {
    MoveTo(x, y);
    Press(button);
    Release(button);
}

void FormTest::Type(std::u16string_view characters) {
    for (const char16_t character : characters) {
        const char16_t text[] = {character, u'\0'};
        manager->OnChar(text);
        Frame();
    }
}
