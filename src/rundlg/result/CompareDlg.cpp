/*
 * Edits the comparison table in place: grid row r stands for entry r - 1 of m_Comp. The handlers
 * change the entries or the chosen plan first and then redraw what depends on them. DispData loads
 * the contents and finds m_nChosen, and EditControl derives locks, radio marks and buttons from
 * that, so it has to run second. The second dialog edits the name and the comment of a single plan
 * directly in the candidate.
 */
#include "rundlg/result/CompareDlg.h"

#include "common/GridCells.h"
#include "common/HostApp.h"
#include "common/HostMessages.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"
#include "report/PrintModes.h"
#include "report/TextLines.h"
#include "rundlg/result/PriceUtiwakeDlg.h"

namespace {

// These numbers follow the order of Columns(), counted from 1, so a column added there has to be
// added here at the same place.
enum Col { kTick = 1, kOrder, kChosen, kCase, kMethod, kJudgement, kCost, kEdit };

constexpr int kCommentWidth = 240; // 120 full-width characters

std::vector<GridColumn> Columns()
{
    return {CheckColumn("比較表選出"),
            EditColumn("比較表順番", IntField(1, CCompare::kPlaces), 70),
            TextColumn("採用", 40),
            TextColumn("ケース名", 140, GridCell::kLeft),
            TextColumn("対策工", 160, GridCell::kLeft),
            TextColumn("判定", 90),
            NumberColumn("概算工事費\n(千円)", 80),
            TextColumn("特徴", 50)};
}

} // namespace

CCompareDlg::CCompareDlg(QWidget* parent) : CDialog("比較表作成", parent), m_grid(Columns(), CCompare::kPlaces)
{
    m_grid.ShowRowNumbers();
    SetBody(
        Column{Group{"比較表条件入力", Row{"比較表タイトル：", Item(m_editTitle).Grow(), "(半角40文字)"}},
               Group{"対策工法一覧", Column{m_grid, "※特徴(コメント)を入力する場合は編集ボタンにて設定してください"}},
               CloseButton({m_btnPrint, m_btnWord, m_btnBreakdown})});
    // The title reaches the table when the field loses the focus, not with each key.
    m_editTitle.onKillFocus = [this] { m_pCompare->m_strTitle = m_editTitle.GetText(); };
    m_grid.onChange = [this](int col, int row) {
        if (col == kTick)
            OnTick(row - 1, SpreadGetText(m_grid, col, row) == "1");
        else if (col == kOrder)
            OnOrder(row - 1);
    };
    // Clicks on the header, on rows past the last entry and on plans that are not ticked do
    // nothing, so OnChoose and OnEdit can rely on a ticked entry.
    m_grid.onClick = [this](int col, int row) {
        if (row < 1 || row > m_pCompare->GetCompCount() || !m_pCompare->m_Comp[row - 1].bComp)
            return;
        if (col == kChosen)
            OnChoose(row - 1);
        else if (col == kEdit)
            OnEdit(row - 1);
    };
    // The choice and the comment are reached from the keyboard too: Space on the cell does what a click does.
    m_grid.onKeyDown = [this](const QKeyEvent& key) {
        const int col = m_grid.GetActiveCol();
        if (key.key() != Qt::Key_Space || (col != kChosen && col != kEdit))
            return false;
        // The key goes through onClick, so the checks on the row and the tick hold for the
        // keyboard too.
        m_grid.onClick(col, m_grid.GetActiveRow());
        return true;
    };
    m_btnPrint.onClick = [] { RequestPrint(HostApp().GetCaseArray()->GetActiveCasePtr(), PRNMODE_HIKAKU, false); };
    m_btnWord.onClick = [] { RequestPrint(HostApp().GetCaseArray()->GetActiveCasePtr(), PRNMODE_HIKAKU, true); };
    m_btnBreakdown.onClick = [this] { OnBreakdown(); };
}

void CCompareDlg::OnInitDialog()
{
    m_nChosen = -1;
}

// The table is read anew at each showing, since candidates may have changed while the dialog was
// hidden.
void CCompareDlg::OnShowWindow(bool show)
{
    if (!show)
        return;
    DispData();
    EditControl();
}

// The plan is looked up on each call and no pointer to it is kept. The range check also catches
// the -1 that OnBreakdown passes when the active row is 0.
CCalcRet* CCompareDlg::Plan(int entry) const
{
    return entry >= 0 && entry < m_pCompare->GetCompCount()
               ? HostApp().GetDesign().GetCandidate(m_pCompare->m_Comp[entry])
               : nullptr;
}

