/*
 * Fills the book from a script with three named, braced sections that have to come in a fixed
 * order, since one tokenizer runs through them all. Load empties the book first, and each
 * section's reader then appends entries until a negative leading number or the end of the script.
 */
#include "cl/effects/credits/FxMessageBook.h"

#include "base/Text.h"
#include "cl/core/Script.h"

namespace {

XStringW ReadText(CScript& script) {
    char utf8[256];
    script.ReadDelimited(utf8);
    return Utf8ToWide(utf8);
}

}  // namespace

void FxMessageBook::Load(const char* fileName) {
    *this = {};
    CScript script;
    script.LoadFile(fileName);
    ReadSection(script, "start_credits", &FxMessageBook::ReadOpeningCredits);
    ReadSection(script, "finish_credits", &FxMessageBook::ReadFinalCredits);
    ReadSection(script, "cutscenes", &FxMessageBook::ReadCutsceneMessages);
}

void FxMessageBook::ReadSection(CScript& script, const char* name, void (FxMessageBook::*readBody)(CScript&)) {
    script.ExpectToken(name);
    script.ExpectToken("{");
    (this->*readBody)(script);
    script.ExpectToken("}");
}

void FxMessageBook::ReadOpeningCredits(CScript& script) {
    while (!script.IsEnd()) {
        const float y = script.ReadFloat();
        if (y < 0.0f) return;
        // The parts of a braced list are evaluated from left to right, so start, duration, flag
        // and text are taken in the file's order. As arguments in parentheses they could be read
        // in any order.
        m_OpeningCredits.push_back(
            {{y, script.ReadFloat(), script.ReadFloat()}, script.ReadInt() > 0, ReadText(script)});
    }
}

void FxMessageBook::ReadFinalCredits(CScript& script) {
    for (float* size : {&m_fHeadingSizeX, &m_fHeadingSizeY, &m_fLineSizeX, &m_fLineSizeY}) *size = script.ReadFloat();
    while (!script.IsEnd()) {
        const int32_t type = script.ReadInt();
        if (type < 0) return;
        m_FinalCredits.push_back({CreditLineType{type}, ReadText(script)});
    }
}

void FxMessageBook::ReadCutsceneMessages(CScript& script) {
    while (!script.IsEnd()) {
        const int32_t number = script.ReadInt();
        if (number < 0) return;
        m_CutsceneMessages.push_back({number, {ReadText(script), ReadText(script), ReadText(script)}});
    }
}
