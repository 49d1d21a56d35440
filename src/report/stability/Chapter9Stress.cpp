// Chapter 9 of the stability report: the tally of the section forces, the ground reaction under the toe slab, and the
// stresses with their verdicts.
#include "report/stability/Chapter9.h"

#include "core/model/Case.h"
#include "report/figures/Figures.h"

namespace {

// Rows of the tally that fit on a page before a third position must go to the next one.
constexpr int kRowsPerPage = 11;

// 731 and up: what the totals of a toe section are made of, and what the ground reaction's formulas need.
constexpr int kReactionV = 740;
constexpr int kSelfWeightV = 741;
constexpr int kReactionVX = 742;
constexpr int kSelfWeightVX = 743;
constexpr int kTriangleStart = 744; // where a reaction that rises toward the heel begins
constexpr int kState = 745;         // the ground-reaction state of the position
constexpr int kModulus = 746;       // section modulus Z
constexpr int kStressesKn = 747;    // σc1, σc2 and τc in kN/m²; on the ground-reaction page q1, q2 and q
constexpr int kPeakEnd = 736;       // the end of the base under the largest reaction q1: つま先 or かかと

int RowsOf(const CAntei& result)
{
    return 1 + (result.m_Doatu.bData != 0) + (result.m_Syougeki.bData != 0) + (result.m_Suiatu.bData != 0) +
           int(std::ranges::count_if(result.m_OtherKaju, [](const KAJU_SYUUKEI& row) { return row.bData != 0; }));
}

} // namespace

void CStageManage::SetInsatuAntei_9_Syuukei(const AnteiCase& subject, bool bTatekabe)
{
    const CCalcRet& ret = *subject.pRet;
    const int kase = subject.kase;
    if (!bTatekabe && !HasToeReaction(ret, kase))
        return;
    const Sheet sheet(*this, "Antei_9_Syuukei.qfm");
    sheet.BreakPage();
    sheet.Emit(bTatekabe ? 0 : 5);

    int rows = 0;
    int printed = 0;
    for (const auto& [pos, section] : SectionsWithResults(ret, kase, bTatekabe)) {
        const CAntei& r = *section->GetDanAntei(kase);
        if (!bTatekabe && r.m_nJibanState == JIBAN_OUTSIDE)
            continue;
        if (++printed >= 3 && rows + RowsOf(r) > kRowsPerPage) {
            sheet.BreakPage();
            PrintGyokan(0);
        }
        sheet[640] = PositionCaption(pos);
        sheet.Emit(bTatekabe ? 1 : 6);

        const int rowBlock = bTatekabe ? 2 : 7;
        const auto row = [&](const QString& name, const KAJU_SYUUKEI& record, ForceSides sides = kBothSides) {
            PutForceRow(sheet, name, record, sides);
            sheet.Emit(rowBlock);
            ++rows;
        };
        if (!bTatekabe) {
            // The reaction pushes up; only its vertical side has numbers.
            const KAJU_SYUUKEI reaction{.bData = 1, .dV = r.m_dJibanV, .dX = r.m_dJibanX, .dVX = r.m_dJibanVX};
            row("地盤反力", reaction, r.m_nJibanState == JIBAN_REAR_SHORT ? ForceSides(0) : kVertical);
        }
        row("自重", r.m_Jiju, IsJisinCase(kase) ? kBothSides : kVertical);
        if (r.m_Doatu.bData == 1)
            row("土圧", r.m_Doatu);
        if (r.m_Syougeki.bData == 1)
            row("衝撃力", r.m_Syougeki, kHorizontal);
        if (r.m_Suiatu.bData == 1)
            row("水圧", r.m_Suiatu);
        // The loads on the wall are named as in the conditions that the load case was calculated with.
        for (int k = 0; k < CKajuCond::kCount; ++k) {
            if (r.m_OtherKaju[k].bData == 1)
                row(subject.loads.m_OtherKaju[k].m_strName, r.m_OtherKaju[k]);
        }

        PutForceTotals(sheet, r.m_Goukei);
        if (!bTatekabe) {
            const bool reacts = r.m_nJibanState != JIBAN_REAR_SHORT;
            sheet[kReactionV] = reacts ? N3(r.m_dJibanV) : "0.000";
            sheet[kReactionVX] = reacts ? N3(r.m_dJibanVX) : "0.000";
            sheet[kSelfWeightV] = N3(r.m_Jiju.dV);
            sheet[kSelfWeightVX] = N3(r.m_Jiju.dVX);
        }
        sheet.Emit(bTatekabe ? 3 : 8);
        if (bTatekabe) {
            sheet[381] = N45(r.m_dD, 7, 62);
            sheet.Emit(4);
        }
    }
}

