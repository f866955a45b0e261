// The work of toolkit_frame and list_frame done by Dear ImGui, beside ours, when the package is installed.

#include "bench/Benchmarks.h"

#if KAVLO_BENCH_IMGUI

#include <imgui.h>

#include <array>
#include <cstdio>

#include "bench/Measure.h"

namespace bench {
namespace {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
constexpr float kFrameTime = 0.02f;  // seconds
// Frames run before the measured ones, so that the work ImGui does when a window first appears is
// not timed.
constexpr int kSettlingFrames = 10;

constexpr int kWindows = 10;
constexpr int kControlsPerWindow = 50;
// 50 controls in 4 columns give 12 full rows and a last row of 2.
constexpr int kColumns = 4;
constexpr char kTwelveCharacters[] = "Twelve chars";
constexpr int kRows = 10'000;
constexpr int kVisibleRows = 30;

/// A context with its font atlas built, drawn nowhere.
class ImGuiRig {
public:
    // No platform backend feeds this context, so the display size and frame time are set by hand
    // before the first NewFrame. A null IniFilename keeps ImGui from reading or writing its
    // settings file. Asking for the pixels is what builds the font atlas; the pixels themselves
    // are not used afterwards.
    ImGuiRig() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {kScreenWidth, kScreenHeight};
        io.DeltaTime = kFrameTime;
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~ImGuiRig() { ImGui::DestroyContext(); }

    // Runs the same complete frame for settling and for measuring. The frame closure refers to
    // `build`, which lives until Run returns, so copies of the closure made by MeasureEach stay
    // valid.
    template <class Build>
    void Run(benchmark::State& state, Build build) {
        const auto frame = [&] {
            ImGui::NewFrame();
            build();
            // Render closes the frame and produces the draw lists, so their cost is measured
            // although nothing draws them.
            ImGui::Render();
        };
        for (int settling = 0; settling < kSettlingFrames; ++settling) frame();
        MeasureEach(state, frame);
    }
};

}  // namespace

void ImGuiToolkitFrame(benchmark::State& state) {
    ImGuiRig rig;
    // ImGui keeps no application values between frames, so the texts and check marks live here,
    // outside the frame. Both arrays have a slot for every cell, 500 in all, though a cell uses at
    // most one of them.
    std::array<std::array<char, 32>, kWindows * kControlsPerWindow> edits{};
    std::array<bool, kWindows * kControlsPerWindow> checks{};
    for (auto& edit : edits) std::snprintf(edit.data(), edit.size(), "%s", kTwelveCharacters);
    rig.Run(state, [&] {
        for (int window = 0; window < kWindows; ++window) {
            char title[16];
            std::snprintf(title, sizeof title, "Window %d", window);
            // The last window, number 9, starts at (360, 270) and ends at (830, 630), so all ten
            // lie within the 1024 by 768 display.
            ImGui::SetNextWindowPos({40.0f * static_cast<float>(window), 30.0f * static_cast<float>(window)});
            ImGui::SetNextWindowSize({470.0f, 360.0f});
            ImGui::Begin(title);
            for (int index = 0; index < kControlsPerWindow; ++index) {
                const int cell = window * kControlsPerWindow + index;
                // The buttons and check boxes of a window share one label, from which ImGui
                // derives their identity; the pushed index keeps them apart.
                ImGui::PushID(index);
                if (index % kColumns != 0) ImGui::SameLine();
                // Only the text field takes this width; the other three kinds size themselves from
                // their label.
                ImGui::SetNextItemWidth(100.0f);
                switch (index % 4) {
                    case 0:
                        ImGui::TextUnformatted(kTwelveCharacters);
                        break;
                    case 1:
                        ImGui::Button(kTwelveCharacters);
                        break;
                    case 2:
                        ImGui::Checkbox(kTwelveCharacters, &checks[static_cast<size_t>(cell)]);
                        break;
                    default:
                        ImGui::InputText("##edit", edits[static_cast<size_t>(cell)].data(), 32);
                        break;
                }
                ImGui::PopID();
            }
            ImGui::End();
        }
    });
}

namespace {

/// A window with a list box of `kVisibleRows` rows in view, to which `submit` hands its rows.
template <class Submit>
void RunListFrame(benchmark::State& state, Submit submit) {
    ImGuiRig rig;
    int selected = 0;
    rig.Run(state, [&] {
        ImGui::SetNextWindowPos({20.0f, 20.0f});
        ImGui::SetNextWindowSize({340.0f, 700.0f});
        ImGui::Begin("List");
        const float rowHeight = ImGui::GetTextLineHeightWithSpacing();
        // EndListBox may be called only when BeginListBox returned true, whereas End must follow
        // Begin whatever it returned.
        if (ImGui::BeginListBox("##rows", {300.0f, rowHeight * kVisibleRows})) {
            submit(selected);
            ImGui::EndListBox();
        }
        ImGui::End();
    });
}

void SubmitRow(int row, int& selected) {
    char text[16];
    // The longest text, "Row 9999", takes 9 bytes with its terminator. It is also the row's
    // identity, so row texts must differ.
    std::snprintf(text, sizeof text, "Row %d", row);
    if (ImGui::Selectable(text, selected == row)) selected = row;
}

}  // namespace

void ImGuiListFrame(benchmark::State& state) {
    // Without the list clipper: every row is submitted.
    RunListFrame(state, [](int& selected) {
        for (int row = 0; row < kRows; ++row) SubmitRow(row, selected);
    });
}

void ImGuiClippedListFrame(benchmark::State& state) {
    // With the list clipper, as its users write a long list: only the rows in view are submitted.
    RunListFrame(state, [](int& selected) {
        ImGuiListClipper clipper;
        clipper.Begin(kRows);
        // Given no row height, the clipper first has a row submitted to measure it, then steps to
        // the range in view. The loop must run until Step returns false, which finishes the list
        // at its full height.
        while (clipper.Step()) {
            for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) SubmitRow(row, selected);
        }
    });
}

}  // namespace bench

#endif
