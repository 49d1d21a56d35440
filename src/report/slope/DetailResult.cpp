// The first pages of the detail (syosai) of a state: its result, and for a search the conditions and the list of the
// trial arcs. The field array is sized here for the whole detail of the state.
#include "core/model/Case.h"
#include "report/slope/SlopeState.h"

namespace {

constexpr int kDetailFieldCount = 350;
// The row count is tested before a row is added, so a break comes once it exceeds the constant:
// the first page takes 24 trial rows and each continued page 38.
constexpr int MAXGYO_CALCREPEAT1 = 23;
constexpr int MAXGYO_CALCREPEAT = 37;

// The fields that every page of the detail shows: 1 the state, 96 kh, 310 the formula, 34 the planned factor; 105 and
// 115 for the formula in symbols.
void PutStateTexts(const Sheet& sheet, const CCase& source, const SlopeState& slope)
{
    sheet[1] = slope.Name();
    sheet[34] = PlannedText(slope.Planned());
    sheet[96] = NIn(source.GetKh(), 4, 63);
    sheet[310] = FormulaName(source.GetKeisanSiki());
    sheet[105] = WaterForceText(source.GetKeisanSiki());
    sheet[115] = ClampNote();
}

// The trial sums and depths go through here too, by way of the put helper below, so a missing one
// prints as a dash just as a missing coordinate does.
QString CoordinateText(double value, int width = 8)
{
    return OrDash(N45(value, width, 62));
}

} // namespace

// Must run before the other detail pages of the same state: it alone resets the field array, and
// they write into it without resizing it. A state without a record leaves the fields reset and
// prints nothing.
void CStageManage::SetInsatuDetail_1_Result(int nState)
{
    ResetFields(kDetailFieldCount);
    Sheet sheet(*this, "Detail_1_Result.qfm");
    const CCase& source = *m_pCase;
    const SlopeState slope(source, nState);
    if (!slope.Record())
        return;
    const CRepMeshPoint& record = *slope.Record();
    const CSliceList& slices = slope.Slices();

    PutStateTexts(sheet, source, slope);
    sheet.PutCaseTexts(2);
    sheet.Emit(0, kKeepWithNext);

    sheet[160] = N45(slices.GetTotalA(), 8, 62);
    sheet[102] = N45(slices.GetTotalL(), 7, 62);
    sheet[100] = N45(slices.GetTotalN(), 8, 63);
    sheet[101] = N45(slices.GetTotalU(), 8, 63);
    sheet[103] = N45(slices.GetTotalT(), 8, 63);
    sheet[108] = N45(slices.GetTotalNe(), 8, 63);
    sheet[109] = N45(slices.GetTotalTe(), 8, 63);
    // The existing slope has no entry in the per-state arrays of the record, so its sums come from
    // the slices. The same test must guard every index by nState.
    sheet[106] = N45(nState == kExistingSlope ? slices.GetTotalS() : record.m_dSumS[nState], 8, 63);
    sheet[112] = N45(nState == kExistingSlope ? slices.GetTotalTTe() : record.m_dSumT[nState], 8, 63);
    sheet[104] = FactorText(slope.Factor());
    const int verdict = slope.Verdict();
    sheet[41] = Hantei(verdict);
    sheet[6] = source.IsRepeatCase() ? source.GetStg1EnginePtr()->GetListedKey().MinimumAmong() : "";
    // The sign belongs between the factor and the planned factor. Without a verdict it stays
    // blank, so that the page claims no comparison.
    sheet[113] = verdict == HANTEI_OK ? "≧" : verdict == HANTEI_OUT ? "＜" : "";
    // The collapsed state has its own angle in the impact conditions; the other states share the
    // first one of the calculation conditions.
    const double beta = nState == kCollapsed ? source.m_ImpactCalc.m_dBeta : source.m_CalcCond.m_dBeta[0];
    sheet[61] = OrDash(EnteredNum(beta, 0));
    sheet[325] = CoordinateText(record.m_dCenterX);
    sheet[326] = CoordinateText(record.m_dCenterY);
    sheet[327] = CoordinateText(record.m_dRadius, 7);
    sheet[114] = QString::number(slices.GetSize());

    // Leaves before the block tables, which have no entry for the existing slope.
    if (nState == kExistingSlope) {
        sheet.Emit(1);
        return;
    }
    // The state blocks 2 excavated, 3 completed, 4 deposited, 5 earthquake, 6 collapsed; then the result.
    constexpr int kStateBlocks[] = {3, 2, 4, 5, 6};
    // Indexed by state in the order completed, excavated, deposited, earthquake, collapsed. A
    // search shifts the block by 4 to the variant for a repeat case: an earthquake gives 9 for a
    // designated surface and 9 + 4 = 13 for a search.
    constexpr int kResultBlocks[] = {7, 7, 8, 9, 8};
    sheet.Emit(kStateBlocks[nState], kKeepWithNext);
    sheet.Emit(kResultBlocks[nState] + (source.IsRepeatCase() ? 4 : 0));
}

