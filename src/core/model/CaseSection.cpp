// The lines of a case's section, and the recognition of its strata.
#include "core/geometry/Polyline.h"
#include "core/model/Case.h"
#include "core/model/Problem.h"
#include "core/numbers/Rounding.h"
#include "core/slope/Suberi.h"

namespace {
constexpr double kLeastStratumArea = 1.0e-6;

// SHAPE_POCKET does not come here: SetShapePoints returns earlier for it, and SetPocketLine adds
// the CSpPocketLine that the casts below rely on.
std::unique_ptr<CShape> NewShape(int kind)
{
    switch (kind) {
    case SHAPE_GROUND:
        return std::make_unique<CSpGenkyoLine>();
    case SHAPE_WATER:
        return std::make_unique<CSpSuiiLine>();
    case SHAPE_SLIP:
        return std::make_unique<CSpSuberi>();
    default:
        return std::make_unique<CShape>();
    }
}

// A single point or a vertical line has no width and does not count.
bool IsLine(const CShape* shape)
{
    return shape && shape->Right() > shape->Left();
}
} // namespace

const Points& CCase::GetShapePoints(int kind) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const Points none;
    if (kind == SHAPE_POCKET)
        return m_Pocket.m_Polygon;
    return GetActiveShape(kind) ? GetActiveShape(kind)->m_Points : none;
}

void CCase::SetShapePoints(int kind, const Points& points, const QStringList& labels)
{
    if (kind == SHAPE_POCKET) {
        m_Pocket.m_Polygon = points;
        UpdatePocketLine();
        return;
    }

    // A copy, not a reference: the shape's points are overwritten below, and the comparison at the
    // end needs the old ones.
    const Points before = GetShapePoints(kind);
    if (points.empty()) {
        // The strata hang on the ground shape, so their constants must be set aside before the
        // shape is removed.
        if (kind == SHAPE_GROUND)
            ForgetStrata();
        m_ShapeArray[kind].RemoveAll();
    } else {
        // The shape stays the same object, since an open dialog may be picking on it.
        CShape* shape = GetActiveShape(kind) ? GetActiveShape(kind) : m_ShapeArray[kind].Add(NewShape(kind));
        shape->m_Points = points;
        if (kind == SHAPE_GROUND)
            GetGround()->SetLabels(labels);
        shape->LeftToRight();
    }
    // Entering the same vertices again leaves the flags and the strata alone. Of the kinds handled
    // here, only the ground bounds the strata.
    if (!SameVertices(before, GetShapePoints(kind))) {
        SetCoordModified2(true);
        if (kind == SHAPE_GROUND)
            OnLinesChanged();
    }
}

std::vector<Points> CCase::GetTisoLines() const
{
    std::vector<Points> lines;
    for (const auto& line : m_TisoLines)
        lines.push_back(line->m_Points);
    return lines;
}

void CCase::SetTisoLines(const std::vector<Points>& lines)
{
    const std::vector<Points> before = GetTisoLines();
    m_TisoLines.RemoveAll();
    for (const Points& line : lines) {
        if (!line.empty())
            m_TisoLines.Add(CSpTisoLine(line))->LeftToRight();
    }
    // Compared as stored, after empty lines are left out and the rest put through LeftToRight, so
    // that only a real difference triggers a new recognition.
    if (before != GetTisoLines())
        OnLinesChanged();
}

void CCase::OnLinesChanged()
{
    m_bCoordModified = {true, true};
    RefreshStrata();
}

void CCase::SetPocketLine(const CSpPocketLine* pLine)
{
    if (auto* shape = static_cast<CSpPocketLine*>(GetActiveShape(SHAPE_POCKET)))
        *shape = *pLine;
    else
        m_ShapeArray[SHAPE_POCKET].Add(*pLine);
}

void CCase::UpdatePocketLine()
{
    // A volume that was taken from the soil, or that is as empty as a soil without area, follows the soil; one that
    // the user typed stays.
    const auto* soil = static_cast<const CSpPocketLine*>(GetActiveShape(SHAPE_POCKET));
    // Must be decided before SetPocketLine, which overwrites the very object that soil points to.
    const bool followsSoil = soil && m_Pocket.IsVolumeOf(*soil);
    const CSpPocketLine line = m_Pocket.MakeLine(this, GetExam());
    SetPocketLine(&line);
    if (followsSoil)
        m_Pocket.m_dV = f8_45(line.GetArea(), 0.001);
}

bool CCase::CreateTisoPolyProc()
{
    const QString problem = RecogniseStrata();
    // On failure the strata are already set aside, and the result is what ReportProblem returns.
    return problem.isEmpty() || ReportProblem(problem);
}

