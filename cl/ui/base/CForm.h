#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cl/core/BitmapFont.h"
#include "cl/ui/base/CControl.h"
#include "cl/ui/base/FormItems.h"
#include "cl/ui/base/InputMasks.h"
#include "engine/Texture.h"

class CInterpriter;

using FormControlList = CAdvList<std::unique_ptr<CControl>>;
using FormFontList = CAdvList<std::unique_ptr<CNamedFont>>;

/// The element that stands for the form itself in blocks and commands.
inline constexpr const char* kFormElement = "form";

/// Whether starting a block that is running takes it back to its first command.
enum class Restart { Refused, Allowed };

/// The controls that a search by position finds in addition to those that take input.
enum class AlsoFind : uint32_t { Hidden = 0x1, Inactive = 0x2 };
KAVLO_FLAGS(AlsoFind);

/// Where and how a text is drawn with one of a form's fonts, in form units.
struct FormText {
    const char* font = "default";
    platform::Point position = {};
    uint32_t color = 0;
    bool centred = false;  ///< On `position`, which otherwise is the top left corner.
    float lineSpacing = 1.0f;
    int32_t maxWidth = -1;  ///< When above 0, a wider text is shortened.
};

/// Appends a control's section as the form script writes it, with its live values, whatever made the control.
void WriteControlSection(TSmartStr& out, const CControl& control);

/// One screen of the interface as a form script describes it: controls, the command blocks that their events run,
/// timed transitions and fonts. The form owns all of these, and each keeps its address for as long as it lives.
///
/// A menu class declares further properties as this class does, and whoever makes it then calls `ReadOwnScript`.
class CForm {
public:
    explicit CForm(const char* formName = nullptr) : name(formName) {}
    CForm(const CForm&) = delete;
    /// Takes copies of the items (see CControl::Clone) and the values of the properties, but not focus or clicks.
    CForm& operator=(const CForm& source);
    virtual ~CForm();

    /// A nameless form of the same class.
    virtual std::unique_ptr<CForm> CreateInstance() const;

    // The life of a form (CForm.cpp).
    virtual void Activate();
    virtual void Deactivate();
    /// One frame: mouse, blocks and transitions. False asks the manager to close the form.
    virtual bool Update();
    /// The controls write to their data sources.
    virtual void ApplyFormData() { SendToAll(ControlEventId::ApplyData); }
    /// What apply_form_data does to each form that it names.
    void ApplyFormDataCallback() { ApplyFormData(); }
    /// The controls return to their script values and read their data sources.
    void UpdateFormData() { SendToAll(ControlEventId::UpdateData); }
    /// A record that the host has posted; only the server browser knows what it is.
    virtual void OnServerInfo(const void* /*record*/) {}
    void SendToAll(ControlEventId id);

    void UpdateTimer(bool restart);
    /// Seconds since the activation, as of this frame.
    float GetElapsedTime() const { return m_fElapsed; }
    bool IsOverlay() const { return overlay.Get() != 0; }

    // Controls (FormControls.cpp). They are drawn, and see the mouse, from the first to the last.
    const FormControlList& GetControls() const { return m_Controls; }
    CControl& AddControl(std::unique_ptr<CControl> control);
    /// Frees the control and forgets every reference to it. See also CFormManager::RemoveControl.
    void RemoveControl(const CControl& control);
    void RemoveAllControls();
    void MoveControl(int from, int to) { m_Controls.MoveItem(from, to); }

    /// The first control that meets every condition that is not null: its name, a property it has, that one's text.
    CControl* FindControl(Lookup lookup, const char* controlName, const char* propertyName = nullptr,
                          const char* propertyText = nullptr) const;
    /// The topmost control at a point in UI units.
    CControl* FindControlAt(platform::Point point, Flags<AlsoFind> also = {}) const;
    /// A property of the control named `element`, or of the form for kFormElement.
    CProperty* FindElementProperty(const char* element, const char* propertyName, Lookup lookup) const;
    /// The control whose name the form's property `role` holds, and a property of that control.
    CControl* FindRoleControl(const char* role, Lookup lookup = Lookup::Reported) const;
    CProperty* FindControlProperty(const char* role, const char* propertyName, Lookup lookup = Lookup::Reported) const;
    /// `base` with the lowest number that makes a name which no control has.
    XString MakeUniqueControlName(std::string_view base) const;

    void StoreScriptProperties();
    void RestoreScriptProperties();

    // Input (FormInput.cpp).
    virtual void SetMouseButtons(InputMask previous, InputMask current) { m_Input = {previous, current}; }
    virtual void ProcessMouse();
    /// The first character goes to the control with the focus, or else is a hotkey.
    virtual void OnChar(const char16_t* text);
    const InputMasks& GetInput() const { return m_Input; }
    const CControl* GetLastClicked() const { return m_pLastClicked; }
    CControl* GetFocus() const { return m_pFocus; }
    void SetFocus(CControl& control);
    void KillFocus();
    /// Starts the control's block for an event, or else the default block that the control names for it.
    void RunControlBlock(EEvent event, const CControl& control);

    // Drawing (FormDrawing.cpp).
    virtual void Draw();
    void DrawPointer() const;
    void DrawText(const FormText& style, std::u16string_view text) const;
    /// "default" is the first font.
    CNamedFont* GetFont(std::string_view fontName) const;

    // Blocks (FormBlocks.cpp, FormCommands.cpp). Their commands run in `Update` alone.
    /// True when a block was started.
    bool ExecuteBlock(EEvent type, std::string_view element, const XString& parameters = {},
                      Restart restart = Restart::Refused);
    FormBlock* FindBlock(EEvent type, std::string_view element) const;
    void ResetBlocks();
    /// A menu class calls this first, and handles its own commands when the result is `Unhandled`.
    virtual CommandResult ExecuteCommand(const FormBlockCommand& command);

