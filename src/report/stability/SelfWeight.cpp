// Chapter 2 of the stability report: the self weight of the wall's parts, their moments about the toe and, under
// earthquake, their inertia.
#include "core/drawing/Sketch.h"
#include "core/geometry/Polyline.h"
#include "report/stability/Fields.h"

namespace {

// Of a part whose top and bottom are level: its two widths and its height, so that A = (a + b)/2·h can be checked.
struct Trapezoid {
    double top = 0.0;
    double bottom = 0.0;
    double height = 0.0;
};

std::optional<Trapezoid> AsTrapezoid(const Points& polygon)
{
    constexpr double kTolerance = 1e-6;
    const QRectF bounds = BoundsOf(polygon);
    const auto widthAt = [&](double y) {
        double from = 1e30, to = -1e30;
        for (const CDPoint& point : polygon) {
            if (std::abs(point.y - y) > kTolerance)
                continue;
            from = std::min(from, point.x);
            to = std::max(to, point.x);
        }
        return to >= from ? to - from : 0.0;
    };
    Trapezoid shape{widthAt(bounds.bottom()), widthAt(bounds.top()), bounds.height()};
    const double area = PolygonArea(polygon);
    const bool level = std::ranges::all_of(polygon, [&](const CDPoint& point) {
        return std::abs(point.y - bounds.top()) < kTolerance || std::abs(point.y - bounds.bottom()) < kTolerance;
    });
    if (!level || std::abs((shape.top + shape.bottom) / 2 * shape.height - area) > 1e-6)
        return std::nullopt;
    return shape;
}

double UnitWeightOf(const WallPart& part, const CProperty& constants)
{
    switch (part.material) {
    case WallPart::kCribCap:
        return constants.m_dGanmaIgeta[0];
    case WallPart::kCribBody:
        return constants.m_dGanmaIgeta[1];
    case WallPart::kCribFoundation:
        return constants.m_dGanmaIgeta[2];
    default:
        return constants.m_dGanmaC;
    }
}

// The block of a wall with so many parts: 0 for one, 1 for two, 2 for three, 3 for five.
int GroupOf(int parts)
{
    return parts >= 5 ? 3 : std::clamp(parts - 1, 0, 2);
}

} // namespace

void CStageManage::SetInsatuAntei_2_Jiju(const AnteiCase& subject)
{
    const int number = subject.WallNumber();
    if (number < 0 || number >= YOHEKI_COUNT)
        return;
    Sheet(*this, subject.IsSeismic() ? "Antei_2_Jisin_Jiju.qfm" : "Antei_2_Usual_Jiju.qfm").Emit(number);
}

void CStageManage::SetInsatuAntei_2_Moment(const AnteiCase& subject)
{
    Sheet sheet(*this, "Antei_2_Moment.qfm");
    const int number = subject.WallNumber();
    if (number >= 0 && number < YOHEKI_COUNT) {
        PutUnitWeights(sheet, subject.form, subject.constants);
        const int count = PutSelfWeight(sheet, subject.antei, subject.form);
        // Each part's unit weight and, where its shape allows, the widths and height that give its area.
        const std::vector<WallPart> parts = subject.form.Parts();
        for (int i = 0; i < count; ++i) {
            // Numbered as in the sketch of the parts.
            sheet[710 + i] = QChar(0x2460 + i) + parts[i].name;
            sheet[735 + i] = NIn(UnitWeightOf(parts[i], subject.constants), 4, 60);
            const std::optional<Trapezoid> shape = AsTrapezoid(parts[i].polygon);
            sheet[720 + i] = shape ? NIn(shape->top, 8, 62) : "";
            sheet[725 + i] = shape ? NIn(shape->bottom, 8, 62) : "";
            sheet[730 + i] = shape ? NIn(shape->height, 8, 62) : "";
        }
        sheet.Emit(GroupOf(count));
        if (subject.IsSeismic()) {
            PutInertia(sheet, subject.antei, subject.constants);
            sheet.Emit(5 + GroupOf(count));
        }
    }
    if (subject.antei.m_Doatu.bData)
        sheet.BreakPage();
}
