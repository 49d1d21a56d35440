// Which trials of the search are listed, and which contour is drawn.
#pragma once

#include "core/slope/RepMeshPoint.h"
#include "platform/base/FieldSpec.h"

#include <QString>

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

    // Whether a trial competes for the minimum of a situation. The limit on the factor has no say in that.
    bool Counts(const CRepMeshPoint& trial, int situation) const
    {
        return trial.HasFactor(situation) && (!LimitsDepth() || trial.m_dDepth[situation] > m_dDepth) &&
               !(m_bOverhang && trial.m_SuberiWork[situation].IsOverhang());
    }
};
