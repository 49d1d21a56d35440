// The registered soils, from which the soil dialogs take their constants.
#pragma once

#include "platform/base/FieldSpec.h"

#include <QString>
#include <vector>

struct CGeology {
    static constexpr FieldSpec kGamma = NumberField(4, 0, 999.9);
    static constexpr FieldSpec kPhi = NumberField(4, 0, 89);
    static constexpr FieldSpec kC = NumberField(4, 0, 999.9);

    QString m_strName;
    double m_dGamma = NO_VALUE;
    double m_dPhi = NO_VALUE;
    double m_dC = NO_VALUE;
    QString m_strBikou; // remark

    bool operator==(const CGeology&) const = default;
};

class CGeologyArray : public std::vector<CGeology>
{
public:
    using vector::vector;

    // The list of the current design.
    static CGeologyArray* GetGeoList();
    // What a new design starts with: the customary values for backfill.
    static CGeologyArray Initial()
    {
        return {{"礫質土", 20, 35, 0, "裏込め土の一般値"},
                {"砂質土", 19, 30, 0, "裏込め土の一般値"},
                {"粘性土", 18, 25, 0, "裏込め土の一般値"}};
    }

    int GetSize() const { return int(size()); }
    void Copy(const CGeologyArray* other) { *this = *other; }
};