void CStageManage::SetInsatuAntei_9_Jiban(const AnteiCase& subject)
{
    const CCalcRet& ret = *subject.pRet;
    const int kase = subject.kase;
    const Sheet sheet(*this, "Antei_9_Jiban.qfm");
    sheet.BreakPage();

    // The states of the printed positions; a second one that repeats the first is shown as none. The first position
    // with a result opens the page, whichever it is.
    const auto sections = SectionsWithResults(ret, kase, false);
    std::array<int, 2> state = {JIBAN_NONE, JIBAN_NONE};
    for (std::size_t j = 0; j < sections.size() && j < 2; ++j) {
        state[j] = sections[j].second->GetDanAntei(kase)->m_nJibanState;
        if (j == 1 && state[1] == state[0])
            state[1] = JIBAN_NONE;
    }

    const CAntei& wall = *ret.m_pAntei[kase];
    const double base = subject.form.m_dB2;
    for (std::size_t j = 0; j < sections.size() && j < 2; ++j) {
        const auto& [pos, section] = sections[j];
        const CAntei& r = *section->GetDanAntei(kase);
        sheet[15] = N45(base, 6, 62);
        sheet[391] = NFl(wall.m_dQ1, 5);
        sheet[392] = NFl(wall.m_dQ2, 5);
        // A triangle that rises toward the heel has its largest reaction there.
        sheet[kPeakEnd] = wall.m_nQType == 0 || wall.m_nQType == 1 ? "つま先" : "かかと";
        sheet[381] = N45(wall.m_dD, 7, 62);
        sheet[630] = QString::number(pos + 1);
        sheet[632] = N45(section->GetDanForm()->m_dB2, 6, 62);
        sheet[670] = NFl(r.m_dJibanQ, 4);
        sheet[671] = N45(r.m_dJibanV, 7, 62);
        sheet[672] = N45(r.m_dJibanX, 7, 62);
        sheet[673] = N45(r.m_dJibanVX, 8, 62);
        sheet[kState] = QString::number(r.m_nJibanState);
        sheet.Put(kStressesKn, {N3(wall.m_dQ1), N3(wall.m_dQ2), N3(r.m_dJibanQ)});
        sheet[kTriangleStart] = HasValue(wall.m_dD) ? N3(base - 3.0 * (base - wall.m_dD)) : "";
        sheet[kPositionFigure] = FigureName("", kase);
        if (j == 0) {
            sheet.Emit(0);
        } else if (state[1] != JIBAN_NONE) {
            sheet.BreakPage();
            sheet.Emit(13);
        }
        // One statement covers both positions when they share it.
        const bool alone = j == 0 && state[1] == JIBAN_NONE;
        const QString where = alone ? "検討位置" : QString("検討位置%1").arg(pos + 1);

        switch (state[j]) {
        case JIBAN_NONE:
            if (state[0] == JIBAN_FRONT_SHORT)
                sheet.Emit(12);
            else if (state[0] != JIBAN_REAR_SHORT && state[0] != JIBAN_OUTSIDE)
                sheet.Emit(10);
            break;
        case JIBAN_TRAPEZOID_FRONT:
        case JIBAN_TRAPEZOID_REAR:
        case JIBAN_FRONT_REACHES:
        case JIBAN_REAR_REACHES: {
            constexpr int kDetail[] = {3, 4, 5, 6};
            sheet.Emit({state[j] <= JIBAN_TRAPEZOID_REAR ? 1 : 2, kDetail[state[j]]});
            sheet.Emit({9, 10});
            break;
        }
        case JIBAN_REAR_SHORT:
            sheet[674] = where + "においてつま先に地盤反力が生じないため、計算は省略する。";
            sheet.Emit({2, 7});
            break;
        case JIBAN_FRONT_SHORT:
            sheet.Emit({2, 8});
            sheet.Emit({11, 12});
            break;
        case JIBAN_OUTSIDE:
            sheet[674] = alone ? QString("よって、つま先版の応力度照査はOUTとする。")
                               : QString("よって、つま先版(検討位置%1)の応力度照査はOUTとする。").arg(pos + 1);
            sheet.Emit(14);
            break;
        default:
            break;
        }
    }
}

