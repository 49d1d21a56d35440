// Which trials of the search are listed, and which contour is drawn.
#pragma once

#include "core/slope/RepMeshPoint.h"
#include "platform/base/FieldSpec.h"

#include <QStringList>

class CRepeateKey
{
public:
    static constexpr FieldSpec kFs = NumberField(2, 0.01, 9.99, 5);
    static constexpr FieldSpec kDepth = NumberField(1, 0, 99999, 5);

    int m_bFs = 0; // only arcs with a factor below m_dFs
    double m_dFs = NO_VALUE;
    int m_bDepth = 0; // only arcs deeper than m_dDepth
    double m_dDepth = NO_VALUE;
    int m_bOverhang = 0;  // no arcs that overhang
    int m_nSituation = 0; // the contour: 0 normal, 1 earthquake

    bool operator==(const CRepeateKey&) const = default;

    bool LimitsFs() const { return m_bFs && HasValue(m_dFs); }
    bool LimitsDepth() const { return m_bDepth && HasValue(m_dDepth); }
    // The limits as the dialog and the report state them: "Fs < 1.200", "深度 > 2.0m".
    QString FsLimitText() const { return QString::asprintf("Fs < %.3f", m_dFs); }
    QString DepthLimitText() const { return QString::asprintf("深度 > %.1fm", m_dDepth); }
    // The limits that decide which arcs compete for the minimum, joined: "深度 > 2.0m, ｵｰﾊﾞｰﾊﾝｸﾞ除外"; empty when every
    // arc does.
    QString MinimumCondition() const
    {
        QStringList parts;
        if (LimitsDepth())
            parts << DepthLimitText();
        if (m_bOverhang)
            parts << "ｵｰﾊﾞｰﾊﾝｸﾞ除外";
        return parts.join(", ");
    }
    // The whole filter of the list: the limit on the factor, then those of the minimum.
    QString ListCondition() const
    {
        const QString minimum = MinimumCondition();
        if (!LimitsFs())
            return minimum;
        return minimum.isEmpty() ? FsLimitText() : FsLimitText() + ", " + minimum;
    }
    // Said before a minimum, so that one taken among some arcs is not read as the least of all: "表示条件 (深度 >
    // 2.0m) を満たす円弧のうち、"; empty when every arc competes.
    QString MinimumAmong() const
    {
        const QString condition = MinimumCondition();
        return condition.isEmpty() ? "" : "表示条件 (" + condition + ") を満たす円弧のうち、";
    }

    // Whether a trial competes for the minimum of a situation. The limit on the factor has no say in that.
    bool Counts(const CRepMeshPoint& trial, int situation) const
    {
        return trial.HasFactor(situation) && (!LimitsDepth() || trial.m_dDepth[situation] > m_dDepth) &&
               !(m_bOverhang && trial.m_SuberiWork[situation].IsOverhang());
    }
};
