// The slices of a state: the list of their edges, and per section of the slip surface the quantities of each slice
// with their sums, from which the factor of the result page follows.
#include "core/geometry/TisoPoly.h"
#include "core/model/Case.h"
#include "core/numbers/Angle.h"
#include "core/numbers/Rounding.h"
#include "print/InsAll3.h"
#include "report/slope/InsatuLine.h"
#include "report/slope/SlopeState.h"

namespace {

constexpr int MAXGYO_SLICELIST = 30;
// A page holds the heading of a section and 36 rows.
constexpr int MAXGYO_SLICETOTAL = 35;

// How the strength of a section was found: solved from the existing slope's factor, as typed, or the strata's.
QString StrengthSource(const CSpSuberi& surface, int section, const QString& solved, const QString& ofStrata)
{
    const int type = surface.GetStrengthType(section);
    return type == CSpSuberi::kStrata ? ofStrata : type == CSpSuberi::kEntered ? "入力値" : solved;
}

QString Length(double value)
{
    return N45(value, 8, 62);
}

// One edge of a slice: 172 x, 173 the ground, 175 the groundwater, 176 the slip surface, and a row for each boundary
// in between (174). A boundary that the groundwater forms shows in its own column only.
struct Edge {
    double x;
    std::vector<double> ys; // from the ground down to the slip surface
    double water;
};

Edge LeftEdge(const CSlice& slice)
{
    Edge edge{slice.GetLeftX(), {}, NO_VALUE};
    double right = NO_VALUE;
    slice.GetWaterLev(&edge.water, &right);
    for (int j = 0; j < slice.GetDEVYsize(); ++j)
        edge.ys.push_back(slice.GetLeftY(j));
    return edge;
}

Edge RightEdge(const CSlice& slice)
{
    Edge edge{slice.GetRightX(), {}, NO_VALUE};
    double left = NO_VALUE;
    slice.GetWaterLev(&left, &edge.water);
    for (int j = 0; j < slice.GetDEVYsize(); ++j)
        edge.ys.push_back(slice.GetRightY(j));
    return edge;
}

// Emits the rows of an edge, the first of which carries fields 70, 170 and 171 as they stand. Returns their number.
int EmitEdge(const Sheet& sheet, const Edge& edge)
{
    sheet[172] = Length(edge.x);
    sheet[173] = Length(edge.ys.front());
    sheet[175] = N45(edge.water, 8, 62);
    sheet[176] = Length(edge.ys.back());
    std::vector<double> inner;
    for (int j = 1; j + 1 < int(edge.ys.size()); ++j) {
        if (edge.ys[j] != edge.water)
            inner.push_back(edge.ys[j]);
    }
    sheet[174] = inner.empty() ? QString("") : Length(inner.front());
    sheet.Emit(1);
    for (int j = 1; j < int(inner.size()); ++j) {
        sheet[174] = Length(inner[j]);
        sheet.Emit(2);
    }
    return std::max(1, int(inner.size()));
}

} // namespace

void CStageManage::SetInsatuDetail_3_SliceList(int nState)
{
    Sheet sheet(*this, "Detail_3_SliceList.qfm");
    const SlopeState slope(*m_pCase, nState);
    if (!slope.Record())
        return;
    EmitStateHeading(sheet, slope);
    const CSliceList& slices = slope.Slices();
    const CSpSuberi& surface = slope.Surface();
    int rows = 0;
    int section = -1;
    for (int i = 0; i < slices.GetSize(); ++i) {
        const CSlice& slice = *slices.GetSlicePtr(i);
        if (rows > MAXGYO_SLICELIST) {
            // The left edge of the slice closes the page, and opens the next.
            sheet.Put(70, {""});
            sheet.Put(170, {"", ""});
            EmitEdge(sheet, LeftEdge(slice));
            sheet.Emit(4);
            sheet.BreakPage();
            sheet[9] = "（続き）";
            sheet.Emit(0, kKeepWithNext);
            rows = 0;
            section = -1;
        }
        sheet[70] = QString::asprintf("%3d", i + 1);
        if (slice.m_nKukan != section) {
            section = slice.m_nKukan;
            sheet[170] = surface.GetStyle(section) != CSpSuberi::kStraight ? "円弧" : "直線";
            sheet[171] = StrengthSource(surface, section, "逆算", "地層値");
        } else {
            sheet.Put(170, {"〃", "〃"});
        }
        rows += EmitEdge(sheet, LeftEdge(slice));
    }
    if (slices.GetSize() > 0) {
        sheet.Put(70, {""});
        sheet.Put(170, {"", ""});
        EmitEdge(sheet, RightEdge(*slices.GetSlicePtr(slices.GetSize() - 1)));
    }
    sheet.Emit(4);
}