    // Keywords (FormKeywords.cpp). What is unknown gives `None` or null.
    static EEvent GetBlockTypeId(std::string_view keyword);
    static const char* GetBlockTypeName(EEvent type);
    static EEventCommand GetCommandId(std::string_view keyword);
    static const char* GetCommandName(EEventCommand id);

    // Transitions (FormTransitions.cpp).
    const FormTransitionList& GetTransitions() const { return m_Transitions; }
    FormTransition& AddTransition() { return m_Transitions.Emplace(); }
    /// Frees the transition; one that is running stops where it is.
    void RemoveTransition(const FormTransition& transition);
    void RemoveAllTransitions();
    void MoveTransition(int from, int to) { m_Transitions.MoveItem(from, to); }
    FormTransition* FindTransition(std::string_view transitionName) const;

    /// One that is running is not restarted, and the result is its place among those running; otherwise the result is
    /// how many run now. Beyond 64 at once, further ones are not started.
    int32_t StartTransition(FormTransition& transition, const XString& parameters);
    bool IsRunning(const FormTransition* transition) const { return m_Running.Contains(transition); }
    /// Lets a running transition jump to its end.
    void RemoveRunningTransition(const FormTransition* transition);
    void FinishTransitions();
    void ApplyTransition(const FormTransition& transition, float fraction);

    // The script (FormScriptReader.cpp, FormScriptWriter.cpp).
    /// Adds what the file declares. A fault is reported, and what stands before it is kept.
    virtual void ReadScript(const char* path);
    /// Reads "ui/NAME.form".
    void ReadOwnScript();
    std::string GetOwnScriptPath() const;
    /// Appends the form's script and gives 0. The controls return to their script values for it.
    int WriteScript(TSmartStr& out);
    /// Writes the script to a file, by default its own. A failure is reported, gives -1 and leaves the old file.
    int Save(const char* path = nullptr);

    // The editor's reader of the same scripts (FormTextReader.cpp). It is strict where the game's is lenient: every
    // fault goes into the interpreter's error list and ends the reading with -1, and what was read stays.
    /// Reads a whole script into the form: 0, or -1 for an empty text and for every fault.
    int ReadFromText(const char* text);
    int ParseSections(CInterpriter& source);
    /// One control section, which is added to the form as soon as its keyword and name are read.
    int ParseControl(CInterpriter& source);
    /// Empties the form of its items; its own properties stay.
    void Clear();
    /// Clears the form and reads its script, by default its own: 0, or the first error code.
    int Load(const char* path = nullptr);
    /// Moves the controls, transitions, blocks and fonts of `source` behind this form's own, each list in its order.
    void TakeItems(CForm& source);

    XString name;
    FormBlockList blocks;
    FormFontList fonts;
    CPropertyGroup properties;

    CPropertyImage& pointer = properties.Add<CPropertyImage>("pointer");
    CPropertyInt& pointer_w = properties.Add<CPropertyInt>("pointer_w", 25);
    CPropertyInt& pointer_h = properties.Add<CPropertyInt>("pointer_h", 25);
    CPropertyInt& pointer_hotspot_x = properties.Add<CPropertyInt>("pointer_hotspot_x");
    CPropertyInt& pointer_hotspot_y = properties.Add<CPropertyInt>("pointer_hotspot_y");
    CPropertyColor& color_pointer = properties.Add<CPropertyColor>("color_pointer", kColorWhite);
    CPropertyInt& overlay = properties.Add<CPropertyInt>("overlay");  ///< The game runs and shows under the form.
    CPropertyInt& restart_alert = properties.Add<CPropertyInt>("restart_alert");  ///< Asks for the restart notice.
    CPropertyBool& pointer_visible = properties.Add<CPropertyBool>("pointer_visible", true);

protected:
    /// The steps of `Activate` before and after the controls update their data.
    void BeginActivation();
    void StartActivationBlock() { ExecuteBlock(EEvent::OnActivate, kFormElement); }

    bool m_bOpen = false;  ///< What `Update` returns.

private:
    void ShowRestartNotice();

    bool TrackPointer(CControl& control);
    void ProcessLeftButton(CControl& control, const InputMasks& input);
    void ProcessRightButton(CControl& control, const InputMasks& input);
    void Click(CControl& control);
    void TypeInto(CControl& control, char16_t character);
    void PressHotkey(char16_t character);

    void RunBlock(FormBlock& block);

    void StepTransitions();
    bool StepTransition(const FormTransition& transition);
    void ProcessAction(float fraction, const FormAction& action);

    int ParseFont(CInterpriter& source);
    int ParseTransition(CInterpriter& source);
    int ParseAction(FormTransition& transition, CInterpriter& source);
    int ParseBlock(CInterpriter& source);

    bool ReadControl(const XString& keyword, CScript& script);
    void ReadFont(CScript& script, const char* path);
    void ReadTransition(CScript& script);
    void AddAction(const XString& target, FormTransition& transition, bool isControl, CScript& script);
    void ReadBlock(CScript& script);

    FormControlList m_Controls;
    FormTransitionList m_Transitions;
    CAdvList<const FormTransition*> m_Running;  ///< In the order of starting.

    float m_fStartTime = 0.0f;
    float m_fElapsed = 0.0f;

    InputMasks m_Input;
    CControl* m_pFocus = nullptr;
    const CControl* m_pLastClicked = nullptr;
    std::optional<uint32_t> m_nLastClickMs;  ///< Of a click that the next one can make a double click.
};
