// The last pages of the detail of a state: the legend of the slice quantities, and how the weight of each slice comes
// about from its parts and the surcharges on it.
#include "core/geometry/TisoPoly.h"
#include "core/model/Case.h"
#include "report/slope/SlopeState.h"

namespace {

// The rows that a page holds below its heading, with room for a name that takes two lines.
constexpr int MAXGYO_SLICEDETAIL = 33;

// Parts made by the works get a fixed label, other polygons the name of their own stratum. Both
// kinds of backfill share one label, so one above the other reads as a repetition in the table.
QString KindText(const CSpTisoPoly& polygon)
{
    switch (polygon.GetSouKubun()) {
    case SOU_WALL:
        return "擁壁";
    case SOU_BACKFILL:
    case SOU_FRONT_BACKFILL:
        return "埋戻";
    case SOU_DEPOSIT:
        return "堆積土砂";
    case SOU_COLLAPSED:
        return "崩壊土砂堆積";
    default:
        return polygon.GetPropPtr()->m_strName;
    }
}

// The surcharges on a slice, as the calculation puts them on: a named load whose range holds the slice's centre.
std::vector<const TOP_KAJU*> LoadsOn(const CSlice& slice, const CKajuCond& loads)
{
    // The pointers refer into the given loads, which must outlive the returned list.
    std::vector<const TOP_KAJU*> acting;
    for (const TOP_KAJU& load : loads.m_TopKaju) {
        // The ends may have been entered in either order. A load from 5 to 2 becomes the range 2
        // to 5; a slice centred at 3 carries it, one centred exactly at 5 does not.
        const auto [from, to] = std::minmax(load.m_dXStart, load.m_dXEnd);
        if (load.IsNamed() && load.IsComplete() && from < slice.GetCenterX() && slice.GetCenterX() < to)
            acting.push_back(&load);
    }
    return acting;
}

} // namespace

void CStageManage::SetInsatuDetail_5_SliceName()
{
    Sheet sheet(*this, "Detail_5_SliceName.qfm");
    sheet[0] = "kN";
    sheet.Emit(0);
}

// Each slice prints its parts from the top down, then its surcharges, then a row of totals.
void CStageManage::SetInsatuDetail_6_SliceDetailTotal(int nState)
{
    Sheet sheet(*this, "Detail_6_SliceDetailTotal.qfm");
    const CCase& source = *m_pCase;
    const SlopeState slope(source, nState);
    if (!slope.Record())
        return;
    EmitStateHeading(sheet, slope);
    const CSliceList& slices = slope.Slices();
    int rows = 0;
    for (int i = 0; i < slices.GetSize(); ++i) {
        const CSlice& slice = *slices.GetSlicePtr(i);
        const int n = slice.GetDEVYsize();
        const std::vector<const TOP_KAJU*> loads = LoadsOn(slice, slope.Loads());
        // The n boundaries enclose n - 1 parts; the remaining row is room for the arc segment, and
        // the 1 is the totals row. With n = 3 and one load that reserves 3 + 1 + 1 = 5 rows.
        const int sliceRows = n + int(loads.size()) + 1;
        rows += sliceRows;
        // A slice is not split over pages. With 30 rows used, a slice of 5 makes 35, more than 33,
        // so it moves to the new page and the count restarts at 5.
        if (rows > MAXGYO_SLICEDETAIL) {
            sheet.BreakPage();
            sheet[9] = "（続き）";
            sheet.Emit(0, kKeepWithNext);
            rows = sliceRows;
        }

        QString name, soil;
        for (int j = 0; j < n; ++j) {
            const bool segment = j == n - 1;
            // The last index stands for the segment between the chord and the arc, which exists
            // only where the slice lies on an arc.
            if (segment && !slice.m_bEnko)
                break;
            sheet[70] = j == 0 ? QString::asprintf("%3d", i + 1) : QString("");
            const CSpTisoPoly* polygon = slice.SearchDevyStratum(j);
            const QString partSoil = polygon ? polygon->GetPropPtr()->m_strDositu : QString();
            const QString kind = polygon ? KindText(*polygon) : QString();
            sheet[71] = j > 0 && kind == name ? QString("〃") : kind;
            // Keeps the real text rather than the ditto mark, so that a third equal part is still
            // recognised.
            name = kind;
            sheet[72] = j > 0 && partSoil == soil ? QString("〃") : partSoil;
            soil = partSoil;
            sheet[73] = segment ? "円弧" : slice.IsMoist(j) ? "水位上" : "水位下";
            sheet[74] = segment ? QString("－　") : N45(slice.GetTisoHtLeft(j), 7, 62);
            sheet[75] = segment ? QString("－　") : N45(slice.GetTisoHtRight(j), 7, 62);
            sheet[76] = N45(slice.GetArea(j), 7, 62);
            sheet[77] = NIn(slice.GetGanma(&source, j), 4, 60);
            sheet[78] = N45(slice.GetWeight(&source, j), 8, 62);
            sheet.Emit(2);
        }
        sheet[79] = N45(slice.GetWidth(), 7, 62);
        for (const TOP_KAJU* load : loads) {
            sheet[80] = load->m_strName;
            sheet[81] = NIn(load->m_dQ, 7, 62);
            // The load acts over the full width of the slice, even if its range ends inside: 10 on
            // a slice 2 wide gives 20.
            sheet[82] = N45(load->m_dQ * (slice.GetRightX() - slice.GetLeftX()), 8, 62);
            sheet.Emit(1);
        }
        sheet[83] = N45(slice.GetDepthLeft(), 7, 62);
        sheet[84] = N45(slice.GetDepthRight(), 7, 62);
        sheet[85] = N45(slice.GetArea(-1), 7, 62);
        sheet[86] = N45(slice.m_dW, 8, 62);
        sheet.Emit(3);
    }
    sheet.Emit(4);
}
