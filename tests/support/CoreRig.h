#pragma once

#include <memory>

#include "cl/core/ClientGlobals.h"
#include "cl/core/FontSlots.h"
#include "cl/core/Variables.h"
#include "tests/support/EngineRig.h"
#include "tests/support/TestFonts.h"

/// The engine with what start-up gives all of the client: the variables, the timer and the font slots, which hold test
/// fonts. It is all inline because only the tests of cl/ link what it calls.
class CoreRig : public EngineRig {
public:
    CoreRig() {
        RegisterClientVariables();
        FindEngineVariables();
        WriteSystemFonts();
        WriteCreditsFiles();
        m_fontSlots = std::make_unique<FontSlots>();
        g_pFontSlots = m_fontSlots.get();
        g_pTimer = &timer;
        TakeCalls();
    }

    ~CoreRig() {
        g_pFontSlots = nullptr;
        g_pTimer = nullptr;
    }

    /// Makes the client's next frame this long.
    void RunFrame(uint32_t milliseconds) {
        AdvanceTime(milliseconds);
        timer.Update();
    }

    std::vector<DrawnText> TakeTexts() { return ReadTexts(TakeQuads(), engine.renderer); }

    CSysTimer timer{&engine.timer};

private:
    std::unique_ptr<FontSlots> m_fontSlots;
};

class CoreTest : public testing::Test, public CoreRig {};