void CCompareDlg::DispData()
{
    m_editTitle.SetText(m_pCompare->m_strTitle);
    m_grid.ClearCells();
    m_nChosen = -1;
    for (int k = 0; k < m_pCompare->GetCompCount(); ++k) {
        const COMP_DATA& entry = m_pCompare->m_Comp[k];
        const int row = k + 1;
        m_grid.At(kTick, row).text = entry.bComp ? "1" : "0";
        if (entry.bComp)
            SpreadSetInt(m_grid, kOrder, row, entry.nOrder);
        // The table keeps the chosen plan as a case number and a calculation number, not as an
        // index. The index is found again here and stays -1 if no entry matches.
        if (entry.nCaseNo == m_pCompare->m_nSelCase && entry.nRetNo == m_pCompare->m_nSelCalcNo)
            m_nChosen = k;
        const CCalcRet* plan = Plan(k);
        // An entry whose plan is gone keeps its tick and its order on show, but its other cells
        // stay blank. Past this test the case is known to exist, so it can be dereferenced.
        if (!plan)
            continue;
        const CCase& source = *HostApp().GetCaseArray()->GetCase(entry.nCaseNo);
        m_grid.At(kCase, row) = {.text = source.GetName()};
        m_grid.At(kMethod, row) = {.text = plan->m_strMethod};
        m_grid.At(kJudgement, row) = {.text = plan->GetOverallJudgement(source), .align = GridCell::kCentre};
        const double cost = plan->CalcPriceSum1000();
        // A cost of zero is shown as a dash, just like a missing one.
        m_grid.At(kCost, row) = HasValue(cost) && cost > 0 ? GridCell{.text = WithCommas(cost)} : DashCell();
    }
}

void CCompareDlg::EditControl()
{
    for (int k = 0; k < CCompare::kPlaces; ++k) {
        const int row = k + 1;
        const bool used = k < m_pCompare->GetCompCount();
        const bool adopted = used && m_pCompare->m_Comp[k].bComp;
        // The whole row is locked first, and then the tick and the order are opened where they
        // apply. This also closes rows that have fallen out of use.
        for (int col = 1; col <= kEdit; ++col)
            SpreadSetLock(m_grid, col, row, true);
        // The tick needs a plan that still exists, whereas the order needs only the tick.
        SpreadSetLock(m_grid, kTick, row, !(used && Plan(k)));
        SpreadSetLock(m_grid, kOrder, row, !adopted);
        // The choice of the adopted plan, as a radio button of the row; only a plan in the table can be chosen.
        m_grid.At(kChosen, row) = {.text = !used            ? ""
                                           : k == m_nChosen ? "◉"
                                                            : "○",
                                   .fore = adopted ? kBlack : kGrey,
                                   .align = GridCell::kCentre,
                                   .locked = true};
        m_grid.At(kEdit,
                  row) = {.text = adopted ? "編集" : "", .fore = kBlue, .align = GridCell::kCentre, .locked = true};
    }
    const bool any = m_pCompare->GetCompCount() > 0;
    m_btnPrint.setEnabled(any);
    m_btnWord.setEnabled(any);
    m_btnBreakdown.setEnabled(any);
}

// Rewrites the order column alone, in all places, because one change can renumber other rows.
// OnOrder also uses it to put the valid number back after a refused one.
void CCompareDlg::DispCompNum()
{
    for (int k = 0; k < CCompare::kPlaces; ++k) {
        const bool adopted = k < m_pCompare->GetCompCount() && m_pCompare->m_Comp[k].bComp;
        if (adopted)
            SpreadSetInt(m_grid, kOrder, k + 1, m_pCompare->m_Comp[k].nOrder);
        else
            SpreadSetText(m_grid, kOrder, k + 1, "");
    }
}

void CCompareDlg::OnTick(int k, bool ticked)
{
    COMP_DATA& entry = m_pCompare->m_Comp[k];
    entry.bComp = ticked;
    if (ticked) {
        // The next free number puts a newly ticked plan at the end of the printed order.
        entry.nOrder = m_pCompare->m_nOrderNext++;
    } else if (k == m_nChosen) {
        m_nChosen = -1;
        // A plan outside the table cannot stay the chosen one. Both numbers are cleared, since
        // DispData looks for the choice by the pair.
        m_pCompare->m_nSelCase = m_pCompare->m_nSelCalcNo = -1;
    }
    // The column is shown after CompOrder has worked on the numbers. EditControl follows because
    // the locks and the colour of the choice depend on the tick.
    m_pCompare->CompOrder();
    DispCompNum();
    EditControl();
}

