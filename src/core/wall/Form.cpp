// The dimensions of a wall: which it has, which follow from the others, and whether they make a wall.
#include "core/wall/Form.h"

#include <algorithm>

namespace {

// The extra last entry closes the crib range, so the difference of two neighbours is the number of
// patterns of a kind: 5 − 1 = 4 for leaning walls.
constexpr std::array<int, YOHEKI_KIND_COUNT + 1> kFirstNumber = {0, 1, 5, 9, YOHEKI_COUNT};
constexpr int kSolveN1 = 0;
constexpr int kSolveN2 = 1;
constexpr int kSolveB2 = 2;
constexpr int kSolveOverhang = 3;
constexpr double kNoise = 1.0e-9;
// Dimensions written down by hand agree to within the millimetres to which they are shown.
constexpr double kAgreement = 0.0015;

// While solving, a missing dimension is a NaN, which every formula that needs it passes on.
double Known(double value)
{
    return HasValue(value) ? value : std::nan("");
}

bool Store(double& dimension, double value)
{
    // A result a hair below zero is rounding and is stored as 0. A NaN is not below anything, so a
    // missing input still returns true; false is kept for a dimension that comes out negative.
    const bool negative = value < -kNoise;
    dimension = negative || !HasValue(value) ? NO_VALUE : std::max(value, 0.0);
    return !negative;
}

bool HasSlab(int pattern)
{
    return pattern == 1 || pattern == 3;
}

bool HasHead(int pattern)
{
    return pattern >= 2;
}

double& Overhang(CForm& form, int pattern)
{
    return pattern == 3 ? form.m_dB4 : form.m_dB3;
}

double Head(const CForm& form, int pattern)
{
    return HasHead(pattern) ? Known(pattern == 3 ? form.m_dH3 : form.m_dH2) : 0.0;
}

// B2 = slab + B1 + N1·(height of the front face) − overhang ± N2·(height of the back face)
bool SolveMassive(CForm& form, int kind, int pattern)
{
    const double slab = HasSlab(pattern) ? Known(form.m_dB3) : 0.0;
    const double overhang = HasHead(pattern) ? Known(Overhang(form, pattern)) : 0.0;
    const double frontHeight = Known(form.m_dH1) - (HasSlab(pattern) ? Known(form.m_dH2) : 0.0);
    // The sign carries the lean of the back face: in a gravity wall it widens the base, in a
    // leaning wall it takes width away. With B1 0.5, N1 0.5, N2 0.4 and H1 5, a plain leaning wall
    // gets B2 = 0.5 + 2.5 − 2.0 = 1.0.
    const double backHeight = (Known(form.m_dH1) - Head(form, pattern)) * (kind == YOHEKI_GRAVITY ? 1.0 : -1.0);
    const double top = slab + Known(form.m_dB1);
    const double front = Known(form.m_dN1) * frontHeight;
    const double back = Known(form.m_dN2) * backHeight;
    const double base = Known(form.m_dB2);

    // The term that holds the unknown may be NaN here; each case leaves that term out, so it does
    // not spoil the result.
    switch (form.m_nCountBack) {
    case kSolveN1:
        return Store(form.m_dN1, (base - top + overhang - back) / frontHeight);
    case kSolveN2:
        return Store(form.m_dN2, (base - top + overhang - front) / backHeight);
    case kSolveB2:
        return Store(form.m_dB2, top + front - overhang + back);
    default:
        return !HasHead(pattern) || Store(Overhang(form, pattern), top + front + back - base);
    }
}

// With t the level width of the face: B2 = footing + t, and B1 + N1·head − overhang = t.
bool SolveFacing(CForm& form, int pattern)
{
    // W1 is square to the face, so its level width grows with the slope: 0.3 at N1 = 0.75 gives
    // 0.3 · 1.25 = 0.375.
    const double width = Known(form.m_dW1) * std::hypot(1.0, Known(form.m_dN1));
    const bool other = form.m_nCountBack == 1;
    const bool base = pattern == 1 && other ? Store(form.m_dB3, Known(form.m_dB2) - width)
                                            : Store(form.m_dB2, width + (HasSlab(pattern) ? Known(form.m_dB3) : 0.0));
    // Store stands before `base`, so that B1 is written even when the base came out negative.
    if (!HasHead(pattern))
        return Store(form.m_dB1, width) && base;

    double& overhang = Overhang(form, pattern);
    const double batter = Known(form.m_dN1) * Head(form, pattern);
    return (other ? Store(overhang, Known(form.m_dB1) + batter - width)
                  : Store(form.m_dB1, width + Known(overhang) - batter)) &&
           base;
}

bool SolveCrib(CForm& form, int pattern)
{
    // The crest cuts the body level and the seat cuts it square, hence W1 times the secant for B1
    // and W1 divided by it for B4. With W1 = 1 and N1 = 0.75 they are 1.25 and 0.8. B4 must be
    // stored before B2 is summed from it.
    const double secant = std::hypot(1.0, Known(form.m_dN1));
    const double batter = pattern == 1 ? Known(form.m_dN2) * Known(form.m_dH2) : 0.0;
    Store(form.m_dB1, Known(form.m_dW1) * secant);
    Store(form.m_dB4, Known(form.m_dW1) / secant);
    Store(form.m_dH1, Known(form.m_dH2) + Known(form.m_dH3));
    return Store(form.m_dB2, batter + Known(form.m_dB3) + Known(form.m_dB4) + Known(form.m_dB5));
}

// The dimensions that stand in the way first: a derived one is missing only because an entered one is.
QString MissingDimension(const CForm& form)
{
    QString names;
    for (const CForm::Dimension& dimension : CForm::Dimensions()) {
        // Written as a negated ≥, the test reports a negative entry along with a missing one.
        if (form.Uses(dimension.value) && !(HasValue(form.*dimension.value) && form.*dimension.value >= 0.0))
            names += (names.isEmpty() ? "" : "、") + QString(dimension.name);
    }
    return names;
}

bool Agrees(const CForm& form)
{
    // It solves a copy and compares, so the form under test stays as it was. Gravity and leaning
    // walls are checked through B2, whichever dimension was solved last. A difference of 0.8 mm
    // passes, one of 2 mm does not.
    CForm solved = form;
    if (form.GetActiveYohekiKind() <= YOHEKI_LEANING)
        solved.m_nCountBack = kSolveB2;
    return solved.CountBack() && std::ranges::all_of(CForm::Dimensions(), [&](const CForm::Dimension& dimension) {
               return std::abs(solved.*dimension.value - form.*dimension.value) <= kAgreement;
           });
}

} // namespace