void CCase::RefreshStrata()
{
    // Strata that were never recognised are not created by a mere edit. The problem text is
    // dropped here, but a failure still sets the strata aside.
    if (IsTisoNinsiki())
        RecogniseStrata();
}

QString CCase::CutStrata(double bottom, CShapeArray& strata) const
{
    const CSpGenkyoLine* ground = GetGround();
    if (!IsLine(ground))
        return "地形線が入力されていません。\n地形線を2点以上入力してください。";
    if (!HasValue(bottom))
        return "座標軸の範囲が入力されていません。\n[現場の設定]で入力してください。";
    if (ground->Bottom() <= bottom)
        return "地形線がＹ座標の範囲の下端に達しています。\n[現場の設定]で範囲を下へ広げてください。";

    CShapeArray lines;
    lines.Add(CShape(ground->m_Points));
    for (const auto& line : m_TisoLines) {
        // The ground already sits at index 0 of lines, so GetSize() is the number of the stratum
        // line counted from 1: the first one gives 1.
        if (!IsLine(line.get()) || line->IsOverhang())
            return QString("地層線%1は、2点以上を左から右へ戻らずに入力してください。").arg(lines.GetSize());
        lines.Add(*line);
    }
    // The caller's array is filled before the thickness check, so it holds polygons even when a
    // problem is returned.
    strata = lines.CreatePolygon(bottom);
    for (int i = 0; i < strata.GetSize(); ++i) {
        if (PolygonArea(strata.GetAt(i)->m_Points) < kLeastStratumArea) {
            return QString(
                       "地層%1に厚さがありません。\n地層線は上から順に、地形線とＹ座標の範囲の下端の間に入力してください。")
                .arg(i + 1);
        }
    }
    return {};
}

QString CCase::StrataProblemAbove(double bottom) const
{
    // A trial run: the polygons are thrown away and the recognised strata stay untouched.
    CShapeArray strata;
    return CutStrata(bottom, strata);
}

QString CCase::RecogniseStrata()
{
    CShapeArray strata;
    if (const QString problem = CutStrata(GetAreaBottom(), strata); !problem.isEmpty()) {
        ForgetStrata();
        return problem;
    }

    // Strata that were there before stay the same objects, with their constants.
    CShapeArray& recognised = *GetGround()->GetPolyArray();
    // A place beyond the present strata gets a new object, with the constants last set aside for
    // that place if there are any. With 2 strata present and 3 cut, only index 2 is added.
    for (int i = 0; i < strata.GetSize(); ++i) {
        if (i == recognised.GetSize()) {
            recognised.Add(*strata.GetAt(i));
            if (i < int(m_SpareTisoProp.size()))
                *GetTisoProp(i) = m_SpareTisoProp[i];
        }
        // Only the outline is replaced, which leaves the constants of the stratum as they are.
        recognised.GetAt(i)->m_Points = strata.GetAt(i)->m_Points;
    }
    // Surplus strata go last: from 5 down to 3, indices 4 and 3 are set aside and removed.
    ForgetStrata(strata.GetSize());
    return {};
}

void CCase::ForgetStrata(int from)
{
    // Runs from the bottom up, so that a removal does not shift the strata still to be handled.
    for (int i = GetTisoPropCount() - 1; i >= from; --i) {
        // The spare list is indexed by place, so gaps are filled with initial constants: if it is
        // empty and i is 2, places 0 to 2 are created, then place 2 is overwritten.
        while (int(m_SpareTisoProp.size()) <= i)
            m_SpareTisoProp.push_back(CTisoProp::Initial(int(m_SpareTisoProp.size())));
        m_SpareTisoProp[i] = *GetTisoProp(i);
        GetTisoPolyArray()->RemoveAt(i);
    }
}

CShapeArray* CCase::GetTisoPolyArray() const
{
    // An empty array is also given as null, so callers need one test. RecogniseStrata, which has
    // to fill an empty array, therefore asks the ground directly.
    return GetGround() && !GetGround()->GetPolyArray()->IsEmpty() ? GetGround()->GetPolyArray() : nullptr;
}

CTisoProp* CCase::GetTisoProp(int i) const
{
    // The range test comes first because GetTisoPolyArray is null without strata.
    return i >= 0 && i < GetTisoPropCount() ? GetTisoPolyArray()->GetTisoPoly(i)->GetPropPtr() : nullptr;
}

void CCase::CopyTisoPropToPlan()
{
    // No constants are copied here; results that no longer fit the inputs are dropped, and the cut
    // groundwater line is made again only if the completed situation has a line.
    DropStaleResults();
    if (m_Stg1Engine.m_CalcLineArray[kCompleted])
        CreateGaitekiSuii();
}
