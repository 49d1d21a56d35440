// The page of the pocket-volume check.
#include "core/model/Case.h"
#include "report/Sheet.h"

void CStageManage::SetInsatuPocket()
{
    const CPocket& pocket = m_pCase->m_Pocket;
    // Without both volumes there is no check, and no sentence of the page would be true.
    if (!HasValues(pocket.m_dKV, pocket.m_dVp))
        return;
    const bool holds = pocket.m_dKV <= pocket.m_dVp;

    ResetFields(10);
    Sheet sheet(*this, "Pocket.qfm");
    sheet[1] = pocket.m_nMode == CPocket::kEnclosed ? "遷急線や勾配変化点等を任意で決定。"
                                                    : "その勾配を1:" + EnteredNum(pocket.m_dN, 1) + "とする。";
    sheet[8] = m_pCase->GetGenba();
    sheet[9] = m_pCase->GetName();
    sheet.Emit(0);

    sheet[2] = N45(pocket.m_dVp, 6, 63);
    sheet[3] = NIn(pocket.m_dK, 3, 60);
    sheet[4] = NIn(pocket.m_dV, 6, 63);
    sheet[5] = N45(pocket.m_dKV, 6, 63);
    sheet[6] = holds ? "≦" : ">";
    sheet[7] = holds ? "する。" : "しない。";
    sheet.Emit(1);
}
