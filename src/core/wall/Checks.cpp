// The checks before a trial calculation.
#include "core/wall/Checks.h"

#include "core/model/Case.h"
#include "core/model/Problem.h"
#include "core/wall/WallInput.h"

#include <QStringList>

namespace {

// Each of these titles is used by more than one call below and is printed in brackets in the
// message, so keeping them here gives every message about a dialog the same wording.
constexpr auto kConstantsDialog = "その他定数の設定";
constexpr auto kEarthDialog = "土圧算出条件";
constexpr auto kImpactDialog = "衝撃力と崩壊土砂量の設定";

// The active form is dereferenced without a test, so a case must have one before these checks run.
const CForm& WallOf(const CCase& source)
{
    return *source.m_FormCond.GetActiveForm();
}

// Stops at the first stratum with a problem and numbers it from 1, so index 0 is reported as 地層1.
// Neither entry is marked positive, so a μ or qa of 0 passes and only an empty or negative one is
// named.
QString StrataProblem(const CCase& source)
{
    for (int i = 0; i < source.GetTisoPropCount(); ++i) {
        const CTisoProp& stratum = *source.GetTisoProp(i);
        const QString problem =
            MissingEntries("土質定数の設定", {{"摩擦係数 μ", stratum.m_dMu}, {"許容支持力 qa", stratum.m_dQa}});
        if (!problem.isEmpty())
            return QString("地層%1: ").arg(i + 1) + problem;
    }
    return {};
}

// In each row the third value says when the entry is needed and the fourth that 0 is refused. The
// rework entries b3, h3, h4 and n2 are ignored unless m_bRework is set, and n3 also needs a second
// stratum. h2 is left out only when m_bMatiuke is set and the wall number is 0, the condition
// under which CheckFormTossyutu words its message for h1.
QString DigProblem(const CCase& source)
{
    const CDigShave& dig = source.m_DigShave;
    const bool rework = dig.m_bRework;
    return MissingEntries("掘削条件設定",
                          {{"掘削余裕幅 b1", dig.m_dB1},
                           {"ポケット幅 b2", dig.m_dB2, dig.m_bFixB2},
                           {"掘削勾配 n1", dig.m_dN1, true, true},
                           {"根入れ深さ h1", dig.m_dH1},
                           {"擁壁突出高さ h2", dig.m_dH2, !dig.m_bMatiuke || WallOf(source).GetYohekiNum() != 0},
                           {"小段幅 b3", dig.m_dB3, rework},
                           {"仕戻し制限高さ h3", dig.m_dH3, rework},
                           {"切土高 h4", dig.m_dH4, rework, true},
                           {"切土勾配 n2", dig.m_dN2, rework, true},
                           {"切土勾配 n3", dig.m_dN3, rework && source.GetTisoPropCount() > 1, true}});
}

// Soil that floats would push less the deeper it lies.
QString BuoyancyProblem(const CCase& source, const char* dialog, double gamma)
{
    // Equality is refused too, since nothing would then be left of the weight below the water:
    // with 9.8 deducted, a γ of 18 passes and one of 9.8 does not.
    if (!source.m_CalcCond.m_bTikasui || gamma > source.GetProperty().m_dGanmaDeduct)
        return {};
    return QString("[%1] の単位体積重量は、地下水位以下で差し引く値より大きくしてください。").arg(dialog);
}

QString EarthProblem(const CCase& source)
{
    const CCalcCond& earth = source.m_CalcCond;
    const bool quake = source.m_bJisin;
    // A facing takes no earth pressure, but its backfill and deposit are still soil.
    const bool pressed = WallOf(source).GetActiveYohekiKind() != YOHEKI_FACING;
    // The entered δ´ and δE´ are asked for only with a cut earth pressure on a wall that is not a
    // facing.
    const bool cut = pressed && earth.m_nDoatuKind == CCalcCond::kCut;
    // Index 0 is the normal case and index 1 the earthquake. With {0, 1} the cohesion is required
    // only when the case has an earthquake, and an impact calculation drops the requirement
    // altogether.
    const bool cohesion = !source.IsCalcImpact() && (earth.m_nNenchaku[0] > 0 || (quake && earth.m_nNenchaku[1] > 0));
    // The list is built before FirstOf is called, so each check in it runs even when an earlier
    // one has found a problem, and has to cope with entries that are still empty. A facing gets an
    // empty answer in place of the angle check.
    return FirstOf(
        {MissingEntries(kEarthDialog, {{"単位体積重量 γt", earth.m_dGamma, true, true},
                                       {"せん断抵抗角 φ", earth.m_dPhi},
                                       {"粘着力 C", earth.m_dC, cohesion},
                                       {"常時の壁面摩擦角 δ´", earth.m_dDelta[0], cut},
                                       {"地震時の壁面摩擦角 δE´", earth.m_dDelta[1], cut && quake},
                                       {"常時の堆積勾配 β", earth.m_dBeta[0], source.m_bTaiseki},
                                       {"地震時の堆積勾配 β", earth.m_dBeta[1], source.m_bTaiseki && quake},
                                       {"試行くさびの開始位置 hs", earth.m_dHs, pressed && earth.m_bStartAway}}),
         pressed ? AngleProblem(kEarthDialog, TrialAngles(earth), earth.m_bFixAngle, earth.m_dPhi) : "",
         BuoyancyProblem(source, kEarthDialog, earth.m_dGamma)});
}

// Of the line that the earth pressure is told to take account of.
QString WaterProblem(const CCase& source)
{
    // Without ground water in the calculation a missing or malformed water line is no obstacle.
    if (!source.m_CalcCond.m_bTikasui)
        return {};
    const Points& water = source.GetShapePoints(SHAPE_WATER);
    // Tested before the shape, because fewer than two points do not make a line.
    if (water.size() < 2)
        return "地下水位を考慮するには、地下水位線を入力してください。";
    return CShape(water).IsOverhang() ? "地下水位線は、左から右へ戻らずに入力してください。" : "";
}

// Adds to the constants of the normal case those that only water or an earthquake calls for. δE is
// needed only when m_nDeltaMode is not 0, because WallFriction otherwise derives it from φ.
QString CaseConstantsProblem(const CCase& source)
{
    const CProperty& constants = source.GetProperty();
    const bool quake = source.m_bJisin;
    const bool water = source.m_CalcCond.m_bTikasui;
    return FirstOf({ConstantsProblem(constants, WallOf(source)),
                    MissingEntries(kConstantsDialog, {{"掘削制限高さ h5", constants.m_dH5},
                                                      {"水の単位体積重量 γw", constants.m_dGanmaW, water},
                                                      {"地下水位以下で差し引く値", constants.m_dGanmaDeduct, water},
                                                      {"設計水平震度 kh", constants.m_dKh, quake},
                                                      {"地震時の安全率 Fs", constants.m_dFsJisin, quake, true},
                                                      {"地震時の割増し係数", constants.m_dWarimasiJisin, quake},
                                                      {"地震時の壁面摩擦角 δE", constants.m_dDeltaE,
                                                       quake && constants.m_nDeltaMode != 0}})});
}

QString LoadsProblem(const CCase& source)
{
    // Runs once for the normal loads and a second time for the earthquake loads only if the case
    // has an earthquake; incomplete earthquake loads are otherwise not reported.
    for (int side = 0; side < (source.m_bJisin ? 2 : 1); ++side) {
        if (const QString name = source.m_KajuCond[side].FindIncomplete(); !name.isEmpty())
            return QString("%1の荷重「%2」の位置と大きさを入力してください。").arg(side == 0 ? "常時" : "地震時", name);
    }
    return {};
}

QString AllowableStressProblem(const CCase& source)
{
    const CDanmenCond& sections = source.m_DanmenCond;
    const CForm& wall = WallOf(source);
    // Matches what CreateDanmenForm can cut: kinds up to YOHEKI_LEANING, and a toe section only
    // where the wall has a toe slab. Toe entries on a wall without one therefore do not make the
    // allowable stresses compulsory.
    const bool needed = wall.GetActiveYohekiKind() <= YOHEKI_LEANING &&
                        (sections.TatekabeInputChk() || (wall.IsTumasaki() && sections.TumasakiInputChk()));
    return MissingEntries("応力度照査設定", {{"σca", sections.m_Ouryoku.m_dSigmaCa, needed},
                                             {"σcat", sections.m_Ouryoku.m_dSigmaCat, needed},
                                             {"τca", sections.m_Ouryoku.m_dTauCa, needed}});
}

QString ImpactProblem(const CCase& source)
{
    const CImpact& impact = source.m_Impact;
    const CProperty& constants = source.GetProperty();
    // V and W are required only when they are entered by hand; with method 0 CheckCapture takes
    // both from the table.
    const bool entered = impact.m_nVWMethod != 0;
    // A point has no single number to test, so an unset one is passed on as NO_VALUE to get it
    // named like any other entry; the lower point matters only with m_bSetBottom. The test on σ
    // and c keeps m + 1 above 0, because CalcMovingForce divides by it: σ = 2.6 and c = 0.5 give m
    // = 0.8 and pass, whereas σ = 0.1 and c = 2 give m = -1.8 and fail.
    return FirstOf(
        {WallOf(source).GetActiveYohekiKind() > YOHEKI_LEANING
             ? "衝撃力を考慮する場合は、重力式またはもたれ式の擁壁を選んでください。"
             : "",
         impact.m_ptTop.IsSet() ? "" : MissingEntries(kImpactDialog, {{"斜面上端", NO_VALUE}}),
         impact.m_ptBottom.IsSet() ? "" : MissingEntries(kImpactDialog, {{"斜面下端", NO_VALUE, impact.m_bSetBottom}}),
         MissingEntries(kImpactDialog, {{"堆積勾配 β", impact.m_dBeta},
                                        {"崩壊土砂量 V", impact.m_dV, entered, true},
                                        {"崩壊幅 W", impact.m_dW, entered, true},
                                        {"移動の高さ hsm", impact.m_dHsm, true, true},
                                        {"密度 ρm", impact.m_dRhoM, true, true},
                                        {"比重 σ", impact.m_dSigma, true, true},
                                        {"容積濃度 c", impact.m_dConc, true, true},
                                        {"流体抵抗係数 fb", impact.m_dFb, true, true},
                                        {"衝撃力緩和係数 α'", impact.m_dAlpha, true, true},
                                        {"壁面摩擦角 δd´", impact.m_dDeltaD},
                                        {"単位体積重量 γd", impact.m_dGamma, true, true},
                                        {"せん断抵抗角 φd", impact.m_dPhi}}),
         (impact.m_dSigma - 1.0) * impact.m_dConc > -1.0
             ? ""
             : "土石等の比重 σ と容積濃度 c の組合せが成り立ちません。値を見直してください。",
         AngleProblem(kImpactDialog, TrialAngles(impact), impact.m_bFixAngle, impact.m_dPhi),
         BuoyancyProblem(source, kImpactDialog, impact.m_dGamma),
         MissingEntries(kConstantsDialog, {{"重力加速度 g", constants.m_dG, true, true},
                                           {"衝撃力作用時の安全率 Fs", constants.m_dFsSyougeki, true, true},
                                           {"崩壊土砂堆積時の安全率 Fs", constants.m_dFsHoukai, true, true},
                                           {"衝撃力作用時の割増し係数", constants.m_dWarimasiSyougeki},
                                           {"崩壊土砂堆積時の割増し係数", constants.m_dWarimasiHoukai}})});
}

} // namespace