// Prints the search conditions in blocks 1 to 6, then one row per trial arc with its values for
// this state. The trials are shared by the states; only the factor, depth and sums are picked by
// nState.
void CStageManage::SetInsatuDetail_2_CalcRepeat(int nState)
{
    Sheet sheet(*this, "Detail_2_CalcRepeat.qfm");
    CCase& source = *m_pCase;
    CStg1RepEngine& engine = *source.GetStg1EnginePtr();
    // The search has no existing slope.
    if (nState == kExistingSlope || engine.GetTotalRepCount() < 1)
        return;
    const SlopeState slope(source, nState);
    PutStateTexts(sheet, source, slope);
    sheet.Emit(0, kKeepWithNext);

    const int mode = engine.GetIDRepSet();
    const CArcSetRadius& set = *engine.GetArcSet(mode);
    // Fills consecutive fields starting at the given one: put(280, ...) with six values writes 280
    // to 285. Adding a value to a list therefore moves into the next field number, which may
    // already be in use.
    const auto put = [&](int field, std::initializer_list<double> values) {
        for (const double value : values)
            sheet[field++] = CoordinateText(value);
    };
    put(280, {set.m_dXStart, set.m_dXEnd, set.m_dXPitch, set.m_dYStart, set.m_dYEnd, set.m_dYPitch});
    put(286, {set.m_dRStart, set.m_dREnd, set.m_dRPitch});
    // The same radii as in 286 to 288, under a second set of fields. Mode 3 later overwrites the
    // first set with its own radii, while these keep the values of the common set.
    put(289, {set.m_dRStart, set.m_dREnd, set.m_dRPitch});
    // The mode picks the type of the arc set as well as the block, so the template argument of
    // ArcSet must stay in step with the case. Modes 0 and 1 need nothing beyond the common fields.
    switch (mode) {
    case 0:
    case 1:
        sheet.Emit(mode + 1, kKeepWithNext);
        break;
    case 2: {
        const CDPoint pass = engine.ArcSet<CArcSetPass1>().m_ptPass;
        put(292, {pass.x, pass.y});
        sheet.Emit(3, kKeepWithNext);
        break;
    }
    case 3: {
        const CArcSetPass2& byRadius = engine.ArcSet<CArcSetPass2>();
        put(294, {byRadius.m_ptPass.x, byRadius.m_ptPass.y, byRadius.m_ptPass2.x, byRadius.m_ptPass2.y});
        put(286, {byRadius.m_dPassRStart, byRadius.m_dPassREnd, byRadius.m_dPassRPitch});
        sheet.Emit(4, kKeepWithNext);
        break;
    }
    default: {
        const CArcSetPass3& byRange = engine.ArcSet<CArcSetPass3>();
        put(298, {byRange.m_ptPass.x, byRange.m_ptPass.y, byRange.m_ptPass2.x, byRange.m_ptPass2.y});
        put(302, {byRange.m_dRPitch});
        sheet.Emit(5, kKeepWithNext);
    }
    }

    // A coordinate below 0 is an ordinary one; only a value that was not entered is missing.
    CDPoint start, end;
    engine.GetFutuukaSen(&start, &end);
    put(303, {engine.GetLeftLimit(), engine.GetRightLimit(), start.x, start.y, end.x, end.y});
    // The loop does not stop at a match, so with several flagged polygons the last one gives the
    // name. No ground, no flagged polygon and an empty name all end in the dash.
    QString noPass;
    if (const CSpGenkyoLine* ground = source.GetGround()) {
        const CShapeArray& polygons = *ground->GetPolyArray();
        for (int i = 0; i < polygons.GetSize(); ++i) {
            if (const CSpTisoPoly* polygon = polygons.GetTisoPoly(i); polygon && polygon->GetPropPtr()->m_bFutuuka)
                noPass = polygon->GetPropPtr()->m_strName;
        }
    }
    sheet[309] = noPass.isEmpty() ? "　　　　　　　　　　－" : noPass;
    sheet.Emit(6, kKeepWithNext);

    const CRepeateKey& key = *engine.GetRepKeyPtr();
    sheet[312] = key.LimitsFs() ? key.FsLimitText() : "すべて出力";
    sheet[313] = key.LimitsDepth() ? key.DepthLimitText() : "すべて出力";
    sheet[330] = key.m_bOverhang ? "オーバーハング除外" : "";
    // The earthquake state has a heading of its own; it is kept in a variable because continued
    // pages repeat it.
    const int heading = nState == kEarthquake ? 9 : 8;
    sheet[9] = "";
    sheet.Emit(heading, kKeepWithNext);

    const TrialList& trials = *engine.GetSerialRes(0);
    int rows = 0;
    bool firstPage = true;
    for (int i = 0; i < int(trials.size()); ++i) {
        // Testing ahead of the row means a new page is opened only when another trial follows, so
        // the list never ends in a bare heading.
        if (rows > (firstPage ? MAXGYO_CALCREPEAT1 : MAXGYO_CALCREPEAT)) {
            // A long list can be stopped here, but only at a page boundary; the rows of a page
            // under way are still emitted.
            if (sheet.Halted())
                return;
            sheet.BreakPage();
            sheet[9] = "（続き）";
            sheet.Emit(heading, kKeepWithNext);
            rows = 0;
            firstPage = false;
        }
        const CRepMeshPoint& trial = *trials[i];
        const double fs = trial.m_dFs[nState];
        const double depth = trial.m_dDepth[nState];
        sheet[322] = QString::asprintf("%4d", i + 1);
        put(314, {trial.m_dCenterX, trial.m_dCenterY});
        sheet[316] = N45(trial.m_dRadius, 7, 62);
        // A trial without a factor for this state has no usable depth or sums either, so 317 to
        // 320 all become dashes. The row still appears, which keeps the numbering unbroken.
        if (fs == kNoFactor) {
            sheet.Put(317, {"－", "－", "－", "－"});
        } else {
            put(317, {depth, trial.m_dSumS[nState], trial.m_dSumT[nState]});
            // With a depth limit set, an arc no deeper than the limit keeps its depth and sums but
            // loses its factor. For a limit of 1.0, a depth of 1.0 shows a dash and 1.2 shows the
            // factor.
            sheet[320] = key.LimitsDepth() && depth <= key.m_dDepth ? QString("－") : FactorText(fs);
        }
        // The minimum is matched by position in the trial list, so reordering or filtering the
        // list here would mark the wrong arc.
        sheet[321] = i == engine.m_nMinFsIndex[nState] ? "最小安全率" : "";
        sheet.Emit(10);
        ++rows;
    }
}
