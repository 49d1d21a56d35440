/*
 * Supplies what the stages share: access to the case's engine and slip surfaces, number formatting
 * for the report, and the report's chapter counters and units. The formatting functions end in one
 * call to the free AdjustPointNumFloor, with rounding or a blank test put in front as needed.
 * Missing values travel through them as NO_VALUE. SetInsatu needs the case to be set, as it copies
 * settings from it.
 */
#include "stage/StageBase.h"

#include "core/drawing/ViewInf.h"
#include "core/model/Case.h"
#include "core/numbers/Angle.h"
#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"
#include "print/InsAll3.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString TemplateFolder()
{
    const QString beside = QCoreApplication::applicationDirPath() + "/PrnFiles/";
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/zelstage/PrnFiles/";
    // The installed folder is taken only if it exists and the one beside the program does not.
    // cleanPath drops the final separator, so it is added again.
    return QFileInfo(beside).isDir() || !QFileInfo(installed).isDir() ? beside : QDir::cleanPath(installed) + '/';
}

CStg1RepEngine* CStageBase::GetRepEngine() const
{
    return m_pCase->GetStg1EnginePtr();
}

int CStageBase::CheckCase()
{
    return m_pCase->CheckValidDataSetting2();
}

void CStageBase::DrawABC(ViewInf* pVif) const
{
    if (!m_pCase->IsRepeatCase() || !CSpSuberi::GetShowABC())
        return;
    for (int i = 0; i < 3; ++i) {
        const CSpSuberi* surface = m_pCase->GetHokyoSuberi(i);
        // The label stands at the second point, so a surface needs at least two.
        if (surface && surface->GetSize() > 1)
            pVif->Text(surface->GetAt(1), QChar('A' + i),
                       {.align = TA_LEFT | TA_TOP, .colour = kRed, .offset = {0, 4}, .size = 16});
    }
}

const CSpSuberi* CStageBase::GetInsatuSuberimen(int i) const
{
    const CSpSuberi* selected = m_pCase->GetRepSlideFace();
    // A selected surface wins whatever i is; otherwise a negative i falls back to the first
    // auxiliary one.
    return selected ? selected : m_pCase->GetHokyoSuberi(std::max(i, 0));
}

double CStageBase::Round45(double value, int precision, bool bUnit)
{
    if (!HasValue(value))
        return value;
    const double step = DecimalStep(bUnit ? CUnitFilter::ValidDigit(precision) : precision);
    // With a step of 0.1, 12.27 becomes trunc(122.7 + 0.5) = 123 and then 12.3. Negative values
    // take another path, as truncation would pull them towards zero.
    return value >= 0 ? std::trunc(value / step + 0.5) * step : f8_45(value, step);
}

QString CStageBase::AdjustPointNum45(double value, int width, int precision, bool bUnit)
{
    return AdjustPointNumFloor(Round45(value, precision, bUnit), width, precision, bUnit);
}

QString CStageBase::AdjustPointNumBlank45(double value, int width, int precision, double blank, bool bUnit)
{
    // The comparison is exact: a value merely close to the blank is printed.
    return AdjustPointNum45(value == blank ? NO_VALUE : value, width, precision, bUnit);
}

QString CStageBase::AdjustPointNumFloor(double value, int width, int precision, bool bUnit)
{
    // Without the leading colons this would call itself. The unit code is already resolved, hence
    // the false.
    return ::AdjustPointNumFloor(value, width, bUnit ? ValidPoint(precision) : precision, false);
}

QString CStageBase::AdjustPointNumBlankFloor(double value, int width, int precision, double blank, bool bUnit)
{
    return AdjustPointNumFloor(value == blank ? NO_VALUE : value, width, precision, bUnit);
}

int CStageBase::ValidPoint(int unit)
{
    return CUnitFilter::ValidDigit(unit) + 1;
}

double CStageBase::TanFai(double degrees)
{
    return HasValue(degrees) ? std::tan(Radians(degrees)) : degrees;
}

double CStageBase::ATanFai(double tangent)
{
    return HasValue(tangent) ? Degrees(std::atan(tangent)) : tangent;
}

void CStageBase::SetInsatu()
{
    m_strPrnPath = TemplateFolder();
    InitSyou();
    m_strUnit = "kN";
    m_nKeisanSiki = m_pCase->GetKeisanSiki();
    m_nQuake = m_pCase->GetQuake();
    m_nBunbo = CCase::GetIsBunbo();
}

bool CStageBase::CheckPrintBottomOver(int height) const
{
    // Absolute values make the sign of the page axis irrelevant. With the bottom at -15000 and the
    // position at -14200, 800 remain: a height of 800 fits, 900 does not.
    return std::abs(int(m_pInsAll->m_nPageBottom)) - std::abs(int(m_pInsAll->m_nCurPos)) < height;
}

void CStageBase::KetaSet()
{
    m_bSIUnit = CUnitFilter::IsEnableSIUnit();
    m_strUnit = m_bSIUnit ? "kN" : "tf";
}

void CStageBase::InitSyou()
{
    m_nSyou = 1;
    InitSetu();
}

void CStageBase::InitSetu()
{
    m_nSetu = 1;
    InitKou();
}

void CStageBase::InclimentSyou()
{
    // Lower counters restart at 1: after 2.3.4 the next syou is 3.1.1, the next setu 2.4.1.
    ++m_nSyou;
    InitSetu();
}

void CStageBase::InclimentSetu()
{
    ++m_nSetu;
    InitKou();
}