// Collects all faulty entries into one message instead of stopping at the first. An entry that is
// not needed is skipped whatever it holds, and an empty string means that nothing is wrong.
QString MissingEntries(const char* dialog, std::initializer_list<Entry> entries)
{
    QStringList names;
    for (const Entry& entry : entries) {
        // Emptiness is tested first, so an unset entry is named plainly, without the hint about
        // its range, whatever number stands for unset. A set value of -1 gets a hint, and 0 gets
        // one only when the entry is marked positive.
        if (entry.needed && !HasValue(entry.value))
            names << entry.name;
        else if (entry.needed && (entry.value < 0.0 || (entry.positive && entry.value == 0.0)))
            names << entry.name + QString(entry.positive ? "（0 より大きい値）" : "（0 以上の値）");
    }
    return names.isEmpty() ? QString() : QString("[%1] で %2 を入力してください。").arg(dialog, names.join("、"));
}

// The checks build on each other: first the entries are present, then the range runs upwards, and
// only then is its last angle held against φ.
QString AngleProblem(const char* dialog, const Steps& angles, bool fixed, double phi)
{
    // A fixed angle uses only `from`, so the end and the pitch may stay empty.
    const bool range = !fixed;
    const QString missing = MissingEntries(dialog, {{"試行くさびの角度 ω", angles.from},
                                                    {"試行くさびの終了角度", angles.to, range},
                                                    {"試行くさびの増加角度", angles.pitch, range, true}});
    // Has to return here, because the comparisons below are meaningless with an empty angle or a
    // pitch of 0.
    if (!missing.isEmpty())
        return missing;
    // A range whose start equals its end is accepted. The φ test after it is strict: with φ = 30 a
    // last angle of 30 is refused and 31 passes.
    if (range && angles.to < angles.from)
        return QString("[%1] の試行くさびの開始角度が終了角度を超えています。").arg(dialog);
    // Otherwise the wall would pass for want of any earth pressure.
    if (angles.Last() <= phi)
        return QString("[%1] の試行くさびの角度 ω には、せん断抵抗角より大きい角度を含めてください。").arg(dialog);
    return {};
}

