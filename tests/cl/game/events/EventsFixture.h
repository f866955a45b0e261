#pragma once

#include <gmock/gmock.h>

#include "base/Text.h"
#include "cl/hud/CHUD.h"
#include "engine/ServerEventRecord.h"
#include "tests/cl/game/StageFixture.h"

/// A running level with a HUD for dialogue and torpedoes, and the server's side of the events.
class EventsTest : public StageTest {
protected:
    EventsTest() {
        WriteFile("ui/main.hud", R"(slots {
            text { name "dialog_slot" } text { name "technics_use" }
            sprite { name "torpedo2" shaders { { file "a" } { file "b" } { file "c" } { file "d" } } }
        })");
        HUD()->Initialize();
        HUD()->SetDrawEnabled(false);
        game.FindHudControls();
        engine.book.Parse("a \"100% A\" duration=1\nb \"B\" duration=1\nc \"C\" duration=1\n");
        Play(1000);  // The HUD is held back for the first moments.
        TakeLog();
        TakeCalls();
    }

    void Send(int32_t code, ServerEventRecord event = {}) {
        event.code = EventCode{code};
        game.HandleServerEvent(&event);
    }

    void Say(const char* key, int32_t speaker = kNoEntity) { Send(194, {.entity = speaker, .param = 2, .text = key}); }

    /// What an element reads once the HUD has taken its changes.
    std::string Text(const char* element) {
        HUD()->SetDrawEnabled(false);
        HUD()->Draw();
        return WideToAnsi(HUD()->GetElementText(HUD()->GetElementIndex(element)));
    }

    /// The dialogue's text after that much play.
    std::string DialogAfter(uint32_t milliseconds) {
        Play(milliseconds);
        return Text("dialog_slot");
    }

    LocalEntities& locals = game.m_LocalEntities;
};