void CCompareDlg::OnOrder(int k)
{
    COMP_DATA& entry = m_pCompare->m_Comp[k];
    const double typed = SpreadGetDouble(m_grid, kOrder, k + 1);
    // An emptied cell counts as 0, which the next test refuses.
    const int order = HasValue(typed) ? int(typed) : 0;
    // Only numbers already given out are taken: if the next one is 4, that means 1 to 3. Anything
    // else is overwritten with the stored number.
    if (!entry.bComp || order < 1 || order >= m_pCompare->m_nOrderNext || order == entry.nOrder)
        return DispCompNum();
    // The two plans swap numbers, so that none occurs twice: with orders 1, 2, 3, typing 1 for the
    // third gives 3, 2, 1. The tick is tested because unticking does not itself clear nOrder.
    for (COMP_DATA& other : m_pCompare->m_Comp) {
        if (other.bComp && other.nOrder == order) {
            other.nOrder = entry.nOrder;
            break;
        }
    }
    entry.nOrder = order;
    DispCompNum();
}

void CCompareDlg::OnChoose(int k)
{
    m_pCompare->m_nSelCase = m_pCompare->m_Comp[k].nCaseNo;
    m_pCompare->m_nSelCalcNo = m_pCompare->m_Comp[k].nRetNo;
    m_nChosen = k;
    // Redrawing the rows also takes the mark away from the plan chosen before.
    EditControl();
}

void CCompareDlg::OnEdit(int k)
{
    CCompareEditDlg dialog(this);
    dialog.SetIndex(k);
    dialog.SetCompare(m_pCompare);
    dialog.DoModal();
    // The dialog writes to the plan itself, so the name is read again without asking how the
    // dialog was closed.
    DispData();
    EditControl();
}

void CCompareDlg::OnBreakdown()
{
    // The breakdown is for the row of the cursor, whether it is ticked or not. A row without a
    // plan opens nothing.
    const int k = m_grid.GetActiveRow() - 1;
    if (!Plan(k))
        return;
    CPriceUtiwakeDlg dialog(this);
    dialog.SetCompare(m_pCompare);
    dialog.SetEntry(k);
    dialog.DoModal();
}

CCompareEditDlg::CCompareEditDlg(QWidget* parent) : CDialog("比較表編集", parent), m_editComment(new QPlainTextEdit)
{
    // Tab moves on to the next control instead of entering a tab in the comment.
    m_editComment->setTabChangesFocus(true);
    m_editComment->setMinimumSize(340, 120);
    SetBody(Column{Group{"対策工名称入力", Column{Row{"工法名称入力", Item(m_editMethod).Grow()},
                                                  "(全角15文字)　例：重力式＋法枠工　案"}},
                   Group{"特徴入力", Column{"コメントを入力してください (全角120文字まで)", m_editComment}},
                   CloseButton()});
    m_editMethod.onKillFocus = [this] {
        if (m_pPlan)
            m_pPlan->m_strMethod = m_editMethod.GetText();
    };
    // What goes beyond the limit is not taken, whichever way it came in.
    QObject::connect(m_editComment, &QPlainTextEdit::textChanged, this, [this] {
        // A comment of a design file that is longer already may still be shortened.
        const QString text = m_editComment->toPlainText();
        // A comment that is 300 wide already may become 299 at most, then one less than its new
        // width, until the usual 240 applies. Replacing characters at the same excess width is
        // refused.
        if (DisplayWidth(text) <= std::max(kCommentWidth, DisplayWidth(m_accepted) - 1)) {
            m_accepted = text;
            return;
        }
        // Without the blocker, putting back a comment beyond the limit would signal a change, be
        // refused and be put back again without end.
        const QSignalBlocker quiet(m_editComment);
        m_editComment->setPlainText(m_accepted);
        // setPlainText leaves the cursor at the start, where further typing would land in the
        // wrong place.
        m_editComment->moveCursor(QTextCursor::End);
    });
}

void CCompareEditDlg::OnShowWindow(bool show)
{
    // SetCompare and SetIndex have to be called before the dialog is shown. The plan stays null
    // when its candidate is gone, and the handlers then write nothing.
    m_pPlan = HostApp().GetDesign().GetCandidate(m_pCompare->m_Comp.at(m_nIndex));
    if (!show || !m_pPlan)
        return;
    m_editMethod.SetText(m_pPlan->m_strMethod);
    // The accepted text has to be set before the field: the change handler compares against it and
    // would replace an overlong comment with the old accepted text.
    m_accepted = m_pPlan->m_strComment;
    m_editComment->setPlainText(m_accepted);
}

// The comment is stored only here, while the name is stored as soon as its field is left.
void CCompareEditDlg::OnOK()
{
    if (m_pPlan)
        m_pPlan->m_strComment = m_editComment->toPlainText();
    EndDialog(IDOK);
}
