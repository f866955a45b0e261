// The frames of the game's menus and of the toolkit's windows.

#include <vector>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/ListBox.h"
#include "Quib/Forms/BaseForm.h"
#include "Quib/GUIManager.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Format.h"
#include "bench/BenchHost.h"
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

namespace bench {
namespace {

// Unmeasured frames run after a menu or window is set up, so that first-time work stays out of the
// results.
constexpr int kSettlingFrames = 10;

/// The menu with the most elements: the key bindings.
constexpr char kBusiestMenu[] = "options_controls";

constexpr int kWindows = 10;
constexpr int kControlsPerWindow = 50;
constexpr int kColumns = 4;
constexpr TPoint2D kCellSize = {104, 22};
constexpr TPoint2D kCellGap = {4, 2};
constexpr TPoint2D kWindowOffset = {40, 30};  // between one window and the next
constexpr int kWindowFrame = 40;              // around the cells, with the header
constexpr char kTwelveCharacters[] = "Twelve chars";

constexpr TPoint2D kListSize = {300, 30 * 20 + 24};  // 30 rows of the default height under the header

/// The toolkit's share of a game frame: the desktop's update and drawing, between the renderer's frames.
class DeskTopFrame {
public:
    // The editor variable is 1 for as long as this object lives. The destructor sets it to 0, not
    // to the value found here.
    explicit DeskTopFrame(BenchHost& host) : m_Host(host), m_DeskTop(*GetDornaDeskTop()) {
        cl_show_ui_editor->SetInt(1);
    }
    ~DeskTopFrame() {
        // The windows go first, then the variable is cleared, and two host frames run after that,
        // before the next benchmark can begin.
        for (CBaseControl* window : m_Windows) DestroyControl(window);
        cl_show_ui_editor->SetInt(0);
        m_Host.RunFrames(2);
    }

    // The returned window belongs to this object, whose destructor destroys it, so callers must
    // not destroy it themselves.
    CBaseForm* AddWindow(TPoint2D position, TPoint2D size) {
        auto* window = CreateControl<CBaseForm>(&m_DeskTop);
        window->SetPos(position.x, position.y);
        window->SetSize(size.x, size.y);
        m_Windows.push_back(window);
        return window;
    }

    // Closes the renderer frame that the previous Run drew into and opens the next, with the clock
    // moved on by one frame time in between. It must come before each Run, which draws into the
    // open frame.
    void Prepare() {
        gm->pRenderer->EndFrame();
        m_Host.window.AdvanceClock(BenchHost::kFrameTime);
        m_Host.services.UpdateTime();
        gm->pRenderer->BeginFrame();
    }

    void Run() {
        m_DeskTop.ProcessFrame();
        m_DeskTop.Draw({}, m_DeskTop.GetOuterRect(), *GetRendererWrapper());
    }

    void Measure(benchmark::State& state) {
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            Prepare();
            Run();
        }
        // Only Run is timed; the renderer's frame change and the clock in Prepare fall outside the
        // measured part.
        MeasureEach(
            state, [this] { Prepare(); }, [this] { Run(); });
    }

private:
    BenchHost& m_Host;
    CDornaDeskTop& m_DeskTop;
    std::vector<CBaseControl*> m_Windows;
};

// Places a control by its index, filling rows from left to right. Index 6 is column 2 of row 1, at
// (216, 24) with a pitch of 108 by 24. The control type must have both a caption and a text
// member.
template <class Control>
void AddCell(CBaseControl* window, int index) {
    auto* control = CreateControl<Control>(window);
    const int column = index % kColumns;
    const int row = index / kColumns;
    control->SetPos(column * (kCellSize.x + kCellGap.x), row * (kCellSize.y + kCellGap.y));
    control->SetSize(kCellSize.x, kCellSize.y);
    control->caption.text = kTwelveCharacters;
    control->text.text = kTwelveCharacters;
}

}  // namespace