CForm::CForm(int number) : m_nYohekiNum(number)
{
    // The number is already set when the body runs, which the kind depends on. For a facing, 0
    // means that B2 or B1 is solved; a crib does not read the value.
    m_nCountBack = GetActiveYohekiKind() <= YOHEKI_LEANING ? kSolveB2 : 0;
}

int CForm::GetActiveYohekiKind() const
{
    // It steps down from the last kind to the first whose range starts at or below the number. For
    // 6 it passes 9 and stops at 5, a facing with pattern 1.
    int kind = YOHEKI_CRIB;
    while (kind > 0 && m_nYohekiNum < kFirstNumber[kind])
        --kind;
    return kind;
}

int CForm::GetActiveYohekiPattern() const
{
    return m_nYohekiNum - kFirstNumber[GetActiveYohekiKind()];
}

int CForm::GetPatternCount(int kind)
{
    return kFirstNumber[kind + 1] - kFirstNumber[kind];
}

int CForm::GetActiveYohekiNum(int kind, int pattern)
{
    // A pattern that the kind does not have falls back to its first one, so pattern 3 asked of a
    // crib gives 9.
    return kFirstNumber[kind] + (pattern >= 0 && pattern < GetPatternCount(kind) ? pattern : 0);
}

QString CForm::GetYohekiName() const
{
    static constexpr std::array kNames = {"重力式擁壁工", "もたれ式擁壁工", "コンクリート張工", "井桁擁壁工"};
    const int kind = GetActiveYohekiKind();
    const QString name = kNames[kind];
    return kind == YOHEKI_GRAVITY ? name : name + "（パターン" + QChar('A' + GetActiveYohekiPattern()) + "）";
}

