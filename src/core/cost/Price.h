// The unit-price (tanka) table of the rough cost estimate: work types, their kinds, and the standards of each kind.
#pragma once

#include "platform/base/FieldSpec.h"

#include <QString>
#include <vector>

class QJsonObject;
class QJsonValue;

// A standard (kikaku): one thing that has a price.
class CStandard
{
public:
    static constexpr FieldSpec kTankaField = NumberField(4, 0.0, 999999999.0);

    QString m_strName;
    QString m_strTani;          // unit
    double m_dTanka = NO_VALUE; // yen for one unit
    QString m_strBikou;         // remark

    bool operator==(const CStandard&) const = default;
};

// A kind (syubetu) of work and its standards.
class CSyubetuArray
{
public:
    QString m_strName;
    std::vector<CStandard> m_Standards;

    bool operator==(const CSyubetuArray&) const = default;
};

// A work type (kousyu) and its kinds.
class CKousyuArray
{
public:
    QString m_strName;
    std::vector<CSyubetuArray> m_Syubetu;

    bool operator==(const CKousyuArray&) const = default;
};

// A plain value: assignment is a deep copy. A new table holds the shipped prices.
class CPrice
{
public:
    static constexpr int kMaxStandards = 30; // of one kind
    enum SubtotalMode { kThousands = 0, kYen = 1 };

    std::vector<CKousyuArray> m_Kousyu;
    QString m_strFileName;
    QString m_strDescription;
    QString m_strPath;
    QString m_strDefaultFolder;
    int m_nSubtotalMode = kThousands;

    CPrice() { ReadInitPrice(); }
    bool operator==(const CPrice&) const = default;

    // Marume: subtotals are cut down to thousands of yen.
    bool IsMarume1000() const { return m_nSubtotalMode == kThousands; }
    // Null when the table has no such entry.
    const CStandard* Find(const QString& kousyu, const QString& syubetu, const QString& standard) const;

    // Replaces the work types and the description by the shipped ones.
    void ReadInitPrice();

    // The unit-price file (*.tnk) holds the description and the work types. Both functions record the file's name and
    // path on success and return an empty text; on failure they change nothing and return the message for the user.
    [[nodiscard]] QString ReadPriceTable(const QString& path);
    [[nodiscard]] QString WritePriceTable(const QString& path);

    // The table as a design file embeds it. FromJson changes nothing unless all is valid; otherwise it returns what is
    // wrong, beginning with the path of the key below `key`. Missing keys keep their initial values.
    QJsonObject ToJson() const;
    [[nodiscard]] QString FromJson(const QJsonValue& json, const QString& key);
};