// A crib needs three unit weights, for its top, body and base, and any other kind the single one
// of concrete. δ is asked for only when m_nDeltaMode is not 0, as WallFriction reads it only then.
QString ConstantsProblem(const CProperty& constants, const CForm& wall)
{
    const bool crib = wall.GetActiveYohekiKind() == YOHEKI_CRIB;
    return MissingEntries(kConstantsDialog, {{"コンクリートの単位体積重量 γ", constants.m_dGanmaC, !crib, true},
                                             {"天端部 γ1", constants.m_dGanmaIgeta[0], crib, true},
                                             {"本体部 γ2", constants.m_dGanmaIgeta[1], crib, true},
                                             {"基礎部 γ3", constants.m_dGanmaIgeta[2], crib, true},
                                             {"常時の安全率 Fs", constants.m_dFsJouji, true, true},
                                             {"常時の壁面摩擦角 δ", constants.m_dDelta, constants.m_nDeltaMode != 0}});
}

bool CCase::CheckCalcData() const
{
    // All eight answers are worked out before PassesAll receives them, so no check may rely on an
    // earlier one having passed. The impact entries are not among them; CheckCalcImpact looks at
    // those.
    return PassesAll({{"strata", StrataProblem(*this)},
                      {"wall", WallOf(*this).Problem()},
                      {"excavation", DigProblem(*this)},
                      {"/constants", CaseConstantsProblem(*this)},
                      {"earth_pressure", EarthProblem(*this)},
                      {"water", WaterProblem(*this)},
                      {"loads", LoadsProblem(*this)},
                      {"stress", AllowableStressProblem(*this)}});
}

