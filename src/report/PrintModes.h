// What a print request asks for: the print mode of the case, and its print flags.
#pragma once

enum PrintMode {
    PRNMODE_SELECT = -1,     // the chapters whose flags are set
    PRNMODE_TRIAL = 0,       // the list of candidates
    PRNMODE_SYOSAI = 1,      // the detail of one candidate
    PRNMODE_POCKET = 3,      // the pocket check
    PRNMODE_HIKAKU = 4,      // the comparison table
    PRNMODE_KOTEI = 5,       // the wall on fill
    PRNMODE_SITEISUBERI = 6, // the slope, on the designated slip surface
    PRNMODE_REPENKO = 7,     // the slope, by the search
    PRNMODE_OURYOKU = 8,     // the stresses of one candidate
};

// The indices of CCase::GetPrnChk.
enum PrintFlag {
    PRNCHK_REPORT = 0,
    PRNCHK_ANTEI_MAIN = 1, // the summary of the stability report; its load cases follow
    PRNCHK_USUAL = 2,
    PRNCHK_USUAL_TAISEKI = 3,
    PRNCHK_JISIN = 4,
    PRNCHK_JISIN_TAISEKI = 5,
    PRNCHK_TRIAL = 6,
    PRNCHK_HIKAKU = 7,
    PRNCHK_SYOSAI = 8,
    PRNCHK_AREA = 9,
    PRNCHK_POCKET = 10,
    PRNCHK_GAITEKI = 11, // the report on the slope; the detail pages of its states follow
    PRNCHK_SLOPE_GENKYO = 12,
    PRNCHK_SLOPE_KANSEI = 13,
    PRNCHK_SLOPE_KUSSAKU = 14,
    PRNCHK_SLOPE_TAISEKI = 15,
    PRNCHK_SLOPE_JISIN = 16,
    PRNCHK_SYOUGEKI = 17, // the stability report under impact and collapsed soil
    PRNCHK_SLOPE_HOUKAI = 18,
    PRNCHK_OURYOKU = 19, // these two only in PRNMODE_OURYOKU
    PRNCHK_OURYOKU_AREA = 20,
};

// The flag of the stability report of load cases 0 to 4, and of the slope's detail pages in the states -1 to 4.
inline constexpr PrintFlag kLoadCaseFlags[] = {PRNCHK_USUAL, PRNCHK_USUAL_TAISEKI, PRNCHK_JISIN, PRNCHK_JISIN_TAISEKI,
                                               PRNCHK_SYOUGEKI};
inline constexpr PrintFlag kSlopeStateFlags[] = {PRNCHK_SLOPE_GENKYO,  PRNCHK_SLOPE_KANSEI, PRNCHK_SLOPE_KUSSAKU,
                                                 PRNCHK_SLOPE_TAISEKI, PRNCHK_SLOPE_JISIN,  PRNCHK_SLOPE_HOUKAI};
