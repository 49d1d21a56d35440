// The entries that the cost estimate uses, with the sample prices that the program ships.
#include "core/cost/PriceItems.h"

#include "core/cost/Price.h"
#include "core/model/Repeat.h"

#include <algorithm>
#include <array>

namespace {

// One table entry with its shipped price; the unit is not kept here but passed to Add by
// ReadInitPrice.
struct Sample {
    PriceItem::Name name;
    double yen;
};

// A row's position is the stored index of the soil class. Moving a row would give existing strata
// another soil, and SoilClassNames lists the choices in this same order.
const std::array<Sample, PriceItem::kSoilClasses> kExcavations{{
    {{"掘削", "砂質土"}, 1200},
    {{"掘削", "レキ質土"}, 1400},
    {{"掘削", "粘性土"}, 1300},
    {{"掘削", "軟岩"}, 4500},
    {{"掘削", "硬岩"}, 9000},
}};

// A row's position is the stored index of the protection, so rows must keep their places. Rows of
// one kind also have to stay together, because Add compares a new entry only with the kind added
// last.
const std::array<Sample, PriceItem::kProtections> kProtectionWorks{{
    {{"モルタル吹付工", "厚5cm"}, 4500},
    {{"モルタル吹付工", "厚6cm"}, 4800},
    {{"モルタル吹付工", "厚7cm"}, 5100},
    {{"モルタル吹付工", "厚8cm"}, 5400},
    {{"モルタル吹付工", "厚9cm"}, 5700},
    {{"モルタル吹付工", "厚10cm"}, 6000},
    {{"コンクリート吹付工", "厚10cm"}, 6500},
    {{"コンクリート吹付工", "厚15cm"}, 8000},
    {{"コンクリート吹付工", "厚20cm"}, 9500},
    {{"種子散布工", ""}, 300},
    {{"客土吹付工", "厚1cm"}, 800},
    {{"客土吹付工", "厚2cm"}, 1100},
    {{"客土吹付工", "厚3cm"}, 1400},
    {{"植生基材吹付工", "厚3cm"}, 3500},
    {{"植生基材吹付工", "厚4cm"}, 3900},
    {{"植生基材吹付工", "厚5cm"}, 4300},
    {{"植生基材吹付工", "厚6cm"}, 4700},
    {{"植生基材吹付工", "厚7cm"}, 5100},
    {{"植生基材吹付工", "厚8cm"}, 5500},
    {{"植生基材吹付工", "厚10cm"}, 6300},
    {{"現場吹付法枠工", "150×150"}, 11000},
    {{"現場吹付法枠工", "200×200"}, 14000},
    {{"現場吹付法枠工", "300×300"}, 19000},
    {{"現場吹付法枠工", "400×400"}, 26000},
    {{"現場吹付法枠工", "500×500"}, 34000},
    {{"現場吹付法枠工", "600×600"}, 43000},
    {{"植生マット工", "肥料袋付"}, 3000},
    {{"連続繊維補強土", ""}, 15000},
    {{"特殊工法", ""}, 20000},
}};

// One fence height with its two prices: the run is paid by the metre, the end post by the piece.
struct FenceSample {
    double height;
    Sample run;
    Sample endPost;
};

// The size is an unchecked index into CRepeat::kFenceHeights. Both entries share one standard text
// with two decimals, so a height of 2 gives "柵高2.00m".
FenceSample FenceOf(int size, double yenPerMetre, double yenPerPost)
{
    const double height = CRepeat::kFenceHeights[size];
    const QString standard = QString("柵高%1m").arg(height, 0, 'f', 2);
    return {height, {{"落石防護柵", standard}, yenPerMetre}, {{"端末支柱", standard}, yenPerPost}};
}

// FenceFor takes the first fence that is high enough, so the heights have to ascend.
const std::array<FenceSample, CRepeat::kFenceHeights.size()> kFences{
    FenceOf(0, 20000, 100000), FenceOf(1, 25000, 120000), FenceOf(2, 30000, 150000),
    FenceOf(3, 36000, 180000), FenceOf(4, 43000, 220000), FenceOf(5, 50000, 260000),
};

const FenceSample& FenceFor(double height)
{
    // The millimetre of tolerance absorbs rounding: where 2.00 is listed, a wanted height of
    // 2.0005 still finds it instead of the next size up.
    const auto found = std::ranges::find_if(kFences, [&](const auto& fence) { return fence.height > height - 0.001; });
    return found != kFences.end() ? *found : kFences.back();
}

// Entries of one kind must be added in a row.
void Add(CKousyuArray& work, const Sample& sample, const QString& unit)
{
    // Only the last kind is looked at. Entries that alternate between two kinds would open a new
    // kind of the same name each time.
    if (work.m_Syubetu.empty() || work.m_Syubetu.back().m_strName != sample.name.syubetu)
        work.m_Syubetu.push_back({sample.name.syubetu, {}});
    work.m_Syubetu.back().m_Standards.push_back({sample.name.kikaku, unit, sample.yen, {}});
}

} // namespace

