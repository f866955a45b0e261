/*
 * Measures the frame rate and prints counters for rendering, sound, entities and memory over the
 * picture. DrawStatisticsOverlay takes one snapshot of the screen's figures and sets up a column
 * at the bottom. Each list gets its own copy of that column and so starts from the same line,
 * while the memory lines continue the column of the list that calls for them. The frame meter
 * stands apart: it keeps its state between calls and counts every call as one frame.
 */
#include "cl/Statistics.h"

#include "base/Format.h"
#include "cl/core/FontSlots.h"
#include "cl/core/Variables.h"
#include "cl/game/scene/EntityPass.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineAllocator.h"
#include "engine/IEngineSound.h"
#include "engine/IScreenTextPrinter.h"

namespace {

constexpr float kMeasuringInterval = 1.0f;  // seconds
// Since lines are printed upwards, tag 1 ends up lowest and tag 13 highest.
constexpr int kShownTags[] = {1, 7, 9, 0, 2, 3, 5, 6, 8, 10, 11, 12, 13};
// The slot is left at its default, the game font. The position is fixed on the virtual screen and
// does not depend on the column.
constexpr SlotText kFpsText{.position = {10.0f, 410.0f}, .color = 0xffffff00, .scale = 0.5f, .shadow = true};

/// Prints lines from the bottom of the screen upwards.
class Column {
public:
    Column(IScreenTextPrinter& printer, const ScreenInfoRecord& screen)
        : m_printer(printer), m_y(static_cast<int>(screen.height) - kBottomMargin) {}

    template <class... Args>
    void Print(std::string_view format, const Args&... args) {
        // Moving comes before printing, so m_y is the line last used. On a screen 480 high the
        // column starts at 420 and the first line lands at 404, the next at 388.
        SkipLine();
        // The finished text goes through "%s", so a percent sign in it is not taken for a format.
        m_printer.Printf(kLeftMargin, m_y, "%s", va(format, args...));
    }

    void SkipLine() { m_y -= kLineHeight; }

private:
    // In pixels.
    static constexpr int kLeftMargin = 10;
    static constexpr int kBottomMargin = 60;
    static constexpr int kLineHeight = 16;

    IScreenTextPrinter& m_printer;
    int m_y;
};

void PrintMemory(Column& column) {
    const int32_t used = gm->pAllocator->GetUsedMemory();
    const int32_t total = gm->pAllocator->GetTotalMemory();
    // Multiplying by 100.0 moves the sum to double, where large byte counts cannot overflow an
    // int. A total of zero shows as 0 percent instead of dividing by it.
    column.Print("MEM: %d/%d (%2.2f%%)", used, total, total == 0 ? 0.0 : used * 100.0 / total);
    // A value of 1 stops at the total, and 2 or more adds a line for each tag.
    if (cl_showinfo->intValue <= 1) return;

    column.SkipLine();
    for (const int tag : kShownTags) column.Print("%s", gm->pAllocator->GetTagUsage(static_cast<MemoryTag>(tag)));
}

void PrintInfo(Column column, const ScreenInfoRecord& screen, float fps, const EntityStatistics& entities) {
    SoundStatistics sound;
    const bool hasSound = gm->pSound->GetStatistics(sound);
    // The rate is split into whole numbers: 30.0625 becomes 3006, which prints as 30 and 06.
    const int hundredths = Truncate(fps * 100.0f);

    column.Print("fps = %d.%02d", hundredths / 100, hundredths % 100);
    column.Print("ntf = %d", screen.ntf);
    column.Print("nlf = %d", screen.nlf);
    column.Print("nvm = %d", screen.nvm);
    column.Print("nvr = %d", screen.nvr);
    column.Print("nvrm = %d", screen.nvrm);
    column.Print("npb = %d", screen.npb);
    if (hasSound) column.Print("VOKS: overall %d playing %d channels %d", sound.overall, sound.playing, sound.channels);
    column.Print("CL: total %d snd %d upd %d solid %d", entities.total, entities.sounds, entities.updated,
                 entities.solid);
    PrintMemory(column);
}

void PrintPwsCounters(Column column, const ScreenInfoRecord& screen) {
    column.Print("pws faces = %d", screen.pwsFaces);
    column.Print("pws tverts = %d", screen.pwsTVerts);
    column.Print("pws lverts = %d", screen.pwsLVerts);
    column.Print("pws tstreams = %d", screen.pwsTStreams);
    column.Print("pws lstreams = %d", screen.pwsLStreams);
}

}  // namespace

// Until the first full interval ends the rate is 0. After that, 50 frames in 1.25 seconds give 40.
// A clock that runs backwards restarts the interval but keeps the old rate.
float FrameRateMeter::CountFrame(float now) {
    ++m_frames;
    const float elapsed = now - m_intervalStart;
    if (elapsed >= kMeasuringInterval) m_rate = static_cast<float>(m_frames) / elapsed;
    // Loading a saved game can set the clock back.
    if (elapsed >= kMeasuringInterval || elapsed < 0.0f) {
        m_frames = 0;
        m_intervalStart = now;
    }
    return m_rate;
}

void DrawStatisticsOverlay(IScreenTextPrinter& printer, float fps, const EntityStatistics& entities) {
    const ScreenInfoRecord screen = GetScreenInfo();
    const Column bottom(printer, screen);
    if (cl_showinfo->intValue != 0) PrintInfo(bottom, screen, fps, entities);
    if (screen.pwsFaces != 0) PrintPwsCounters(bottom, screen);
    if (cl_drawfps->intValue != 0) g_pFontSlots->DrawFontText(kFpsText, vaW(u"FPS: %2.02f", fps));
}
