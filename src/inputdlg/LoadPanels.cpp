/*
 * Carries the choice of a load, by grid or by drop-down list, and the exchange between the chosen
 * load and its fields. Both choosers end in Choose, which moves m_nLoad; the derived panels'
 * Load() then refers to that load, so one set of fields serves them all. SetCondition must come
 * before the panel is shown or edited, because names and fields are reached through m_pCond
 * without a null check.
 */
#include "inputdlg/LoadPanels.h"

#include "common/HostMessages.h"
#include "common/Ranges.h"
#include "core/model/Case.h"
#include "inputdlg/reference/RefDialogs.h"

namespace {
constexpr COLORREF kCurrentRowColour = 0x00E8E8;
}

Item NameReminder()
{
    return Warning("※考慮する荷重は、名称を必ず入力してください");
}

void CLoadPanel::SetFields(Chooser chooser, const Item& fields, std::vector<Item> buttons)
{
    // Grid rows count from 1 and loads from 0: a name typed in row 3 goes to load 2.
    m_grid.onChange = [this](int col, int row) { Name(row - 1) = m_grid.Get(col, row).text; };
    // A name typed and left by Tab or Enter is followed by that load's own values.
    m_grid.SetKeysKeepRow(true);
    m_grid.onLeaveCell = [this](int, int, int, int row) {
        Choose(row - 1);
        return true;
    };
    // Handlers are wired for both choosers although only one is laid out, so Show can fill either
    // without asking which is in use.
    m_comboLoad.onSelChange = [this] { Choose(m_comboLoad.GetValue()); };
    m_editName.onKillFocus = [this] { Name(m_nLoad) = m_editName.GetText(); };

    const Item clear = Button("クリア", [this] {
        // No and Cancel both leave the load as it is. Show is needed after clearing, as the grid
        // and the fields still hold the old values.
        if (AfxMessageBox("この荷重をクリアします。よろしいですか？", MB_YESNOCANCEL | MB_ICONQUESTION) == IDYES) {
            ClearLoad();
            Show();
        }
    });
    buttons.insert(buttons.end(), {Stretch(), clear});
    const Item choice = chooser == kGrid ? Item(m_grid) : Row{m_comboLoad, "名称", m_editName};
    Column{choice, fields, Row(buttons)}.FillWidget(*this, 0);
}

void CLoadPanel::SetCondition(CKajuCond* pCond)
{
    m_pCond = pCond;
    m_grid.SetActiveCell(1, 1);
    Choose(0);
}

void CLoadPanel::Choose(int load)
{
    m_nLoad = load;
    Show();
}

void CLoadPanel::Show()
{
    // All names are rewritten, not just the current one, so that the highlight also leaves the row
    // that was current before.
    for (int load = 0; load < CKajuCond::kCount; ++load)
        m_grid.At(1, load + 1) = {.text = Name(load), .back = load == m_nLoad ? kCurrentRowColour : kWhite};
    m_comboLoad.SetValue(m_nLoad);
    m_editName.SetText(Name(m_nLoad));
    UpdateData(false);
}

void CLoadPanel::OnShowWindow(bool show)
{
    if (show)
        Show();
}

void CLoadPanel::OnEdited()
{
    // The second pass brings back what the exchange has corrected: a range typed as 8 to 3 is
    // stored so, then put in order and shown as 3 to 8. It also refreshes which fields are
    // enabled.
    UpdateData(true);
    UpdateData(false);
}

CTopKajuPanel::CTopKajuPanel(Chooser chooser)
{
    // Load() is evaluated at the click, so the range goes to the load that is current then. The
    // cast requires the panel's top-level window to be a CDialog.
    const Item pick = Button("マウスによる範囲指定", [this] {
        PickRange(*static_cast<CDialog*>(window()), m_pCase->GetActiveShape(SHAPE_GROUND), kPickX, Load().m_dXStart,
                  Load().m_dXEnd);
    });
    SetFields(chooser,
              Form{{"作用範囲 X=", m_editXStart, "(m) ～", m_editXEnd, "(m)"},
                   {"分布荷重 q=", m_editQ, "(kN/m{^2})", RefButton<CRefKajuDlg>(m_editQ, nullptr, kRefQuiet).Span(2)}},
              {pick});
}

void CTopKajuPanel::DoDataExchange(CDataExchange& dx)
{
    if (!dx.save) {
        // The range may have been given from right to left, or picked beyond what the fields and the file can hold.
        PutInOrder(Load().m_dXStart, Load().m_dXEnd);
        // A blank end stays blank; clamping it would turn it into a limit that nobody entered.
        for (double* x : {&Load().m_dXStart, &Load().m_dXEnd})
            *x = HasValue(*x) ? std::clamp(*x, TOP_KAJU::kX.min, TOP_KAJU::kX.max) : *x;
    }
    dx(m_editXStart, Load().m_dXStart);
    dx(m_editXEnd, Load().m_dXEnd);
    dx(m_editQ, Load().m_dQ);
}

COtherKajuPanel::COtherKajuPanel(Chooser chooser, std::vector<Item> buttons)
{
    SetFields(chooser,
              Form{{m_radioMode[0], m_editWidthDiv, "に作用させる"},
                   {m_radioMode[1], m_editHeightDiv, "に作用させる"},
                   {"鉛直成分   PO{_V} =", m_editPoV, "(kN/m)"},
                   {"水平成分   PO{_H} =", m_editPoH, "(kN/m)"}},
              std::move(buttons));
}

void COtherKajuPanel::DoDataExchange(CDataExchange& dx)
{
    dx(m_radioMode, Load().m_nMode);
    dx(m_editWidthDiv, Load().m_dWidthDiv);
    dx(m_editHeightDiv, Load().m_dHeightDiv);
    dx(m_editPoV, Load().m_dPoV);
    dx(m_editPoH, Load().m_dPoH);
    // The mode has been exchanged above, so the test sees the new choice in both directions. The
    // divisor of the other mode is greyed but keeps its value.
    m_editWidthDiv.SetEnable(Load().m_nMode == 0);
    m_editHeightDiv.SetEnable(Load().m_nMode == 1);
}