void CStageManage::SetInsatuAntei_9_Syousa(const AnteiCase& subject, bool bTatekabe)
{
    const CCalcRet& ret = *subject.pRet;
    const int kase = subject.kase;
    if (!bTatekabe && !HasToeReaction(ret, kase))
        return;
    const Sheet sheet(*this, "Antei_9_Syousa.qfm");
    sheet.BreakPage();
    sheet.Emit(bTatekabe ? std::initializer_list<int>{0, 1} : std::initializer_list<int>{7, 8});

    const auto sections = SectionsWithResults(ret, kase, bTatekabe);
    PutAllowableStresses(sheet, m_pCase->m_DanmenCond.m_Ouryoku, AllowableIncrease(ret, kase));
    // The section values, which also stand in the formulas of the stresses.
    const auto putValues = [&](int pos, const CDanmenSyousa& section) {
        const CAntei& r = *section.GetDanAntei(kase);
        sheet[630] = QString::number(pos + 1);
        sheet[357] = N3(r.m_Goukei.dV);
        sheet[359] = N3(r.m_Goukei.dH);
        sheet[650] = N3(r.m_dM);
        sheet[651] = N45(r.m_dA, 6, 62);
        sheet[kModulus] = N45(r.m_dZ, 6, 62);
        if (bTatekabe) {
            sheet[632] = N45(section.GetWidth(), 6, 62);
            sheet[661] = section.GetWidth() != section.GetDanForm()->m_dB2 ? "Bは接合部の幅" : "";
            sheet[381] = N45(r.m_dD, 7, 62);
            sheet[382] = N45(r.m_dE, 6, 62);
        } else {
            sheet[11] = N45(section.GetDanForm()->m_dH1, 6, 62);
            sheet[634] = N45(r.m_Jiju.dY, 6, 62);
            sheet[662] = N45(r.m_dI, 6, 62);
            sheet[663] = N45(r.m_dZ, 6, 62);
        }
    };
    for (const auto& [pos, section] : sections) {
        if (!bTatekabe && section->GetDanAntei(kase)->m_nJibanState == JIBAN_OUTSIDE)
            continue;
        putValues(pos, *section);
        sheet.Emit(bTatekabe ? 2 : 9);
    }
    sheet.Emit(bTatekabe ? 3 : 10);

    for (const auto& [pos, section] : sections) {
        const CAntei& r = *section->GetDanAntei(kase);
        putValues(pos, *section);
        sheet[640] = PositionCaption(pos);
        sheet[652] = N45(r.m_dSigma1, 6, 63);
        sheet[653] = HasValue(r.m_dSigma2) ? N45(std::abs(r.m_dSigma2), 6, 63) : "";
        sheet[654] = HasValue(r.m_dTau) ? N45(std::abs(r.m_dTau), 6, 63) : "";
        for (int k = 0; k < 3; ++k) {
            const bool holds = r.m_nHantei[k] == HANTEI_OK;
            sheet[655 + k] = holds ? "≦" : "＞";
            sheet[658 + k] = holds ? "OK" : "OUT";
        }
        sheet[642] = HasValue(r.m_dTau) && r.m_dTau < 0.0 ? "|" : "";
        // The same in kN/m², as the formulas give them.
        const auto perSquareMetre = [](double stress) { return HasValue(stress) ? N3(stress * 1000.0) : ""; };
        sheet.Put(kStressesKn, {perSquareMetre(r.m_dSigma1), perSquareMetre(r.m_dSigma2), perSquareMetre(r.m_dTau)});
        sheet[kState] = QString::number(r.m_nJibanState);
        const bool tension = HasValue(r.m_dSigma2) && r.m_dSigma2 < 0.0;
        sheet.Emit(bTatekabe ? 4 : 11, kKeepWithNext);
        sheet.Emit(bTatekabe ? (tension ? 6 : 5) : (tension ? 13 : 12));
    }
}
