// The five surcharges, or the five wall loads, of one load condition: a choice of the load, and that load's fields.
// A panel writes every edit into the condition at once; its dialog decides whether that is the case's or a copy.
#pragma once

#include "core/model/KajuCond.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CCase;

class CLoadPanel : public CPage
{
public:
    // How the load is chosen and named: in a grid of all names, or in a drop-down list beside one name field.
    enum Chooser { kGrid, kDropDown };

    // Starts on the first load.
    void SetCondition(CKajuCond* pCond);

protected:
    void SetFields(Chooser chooser, const Item& fields, std::vector<Item> buttons = {});
    void Show();

    virtual QString& Name(int load) = 0;
    virtual void ClearLoad() = 0;

    void OnShowWindow(bool show) override;
    void OnEdited() override;

    CKajuCond* m_pCond = nullptr;
    int m_nLoad = 0;

private:
    void Choose(int load);

    static inline const QStringList kTitles{"荷重１", "荷重２", "荷重３", "荷重４", "荷重５"};
    CSpreadSheet m_grid{{EditColumn("名称", TextField(), 290)}, kTitles};
    CComboBox m_comboLoad{kTitles};
    CQ_Edit m_editName;
};

class CTopKajuPanel : public CLoadPanel
{
public:
    explicit CTopKajuPanel(Chooser chooser = kGrid);
    // The case on whose ground a range is picked.
    void SetCase(CCase* pCase) { m_pCase = pCase; }

private:
    TOP_KAJU& Load() { return m_pCond->m_TopKaju[m_nLoad]; }
    QString& Name(int load) override { return m_pCond->m_TopKaju[load].m_strName; }
    void ClearLoad() override { Load() = {}; }
    void DoDataExchange(CDataExchange& dx) override;

    CCase* m_pCase = nullptr;
    CQ_Edit m_editXStart{TOP_KAJU::kX};
    CQ_Edit m_editXEnd{TOP_KAJU::kX};
    CQ_Edit m_editQ{TOP_KAJU::kQ};
};

class COtherKajuPanel : public CLoadPanel
{
public:
    explicit COtherKajuPanel(Chooser chooser = kGrid, std::vector<Item> buttons = {});

private:
    OTHER_KAJU& Load() { return m_pCond->m_OtherKaju[m_nLoad]; }
    QString& Name(int load) override { return m_pCond->m_OtherKaju[load].m_strName; }
    void ClearLoad() override { Load() = {}; }
    void DoDataExchange(CDataExchange& dx) override;

    CRadioGroup m_radioMode{"荷重を天端幅の1／", "荷重を壁高の   1／"};
    CQ_Edit m_editWidthDiv{OTHER_KAJU::kDivisor};
    CQ_Edit m_editHeightDiv{OTHER_KAJU::kDivisor};
    CQ_Edit m_editPoV{OTHER_KAJU::kForce};
    CQ_Edit m_editPoH{OTHER_KAJU::kForce};
};

// The reminder that a load without a name does not act.
Item NameReminder();