void MenuFrame(benchmark::State& state) {
    BenchHost& host = BenchHost::Get();
    g_pFormManager->ActivateForm(kBusiestMenu);
    host.RunFrames(kSettlingFrames);
    // The host's share of the frame is prepared unmeasured; the client's game frame alone is
    // timed.
    MeasureEach(
        state, [&] { host.BeginFrame(); }, [&] { host.client.Client_GameFrame(0); });
    g_pFormManager->CloseAllForms();
    host.RunFrames(2);
}

void ToolkitFrame(benchmark::State& state) {
    DeskTopFrame frame(BenchHost::Get());
    // Rounds up, so that a partly filled last row has room: (50 + 3) / 4 gives 13 rows. The window
    // then measures 472 by 352.
    const int rows = (kControlsPerWindow + kColumns - 1) / kColumns;
    const TPoint2D size = {kColumns * (kCellSize.x + kCellGap.x) + kWindowFrame,
                           rows * (kCellSize.y + kCellGap.y) + kWindowFrame};
    for (int windowIndex = 0; windowIndex < kWindows; ++windowIndex) {
        CBaseForm* window = frame.AddWindow({windowIndex * kWindowOffset.x, windowIndex * kWindowOffset.y}, size);
        for (int index = 0; index < kControlsPerWindow; ++index) {
            // The kind of control repeats every 4 cells, as do the columns, so each column holds a
            // single kind.
            switch (index % 4) {
                case 0:
                    AddCell<CLabel>(window, index);
                    break;
                case 1:
                    AddCell<CButton>(window, index);
                    break;
                case 2:
                    AddCell<CCheckBox>(window, index);
                    break;
                default:
                    AddCell<CEdit>(window, index);
                    break;
            }
        }
    }
    frame.Measure(state);
}

namespace {

CListBox* AddList(CBaseForm* window, int rows) {
    auto* list = CreateControl<CListBox>(window);
    list->SetSize(kListSize.x, kListSize.y);
    // The string made by Format lives until the end of this statement, so its pointer is good for
    // the AddItem call only.
    for (int row = 0; row < rows; ++row) list->AddItem(Format("Row %d", row).c_str());
    return list;
}

CBaseForm* AddListWindow(DeskTopFrame& frame) {
    // With the frame added, the window is 340 by 664.
    return frame.AddWindow({20, 20}, {kListSize.x + kWindowFrame, kListSize.y + kWindowFrame});
}

// The list is filled before measuring starts, so only its update and drawing are timed, not the
// adding of rows.
void RunListFrame(benchmark::State& state, int rows) {
    DeskTopFrame frame(BenchHost::Get());
    AddList(AddListWindow(frame), rows);
    frame.Measure(state);
}

void RunDestroyList(benchmark::State& state, int rows) {
    DeskTopFrame frame(BenchHost::Get());
    CBaseForm* window = AddListWindow(frame);
    // Filling the list is measured together with destroying it, because this form of MeasureEach
    // has an empty preparation. The window stays and each iteration removes the list it added, so
    // lists do not pile up. No frame is drawn between iterations.
    MeasureEach(state, [&] { DestroyControl(AddList(window, rows)); });
}

}  // namespace

void ListFrame(benchmark::State& state) {
    // The same number of rows as the ImGui list, also with 30 in view.
    RunListFrame(state, 10'000);
}

void ListFrame1k(benchmark::State& state) {
    RunListFrame(state, 1'000);
}

void ListFrame100k(benchmark::State& state) {
    // The view is the same as with 1,000 rows, so a difference in time between the two comes from
    // rows out of sight.
    RunListFrame(state, 100'000);
}

void DestroyList10k(benchmark::State& state) {
    RunDestroyList(state, 10'000);
}

void DestroyList100k(benchmark::State& state) {
    RunDestroyList(state, 100'000);
}

}  // namespace bench
