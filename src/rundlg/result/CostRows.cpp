#include "rundlg/result/CostRows.h"

#include "core/wall/CalcRet.h"

std::vector<CostCategory> CostCategories(const CCalcRet& candidate, bool fence)
{
    std::vector<CostCategory> categories{{"土工", candidate.m_PriceDoko, candidate.m_dPrice[0]},
                                         {"法面工", candidate.m_PriceNorimen, candidate.m_dPrice[1]},
                                         {"擁壁工", candidate.m_PriceYoheki, candidate.m_dPrice[2]}};
    if (fence)
        categories.push_back({"落石防護柵工", candidate.m_PriceFence, candidate.m_dPrice[3]});
    return categories;
}
