#pragma once

#include <memory>

#include "cl/ui/CFormManager.h"
#include "tests/cl/ui/FormRig.h"
#include "tests/fuzz/FuzzRig.h"

/// The form manager's rig, made once for the run, with its variables, fonts and files. The manager itself lives for one
/// input: each begins with a new one, whose forms are read again, and with the game's answers as the rig first had
/// them, so that no form, stack or answer that an input changed is met by the next.
struct FuzzForms : FormTest {
    FuzzForms() {
        // No input is judged by the calls that it causes, and describing each costs more than making it.
        engine.trace.listener = nullptr;
        ForgetInput();
    }

    void TestBody() override {}

    void BeginInput() {
        manager = std::make_unique<CFormManager>();
        g_pFormManager = manager.get();
    }

    void ForgetInput() {
        errors.Take();
        form = nullptr;
        manager.reset();
        g_pFormManager = nullptr;
        game = FakeFormGame();
        gameSide = FormGameSide();
        Forget(*this);
    }
};