bool CCase::CheckFormTossyutu() const
{
    const CForm& wall = WallOf(*this);
    const double floor = m_DigShave.GetPocketHeight(wall.m_dH1, wall.GetYohekiNum());
    // The pocket floor must lie above the wall's base and may reach the crest exactly: with H1 =
    // 5, floors of 0 and 5.1 are refused and 5 is accepted.
    if (floor > 0.0 && floor <= wall.m_dH1)
        return true;
    // Names the entry to correct: h1 where DigProblem does not ask for h2, otherwise h2.
    return ReportProblemAt("excavation", m_DigShave.m_bMatiuke && wall.GetYohekiNum() == 0
                                             ? "根入れ深さ h1 は、0 より大きく擁壁高 H1 以下にしてください。"
                                             : "擁壁突出高さ h2 は、擁壁高 H1 より低くしてください。");
}

bool CCase::CheckCalcImpact() const
{
    // Impact entries left over in a case that does not calculate the impact are not judged.
    if (!IsCalcImpact())
        return true;
    // Must come before the subtraction below, which needs both points to be set when the lower one
    // is used.
    if (!PassesAll({{"impact", ImpactProblem(*this)}}))
        return false;
    const CDPoint slope = m_Impact.m_ptTop - m_Impact.m_ptBottom;
    // Turns the horizontal distance so that it is positive uphill; without a ground the slope is
    // taken to rise to the right.
    const double direction = !GetGround() || GetGround()->IsRightUpper() ? 1.0 : -1.0;
    // With the top at (12, 8) and the lower end at (5, 3), ground rising to the right gives 7 and
    // passes, while ground rising to the left gives -7 and is refused. A distance of 0 passes,
    // since MeasureSlope accepts a cliff.
    if (m_Impact.m_bSetBottom && (slope.x * direction < 0.0 || slope.y <= 0.0))
        return ReportProblemAt("impact", "斜面上端 と 斜面下端 の位置に矛盾があります。");
    return true;
}