bool CForm::IsTumasaki() const
{
    return GetActiveYohekiKind() == YOHEKI_LEANING && HasSlab(GetActiveYohekiPattern());
}

bool CForm::IsToubu() const
{
    // The pattern alone is enough: gravity has only pattern 0 and a crib only 0 and 1, so neither
    // reaches the patterns with a head.
    return HasHead(GetActiveYohekiPattern());
}

const std::array<CForm::Dimension, 12>& CForm::Dimensions()
{
    // The order here is the order in which Problem names what is missing. A dimension that is not
    // in the table is neither reported nor compared by Agrees.
    static constexpr std::array<Dimension, 12> kDimensions = {{{"B1", &CForm::m_dB1, kLength},
                                                               {"B2", &CForm::m_dB2, kLength},
                                                               {"B3", &CForm::m_dB3, kLength},
                                                               {"B4", &CForm::m_dB4, kLength},
                                                               {"B5", &CForm::m_dB5, kLength},
                                                               {"H1", &CForm::m_dH1, kLength},
                                                               {"H2", &CForm::m_dH2, kLength},
                                                               {"H3", &CForm::m_dH3, kLength},
                                                               {"H4", &CForm::m_dH4, kLength},
                                                               {"W1", &CForm::m_dW1, kLength},
                                                               {"N1", &CForm::m_dN1, kGradient},
                                                               {"N2", &CForm::m_dN2, kGradient}}};
    return kDimensions;
}

bool CForm::Uses(double CForm::*dimension) const
{
    const int kind = GetActiveYohekiKind();
    const int pattern = GetActiveYohekiPattern();
    const bool crib = kind == YOHEKI_CRIB;
    // Pattern B needs these two for the slab, C for the head and D for the slab again, where the
    // head moves on to B4 and H3.
    if (dimension == &CForm::m_dB3 || dimension == &CForm::m_dH2)
        return crib || pattern > 0;
    if (dimension == &CForm::m_dB4 || dimension == &CForm::m_dH3)
        return crib || pattern == 3;
    if (dimension == &CForm::m_dB5 || dimension == &CForm::m_dH4)
        return crib;
    if (dimension == &CForm::m_dW1)
        return kind >= YOHEKI_FACING;
    if (dimension == &CForm::m_dN2)
        return kind <= YOHEKI_LEANING || (crib && pattern == 1);
    // What remains is B1, B2, H1 and N1, which every wall has.
    return dimension != &CForm::m_dW2 && dimension != &CForm::m_dL1 && dimension != &CForm::m_dL2;
}

bool CForm::CountBack(int kind, int pattern)
{
    if (kind == YOHEKI_CRIB)
        return SolveCrib(*this, pattern);
    return kind == YOHEKI_FACING ? SolveFacing(*this, pattern) : SolveMassive(*this, kind, pattern);
}

bool CForm::CompleteMissing()
{
    const int kind = GetActiveYohekiKind();
    const int pattern = GetActiveYohekiPattern();
    const bool noOverhang = HasHead(pattern) && !HasValue(Overhang(*this, pattern));
    if (kind == YOHEKI_CRIB) {
        // SolveCrib sets H1 to H2 + H3, so a missing H3 has to be found from H1 first, or H1 would
        // be lost.
        if (!HasValue(m_dH3) && !Store(m_dH3, Known(m_dH1) - Known(m_dH2)))
            return false;
    } else if (kind == YOHEKI_FACING) {
        // The alternative is chosen only when its counterpart is given: B1 for the overhang, B2
        // for the footing. In pattern B with a face width of 0.375 and B2 = 0.875, B3 becomes 0.5.
        if ((noOverhang && HasValue(m_dB1)) || (pattern == 1 && !HasValue(m_dB3) && HasValue(m_dB2)))
            m_nCountBack = 1;
    } else if (HasValue(m_dB2)) {
        // Only one dimension can be solved. If a second is missing too, its NaN runs through the
        // formula and the result stays without a value. Without B2 this choice is not made at all,
        // and the solver keeps its present setting.
        if (!HasValue(m_dN1))
            m_nCountBack = kSolveN1;
        else if (!HasValue(m_dN2))
            m_nCountBack = kSolveN2;
        else if (noOverhang)
            m_nCountBack = kSolveOverhang;
    }
    return CountBack();
}

