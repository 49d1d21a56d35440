// Registered strengths (kyoudo) of slip surfaces.
#pragma once

#include "core/numbers/Angle.h"
#include "platform/base/NoValue.h"

#include <QString>
#include <cmath>
#include <vector>

// Only the angle is stored, in degrees. The tangent is converted on the way in and out, so
// SetTanFai(1) stores about 45, and a missing value stays missing both ways.
class CKyoudo
{
public:
    double GetC() const { return m_dC; }
    void SetC(double c) { m_dC = c; }
    double GetFai() const { return m_dFai; }
    void SetFai(double degrees) { m_dFai = degrees; }
    double GetTanFai() const { return HasValue(m_dFai) ? std::tan(Radians(m_dFai)) : NO_VALUE; }
    void SetTanFai(double tangent) { m_dFai = HasValue(tangent) ? Degrees(std::atan(tangent)) : NO_VALUE; }
    const QString& GetBikou() const { return m_strBikou; }
    void SetBikou(const QString& remark) { m_strBikou = remark; }

private:
    double m_dC = NO_VALUE;
    double m_dFai = NO_VALUE;
    QString m_strBikou;
};

class CKyoudoArray : public std::vector<CKyoudo>
{
public:
    // `i` must lie within the vector, and the pointer holds only until the vector reallocates.
    CKyoudo* GetKyoudo(int i) { return &(*this)[i]; }
};
