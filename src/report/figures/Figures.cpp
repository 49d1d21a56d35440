/*
 * Splits the name of a picture frame into a request and finds the wall and result that the request
 * is about. Parse takes the name apart, and FigureName joins name, load case and position again.
 * Drawers register by name in one map, which Find searches. A drawer then asks its Figure, which
 * gets its result through FigureResult.
 */
#include "report/figures/Figures.h"

#include "core/model/Design.h"
#include "core/wall/CalcRet.h"

#include <QRegularExpression>
#include <map>

namespace {

const std::map<int, const char*> kLoadCaseNames = {
    {LOADCASE_USUAL, "常時"},
    {LOADCASE_USUAL_TAISEKI, "常時(堆積時)"},
    {LOADCASE_JISIN, "地震時"},
    {LOADCASE_JISIN_TAISEKI, "地震時(堆積時)"},
    {LOADCASE_SYOUGEKI, "衝撃力作用時"},
    {LOADCASE_HOUKAI_TAISEKI, "崩壊土砂堆積時"},
    {LOADCASE_HOUKAI_BUBUN, "崩壊土砂部分"},
    {LOADCASE_KOTEI, "盛土部擁壁"},
};

// Made on first use, since figures add themselves while the library is being loaded.
std::map<QString, NamedFigure::Drawer>& Drawers()
{
    static std::map<QString, NamedFigure::Drawer> drawers;
    return drawers;
}

} // namespace

FigureKey FigureKey::Parse(const QString& frameName)
{
    static const QRegularExpression checkPosition("検討([1-3])$");
    FigureKey key{frameName.section(':', 0, 0), kNone, kNone, frameName.section(':', 1)};
    // The position ends the name, so it must come off before a load case suffix can match:
    // 自重図-地震時検討2 gives position 1, then the load case 地震時, then the name 自重図.
    if (const QRegularExpressionMatch match = checkPosition.match(key.name); match.hasMatch()) {
        key.pos = match.captured(1).toInt() - 1;
        key.name.truncate(match.capturedStart());
    }
    for (const auto& [kase, name] : kLoadCaseNames) {
        if (const QString suffix = QString("-") + name; key.name.endsWith(suffix)) {
            key.kase = kase;
            key.name.chop(suffix.size());
            break;
        }
    }
    return key;
}

QString FigureName(const QString& name, int kase, int pos)
{
    const auto loadCase = kLoadCaseNames.find(kase);
    return name + (loadCase != kLoadCaseNames.end() ? QString("-") + loadCase->second : "") +
           (pos >= 0 ? QString("検討%1").arg(pos + 1) : "");
}

const CCalcRet* Figure::Candidate() const
{
    return kase == LOADCASE_KOTEI ? nullptr : source.GetExam();
}

const CForm& Figure::Form() const
{
    if (kase == LOADCASE_KOTEI)
        return *source.GetDesign().m_Kotei.m_FormCond.GetActiveForm();
    return Candidate() ? Candidate()->m_Form : *source.m_FormCond.GetActiveForm();
}

const CAntei* Figure::Result() const
{
    return FigureResult(&source, Candidate(), kase, pos);
}

NamedFigure::NamedFigure(const QString& name, Drawer draw)
{
    Drawers()[name] = std::move(draw);
}

const NamedFigure::Drawer* NamedFigure::Find(const QString& name)
{
    // Map entries do not move, so the returned pointer stays good when more figures register.
    const auto found = Drawers().find(name);
    return found != Drawers().end() ? &found->second : nullptr;
}

const CAntei* FigureResult(const CCase* pCase, const CCalcRet* pRet, int kase, int pos)
{
    // The wall on fill needs no candidate, so this comes before the test of pRet.
    if (kase == LOADCASE_KOTEI)
        return (pCase ? pCase->GetDesign() : CDesign::Current()).m_Kotei.m_pAntei;
    if (kase == LOADCASE_HOUKAI_BUBUN)
        kase = LOADCASE_HOUKAI_TAISEKI;
    // The size is cast to int because an unsigned comparison would turn position −1 into a huge
    // number and refuse the whole wall.
    if (!pRet || kase < 0 || kase >= LOADCASE_COUNT || pos >= int(pRet->m_pTatekabe.size()))
        return nullptr;
    return pos < 0 ? pRet->m_pAntei[kase].get() : pRet->m_pTatekabe[pos]->GetDanAntei(kase);
}