void CStageManage::SetInsatuDetail_4_SliceTotal(int nState)
{
    Sheet sheet(*this, "Detail_4_SliceTotal.qfm");
    const SlopeState slope(*m_pCase, nState);
    if (!slope.Record())
        return;
    sheet[1] = slope.Name();
    const CSliceList& slices = slope.Slices();
    const bool quake = nState == kEarthquake;
    sheet[8] = "1";
    // A group is a run of slices on one section with one strength: its heading states both.
    bool firstGroup = true;
    for (int i = 0; i < slices.GetSize();) {
        const CSlice& head = *slices.GetSlicePtr(i);
        const int section = head.m_nKukan;
        double c = 0.0, phi = 0.0;
        head.GetCF(m_pCase, &c, &phi);

        if (!firstGroup)
            m_pInsAll->SetReturn();
        sheet[9] = "";
        firstGroup = false;
        int first = 0, last = 0;
        CDPoint start, end;
        bool isArc = false;
        CArc arc;
        slices.GetKukanInfo(section, first, last, &start, &end, isArc, &arc);
        sheet[120] = QString::asprintf("%3d", section + 1);
        sheet.Put(124, {Length(start.x), Length(start.y), Length(end.x), Length(end.y)});
        sheet.Put(128, {NIn(c, 4, 60), NIn(phi, 4, 60), TanText(RoundedTan(phi))});
        const CSpTisoPoly* base = head.SearchDevyStratum(head.GetTisoCount());
        sheet[133] =
            StrengthSource(slope.Surface(), section, "逆算値", base ? base->GetPropPtr()->m_strName : QString());
        const int sumsBlock = quake ? 10 : 6;
        const auto emitHeading = [&] {
            sheet.Emit({0, isArc ? 1 : 2, quake ? 8 : 4}, kKeepWithNext);
            sheet[8] = "";
        };
        if (isArc) {
            sheet.Put(121, {Length(arc.m_ptCenter.x), Length(arc.m_ptCenter.y), N45(arc.m_dRadius, 7, 62)});
        } else {
            double a = 0.0, b = 0.0;
            const bool sloped = CInsatuLine(start, end).GetKeisu(&a, &b);
            sheet[131] = sloped ? Length(a) : "－";
            sheet[132] = sloped ? Length(b) : "－";
        }
        emitHeading();

        SliceForces sums;
        double widths = 0.0, lengths = 0.0;
        for (int rows = 0; i < slices.GetSize(); ++i, ++rows) {
            const CSlice& slice = *slices.GetSlicePtr(i);
            double sc = 0.0, sphi = 0.0;
            slice.GetCF(m_pCase, &sc, &sphi);
            if (slice.m_nKukan != section || sc != c || sphi != phi)
                break;
            if (rows > MAXGYO_SLICETOTAL) {
                sheet.Emit(11);
                sheet.BreakPage();
                sheet[9] = "（続き）";
                emitHeading();
                rows = 0;
            }
            sheet[70] = QString::asprintf("%3d", i + 1);
            sheet[83] = N45(slice.GetDepthLeft(), 7, 62);
            sheet[84] = N45(slice.GetDepthRight(), 7, 62);
            sheet[79] = Length(slice.GetWidth());
            sheet[87] = N45(slice.m_dL, 7, 62);
            sheet[88] = Length(Degrees(slice.m_dAlpha));
            sheet[89] = OrDash(N45(slice.GetDepthWtoS(), 8, 62));
            sheet[86] = Length(slice.m_dW);
            sheet.Put(90, {Length(slice.m_dTerm2), Length(slice.m_dTerm3), Length(slice.m_dTerm4),
                           Length(slice.m_dTerm1), Length(slice.m_dTerm5), Length(slice.m_dTerm6)});
            widths += slice.GetWidth();
            lengths += slice.m_dL;
            sums +=
                SliceForces{slice.m_dW, slice.m_dTerm2, slice.m_dTerm4, slice.m_dTerm3, slice.m_dTerm5, slice.m_dTerm6,
                            0.0,        slice.m_dTerm1};
            sheet.Emit(quake ? 9 : 5);
        }
        sheet[150] = Length(widths);
        sheet[151] = Length(lengths);
        sheet.Put(152, {N45(sums.w, 9, 62), N45(sums.n, 9, 62), N45(sums.ne, 9, 62), N45(sums.u, 9, 62),
                        N45(sums.t, 9, 62), N45(sums.s, 9, 62), N45(sums.te, 9, 62)});
        sheet.Emit(sumsBlock);
    }
}