const PriceItem::Name& PriceItem::Excavation(int soilClass)
{
    // An index out of range takes the nearest row: -1 gives the first soil, 7 the last. The
    // reference points into the static table and stays valid.
    return kExcavations[std::clamp(soilClass, 0, kSoilClasses - 1)].name;
}

const PriceItem::Name& PriceItem::Protection(int index)
{
    return kProtectionWorks[std::clamp(index, 0, kProtections - 1)].name;
}

const PriceItem::Name& PriceItem::Fence(double height)
{
    return FenceFor(height).run.name;
}

const PriceItem::Name& PriceItem::FenceEndPost(double height)
{
    return FenceFor(height).endPost.name;
}

QStringList SoilClassNames()
{
    QStringList names;
    for (const Sample& sample : kExcavations)
        names << sample.name.kikaku;
    return names;
}

QStringList ProtectionNames()
{
    QStringList names;
    // A protection without a standard is shown by its kind alone, without a trailing comma.
    for (const auto& [name, yen] : kProtectionWorks)
        names << (name.kikaku.isEmpty() ? name.syubetu : name.syubetu + "，" + name.kikaku);
    return names;
}

void CPrice::ReadInitPrice()
{
    using namespace PriceItem;

    CKousyuArray earth{kEarthwork, {}};
    for (const Sample& sample : kExcavations)
        Add(earth, sample, "m3");
    // Backfill and surplus follow the soils because the excavation rows share one kind and must
    // not be interrupted.
    Add(earth, {kBackfill, 2500}, "m3");
    Add(earth, {kSurplus, 3000}, "m3");

    CKousyuArray slope{kSlopeWork, {}};
    for (const Sample& sample : kProtectionWorks)
        Add(slope, sample, "m2");
    Add(slope, {kTrimming, 900}, "m2");

    CKousyuArray wall{kWallWork, {}};
    Add(wall, {kConcrete, 28000}, "m3");
    Add(wall, {kFormwork, 8000}, "m2");
    Add(wall, {kCribBody, 35000}, "m3");
    Add(wall, {kBedding, 1500}, "m2");

    CKousyuArray fence{kFenceWork, {}};
    for (const FenceSample& sample : kFences)
        Add(fence, sample.run, "m");
    // The posts need a loop of their own. Adding run and post in turn would make twelve kinds of
    // one standard each instead of two kinds of six.
    for (const FenceSample& sample : kFences)
        Add(fence, sample.endPost, "本");

    // Whatever the table held before is dropped; file name, path, folder and subtotal mode stay as
    // they are.
    m_Kousyu = {earth, slope, wall, fence};
    m_strDescription = "サンプル単価（参考値です。実際の単価に置き換えて使用してください）";
}
