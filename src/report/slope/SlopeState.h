// What the pages on the stability of the slope share: the states, the record that governs each, its slices rebuilt for
// print, and the texts of factors and verdicts.
#pragma once

#include "core/slope/SliceList.h"
#include "report/Sheet.h"

class CKajuCond;
class CRepMeshPoint;

// A state is a situation, or kExistingSlope (the slope before the works).
class SlopeState
{
public:
    // Cuts the slices of the state anew and calculates them. A state without a record (a search without trials, a
    // situation without a critical trial, the existing slope of a search) has no slices.
    SlopeState(const CCase& source, int state);

    int State() const { return m_nState; }
    QString Name() const { return SituationName(m_nState); }
    // None when the state has nothing to print.
    const CRepMeshPoint* Record() const { return m_pRecord; }
    const CSliceList& Slices() const { return m_slices; }
    // The slip surface as the slices were cut along it: slice i stands on its section m_nKukan.
    const CSpSuberi& Surface() const { return m_slices.GetSlipSurface(); }
    // The factor that the dialogs show: the record's, or for the existing slope that of its slices.
    double Factor() const;
    // The planned factor; NO_VALUE for the existing slope, which has none.
    double Planned() const;
    // Of the factor against the planned one; not judged without a planned factor.
    int Verdict() const;
    // The surcharges that the slices of the state carry: the seismic ones in the earthquake.
    const CKajuCond& Loads() const;

private:
    const CCase& m_case;
    int m_nState;
    const CRepMeshPoint* m_pRecord = nullptr;
    CSliceList m_slices;
};

// Emits block 0 of a state's table, its heading, with the state's name in field 1 and field 9 empty.
void EmitStateHeading(const Sheet& sheet, const SlopeState& slope);

// Of a factor against a planned one; not judged without the planned one. A factor of 0 (none) fails a planned one.
int SlopeVerdict(double fs, double planned);

// A factor cut to two decimals; "0.00" where nothing resists, `none` where there is no factor.
QString FactorText(double fs, const QString& none = "－");
// A planned factor, or "－".
QString PlannedText(double planned);
// tanφ, as RoundedTan gives it, to its decimals.
QString TanText(double tanPhi);
// The end of the line that defines U, by the case's formula.
QString WaterForceText(int formula);
// How a negative N - U - Ne enters S, as a sentence; empty when it enters as it is.
QString ClampNote();
// The name of the formula.
QString FormulaName(int formula);
