// The names under which the cost estimate finds its prices in the unit-price table.
#pragma once

#include <QString>
#include <QStringList>

namespace PriceItem {

// The four work types, in the order of a candidate's subtotals.
inline const QString kEarthwork = "土工";
inline const QString kSlopeWork = "法面工";
inline const QString kWallWork = "擁壁工";
inline const QString kFenceWork = "落石防護柵工";

// An entry of the table below its work type.
struct Name {
    QString syubetu;
    QString kikaku;
};

inline constexpr int kSoilClasses = 5;
inline constexpr int kProtections = 29;

const Name& Excavation(int soilClass);
const Name& Protection(int index);
// The lowest listed fence that is at least this high, else the highest.
const Name& Fence(double height);
const Name& FenceEndPost(double height);

inline const Name kBackfill{"埋戻し", "発生土"};
inline const Name kSurplus{"残土処理", "運搬・処分"};
inline const Name kTrimming{"法面整形", "切土部"};
inline const Name kConcrete{"コンクリート", "18N/mm2"};
inline const Name kFormwork{"型枠", "無筋構造物"};
inline const Name kCribBody{"井桁本体", "中詰材共"};
inline const Name kBedding{"基礎材", "砕石 厚20cm"};

} // namespace PriceItem

// The choices of a stratum's soil class and of a slope's protection, in the order of their stored indices.
QStringList SoilClassNames();
QStringList ProtectionNames();
