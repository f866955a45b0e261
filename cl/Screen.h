#pragma once

#include "cl/Statistics.h"
#include "cl/core/ScreenTextPrinter.h"

/// Knows in which order a frame is drawn, and owns the debug text printer.
///
/// With "r_optimizedgpupipeline", every frame but the first hands in its 2D layers before its 3D pass.
class XCLScreen {
public:
    XCLScreen() { g_pScreenText = &m_ScreenText; }
    XCLScreen(const XCLScreen&) = delete;
    XCLScreen& operator=(const XCLScreen&) = delete;
    ~XCLScreen() { g_pScreenText = nullptr; }

    /// Draws a frame with a game: view, effects, HUD, interface, statistics and console.
    void ScreenUpdate();
    /// Draws interface and console alone.
    void IdleUpdate();

private:
    void DrawStatistics();

    ScreenTextPrinter m_ScreenText;
    FrameRateMeter m_FrameRate;
    int m_nFpsElement = -1;
    bool m_bFirstScreenUpdate = true;
    bool m_bFirstIdleUpdate = true;
};

/// Whether the game is to be seen in this frame: no form covers it, or its picture is wanted for a saved game.
bool IsViewShown();

/// Exists from start-up to shutdown.
extern XCLScreen* g_pScreen;
