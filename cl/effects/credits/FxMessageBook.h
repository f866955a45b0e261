#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/FixedString.h"

class CScript;

/// Where and when a title line shows: its height on the virtual screen, and seconds.
struct TitleCue {
    float m_fY = 0.0f;
    float m_fStart = 0.0f;
    float m_fDuration = 0.0f;
};

struct FxOpeningCredit : TitleCue {
    bool m_bScrambled = false;
    XStringW m_szText;
};

/// The first three are centred; the others begin at "cl_credits_align_offset" and "cl_credits_align_offset2".
enum class CreditLineType : int32_t { Centred = 0, Heading = 1, Subheading = 2, Aligned = 3, Indented = 4 };

struct FxFinalCreditLine {
    CreditLineType m_nType = CreditLineType::Centred;
    XStringW m_szText;
};

struct FxCutsceneMessage {
    int32_t m_nNumber = 0;  ///< Only for the book's reader: a message is chosen by its place.
    std::array<XStringW, 3> m_szLines;
};

/// The texts of the credits and of the cut-scenes. Each of the file's three lists ends with a negative number.
class FxMessageBook {
public:
    /// The tokenizer reports what is wrong with the file, and the book keeps what could be read.
    void Load(const char* fileName);

    std::vector<FxOpeningCredit> m_OpeningCredits;
    std::vector<FxFinalCreditLine> m_FinalCredits;
    std::vector<FxCutsceneMessage> m_CutsceneMessages;
    float m_fHeadingSizeX = 1.0f;
    float m_fHeadingSizeY = 1.0f;
    float m_fLineSizeX = 1.0f;
    float m_fLineSizeY = 1.0f;

private:
    void ReadSection(CScript& script, const char* name, void (FxMessageBook::*readBody)(CScript&));
    void ReadOpeningCredits(CScript& script);
    void ReadFinalCredits(CScript& script);
    void ReadCutsceneMessages(CScript& script);
};
