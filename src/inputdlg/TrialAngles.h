// The fields for the angles at which wedges are tried: a range, or one fixed angle.
#pragma once

#include "platform/widgets/Dialog.h"

// Conditions is CCalcCond or CImpact, which name these values alike.
template <typename Conditions>
class CTrialAngles
{
public:
    Item Fields(const QString& label)
    {
        return Form{{Item(m_fixed).Span(5)},
                    {Item(label).Align(Qt::AlignRight), m_from, "(°) ～", m_to, "(°)"},
                    {Item("増加角度 =").Align(Qt::AlignRight), m_step, "(°)"}};
    }

    void Exchange(CDataExchange& dx, Conditions& conditions)
    {
        dx(m_fixed, conditions.m_bFixAngle);
        dx(m_from, conditions.m_dOmegaFrom);
        dx(m_to, conditions.m_dOmegaTo);
        dx(m_step, conditions.m_dOmegaStep);
        m_to.SetEnable(!conditions.m_bFixAngle);
        m_step.SetEnable(!conditions.m_bFixAngle);
    }

private:
    CCheckBox m_fixed{"角度を固定する"};
    CQ_Edit m_from{Conditions::kOmega};
    CQ_Edit m_to{Conditions::kOmega};
    CQ_Edit m_step{Conditions::kOmegaStep};
};