bool CForm::FollowChange()
{
    const int kind = GetActiveYohekiKind();
    // H3 has to take up the change before CountBack adds H1 up again. With H2 = 1 and H1 raised
    // from 5 to 6, H3 goes from 4 to 5 and the sum returns 6; with the old H3 it would fall back
    // to 5.
    if (kind == YOHEKI_CRIB && !Store(m_dH3, Known(m_dH1) - Known(m_dH2)))
        return false;
    // The base gives way, not a gradient or the footing's ledge. A facing with a head keeps its
    // setting, because its B2 is derived under either one.
    if (kind <= YOHEKI_LEANING)
        m_nCountBack = kSolveB2;
    else if (!IsToubu())
        m_nCountBack = 0;
    return CountBack();
}

QString CForm::Problem() const
{
    // This test comes first because the later ones calculate with the dimensions and need them all
    // present.
    if (const QString names = MissingDimension(*this); !names.isEmpty())
        return "擁壁の寸法 " + names + " が決まっていません。擁壁形状を入力してください。";
    if (m_dH1 <= kNoise || m_dB1 <= kNoise || m_dB2 <= kNoise)
        return "擁壁高 H1、天端幅 B1、底版幅 B2 には 0 より大きい値を入力してください。";
    if (!Agrees(*this))
        return "擁壁の寸法が互いに合っていません。擁壁形状を入力し直してください。";

    if (GetActiveYohekiKind() == YOHEKI_CRIB) {
        // This is the height of the seat's low end, which has to lie above the underside of the
        // foundation. H2 = 0.5, N1 = 0.75 and B4 = 0.8 give −0.1 and are refused.
        if (m_dH2 - m_dN1 * m_dB4 <= kNoise)
            return "基礎高H2を高くしてください。";
        return m_dH4 < m_dH3 ? "" : "天端部の高さ H4 は H3 より低くしてください。";
    }
    if (SlabHeight() + HeadHeight() > m_dH1 + kNoise || SlabHeight() >= m_dH1)
        return "擁壁高 H1 は、底版と頭部の高さの合計より高くしてください。";
    if ((HasSlab(GetActiveYohekiPattern()) && SlabHeight() <= kNoise) || (IsToubu() && HeadHeight() <= kNoise))
        return "底版と頭部の高さには 0 より大きい値を入力してください。";
    // The faces between slab and head are straight, so the thickness at the two ends covers all
    // between. B3 is taken off only above a slab, since in pattern C it is the overhang. Under the
    // head, B1 0.5, N1 0.4, a head of 0.5 and an overhang of 0.3 leave 0.4.
    const double rootWidth = BackX(SlabHeight()) - (SlabHeight() > 0.0 ? m_dB3 : 0.0);
    const double jointWidth = m_dB1 + m_dN1 * HeadHeight() - HeadOverhang();
    if (rootWidth <= kNoise || jointWidth <= kNoise)
        return "たて壁の厚さが 0 以下になります。擁壁の寸法を見直してください。";
    return {};
}

double CForm::SlabHeight() const
{
    // In pattern C H2 is the head's height, so it must not be returned as a slab.
    return GetActiveYohekiKind() == YOHEKI_CRIB || HasSlab(GetActiveYohekiPattern()) ? m_dH2 : 0.0;
}

double CForm::HeadHeight() const
{
    return Head(*this, GetActiveYohekiPattern());
}

double CForm::HeadOverhang() const
{
    return !IsToubu() ? 0.0 : GetActiveYohekiPattern() == 3 ? m_dB4 : m_dB3;
}

CFormCond::CFormCond()
{
    // Each form's number equals its index, which SetActiveForm keeps by storing a form under its
    // own number.
    for (int number = 0; number < YOHEKI_COUNT; ++number)
        m_Form[number] = CForm(number);
}

void CFormCond::SetActiveForm(const CForm& form)
{
    // The number is used as an index without a check, so it has to be 0 to 10. The form stored
    // there before is replaced; those of the other numbers stay.
    m_nActive = form.GetYohekiNum();
    m_Form[m_nActive] = form;
    m_nPattern[form.GetActiveYohekiKind()] = form.GetActiveYohekiPattern();
}
