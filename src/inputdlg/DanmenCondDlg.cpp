/*
 * Edits the sections at which the stresses of the stem and the toe slab are checked, and the
 * allowable stresses. SetData copies the case's conditions to m_Work; the grids' handlers change
 * that copy, and OnOK puts it back into the case. After each change of a position ShowPositions
 * fills both position grids again, cutting the active form at each position to get the derived
 * height and width. The two pictures explain the measures on a typical wall and do not follow the
 * input.
 */
#include "inputdlg/DanmenCondDlg.h"

#include "common/GridCells.h"
#include "core/drawing/WallFigure.h"
#include "core/wall/DanmenSyousa.h"
#include "inputdlg/RefOuryokuDlg.h"
#include "inputdlg/explain/ExplanDlg.h"

namespace {

// Column 0 and row 0 hold the titles, so the cells with data start at 1.
constexpr int kBaseCol = 1;
constexpr int kDistanceCol = 2;
constexpr int kStressRow = 3; // below two rows of titles
constexpr CPen kSectionPen{kRed, 1.3, PS_DASHDOT};

// What a stem position is measured from, by DANMEN_POS::nType.
QStringList BaseNames(const CForm& form)
{
    // Index 0 is the lower end of the stem and index 1 the upper one, the same order as the bases
    // in MarkStemPosition.
    return {form.IsTumasaki() ? "付け根" : "底版", form.IsToubu() ? "頭部" : "天端"};
}

std::optional<CDanmenSyousa> Section(const CForm& form, bool stem, const DANMEN_POS& position)
{
    // When no section can be made at the position the answer is empty, and ShowPositions then
    // leaves the derived cells without a value.
    CDanmenSyousa section;
    section.SetTatekabe(stem);
    section.SetDanmenPos(position);
    return section.CreateDanmenForm(form.GetYohekiNum(), &form) ? std::optional(section) : std::nullopt;
}

void MarkStemPosition(Sketch& sketch, const CForm& form)
{
    // The section is drawn midway between the two bases. With a slab height of 0.5, m_dH1 of 3.0
    // and a head height of 0.5 the bases are at 0.5 and 2.5, and the section at 1.5.
    const std::array<double, 2> bases = {form.SlabHeight(), form.m_dH1 - form.HeadHeight()};
    const double y = (bases[0] + bases[1]) / 2;
    const CDPoint front(form.FrontX(y), y);
    const CDPoint back(form.BackX(y), y);
    // The distances are drawn beyond whichever reaches farther back, m_dB2 or the crest, so that
    // they stand clear of the wall.
    const double column = std::max(form.m_dB2, form.CrestBack().x) + sketch.Pixels(14);
    sketch.Polyline({front, back}, kSectionPen);
    sketch.Width(front, back, y - sketch.Pixels(6), "B");
    sketch.Height(front, form.CrestFront(), -sketch.Pixels(6), "H'");
    for (int i = 0; i < 2; ++i) {
        sketch.Height(back, {form.BackX(bases[i]), bases[i]}, column, "離れ");
        sketch.Dot({column, bases[i]}, kForceColour);
        sketch.Label({column, bases[i]}, BaseNames(form)[i], kRightward, kForceColour);
    }
}

void MarkToePosition(Sketch& sketch, const CForm& form)
{
    // The toe is measured from its root towards the front. For the slab of WithLongToe the root is
    // at x = 2.6, so the section is drawn at 1.3 and the distance marked is the other 1.3.
    const CDPoint root(form.m_dB3, form.m_dH2);
    const double x = root.x / 2;
    sketch.Polyline({{x, 0}, {x, root.y}}, kSectionPen);
    sketch.Width({0, 0}, {x, 0}, -sketch.Pixels(10), "B");
    sketch.Width({x, root.y}, root, root.y + sketch.Pixels(14), "離れ");
    sketch.Dot(root, kForceColour);
    sketch.Label(root, "付け根", kRightward, kForceColour);
}

CPicture::Drawer Marked(const CForm& form, void (*mark)(Sketch&, const CForm&))
{
    // The form is captured by value, because the drawer outlives the local form that OnInitDialog
    // passes in.
    return [=](CDC& dc, const CRect& rect) {
        DrawWall(dc, rect, form,
                 {.dimensions = WallFigure::kNone, .over = [&](Sketch& sketch) { mark(sketch, form); }});
    };
}

// A slab long enough for its marks.
CForm WithLongToe(CForm form)
{
    // The form is a copy, so the stem's picture keeps the typical slab. CountBack comes after both
    // sizes are set.
    form.m_dB3 = 2.6;
    form.m_dH2 = 1.0;
    form.CountBack();
    return form;
}

bool MayClear(const QString& question)
{
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

// ShowPositions writes one row for each stored position, so the row titles given here must be as
// many as the entries of m_Tatekabe and m_Tumasaki. The stem's list of bases starts empty, since
// the form is not known until SetData.
CDanmenCondDlg::CDanmenCondDlg(QWidget* parent)
    : CDialog("応力度照査設定", parent),
      m_stemGrid({ListColumn("基準位置", {}, 90), EditColumn("離れ(m)", DANMEN_POS::kPos),
                  NumberColumn("壁高H'(m)", 80), NumberColumn("幅B(m)", 80)},
                 {"1", "2", "3"}),
      m_toeGrid({TextColumn("基準位置", 90), EditColumn("離れ(m)", DANMEN_POS::kPos), NumberColumn("幅B(m)", 80)},
                {"1", "2"}),
      m_stressGrid(std::vector(4, EditColumn("", COuryoku::kStress, 130)), kStressRow)
{
    m_stemGrid.At(0, 0).text = m_toeGrid.At(0, 0).text = "検討";
    m_stressGrid.HideTitles();
    const auto title = [this](int col, int row, const char* text) {
        m_stressGrid.At(col,
                        row) = {.text = text, .align = GridCell::kCentre, .style = GridCell::kTitle, .locked = true};
    };
    title(1, 1, "設計基準強度\nσck (N/mm{^2})");
    title(2, 1, "許容応力度");
    title(2, 2, "曲げ圧縮応力度\nσca (N/mm{^2})");
    title(3, 2, "曲げ引張応力度\nσcat (N/mm{^2})");
    title(4, 2, "せん断応力度\nτca (N/mm{^2})");
    // The title of the design strength takes both title rows; that of the allowable stresses
    // stands over the three columns that it heads.
    m_stressGrid.Join(1, 1, 1, 2);
    m_stressGrid.Join(2, 1, 3, 1);

    SetBody(
        Column{Group{"たて壁に対する検討位置",
                     Row{m_stemPicture, Column{Row{m_stemGrid}, Button("クリア", [this] { OnClearStem(); }),
                                               "※基準位置とは、始点位置のことです。",
                                               "※離れは始点から照査位置までの鉛直距離を入力して下さい。"}}},
               Group{m_toeGroup,
                     Row{m_toePicture,
                         Column{Row{m_toeGrid},
                                Row{Button("クリア", [this] { OnClearToe(); }), ExplainButton<CExplanTumasakiDlg>()},
                                "※離れは始点（付け根）から照査位置までの水平距離を入力\n　して下さい。"}}},
               Group{"コンクリートの許容応力度",
                     Row{m_stressGrid, Button("登録データ参照", [this] { OnRefOuryoku(); }).Align(Qt::AlignBottom)}},
               OkCancel()});

    // Only what the user changes is taken from the cells, so the other values keep all their digits.
    m_stemGrid.onChange = [this](int col, int row) { OnChangeStem(col, row); };
    // The column does not matter here, since the distance is the one value of the toe that is
    // taken from its grid.
    m_toeGrid.onChange = [this](int, int row) { OnChangeToe(row); };
    m_stressGrid.onChange = [this](int col, int row) { TakeOuryoku(m_stressGrid, col, row, m_Work.m_Ouryoku); };
}

// Has to be called before the dialog is shown: the form and the working copy are taken here, and
// OnInitDialog uses the form without a check.
void CDanmenCondDlg::SetData(CCase* pCase, CProperty* pProperty)
{
    m_pCase = pCase;
    m_pForm = pCase->m_FormCond.GetActiveForm();
    m_pProperty = pProperty;
    m_Work = pCase->m_DanmenCond;
}

void CDanmenCondDlg::OnInitDialog()
{
    // The typical form is chosen by the wall type of the active form, so the pictures show the
    // same kind of wall.
    const CForm typical = TypicalForm(m_pForm->GetYohekiNum());
    m_stemPicture.SetDrawer(Marked(typical, MarkStemPosition));
    if (m_pForm->IsTumasaki())
        m_toePicture.SetDrawer(Marked(WithLongToe(typical), MarkToePosition));
    m_toeGroup.setVisible(m_pForm->IsTumasaki());
    // The names have to be in the list before ShowPositions selects one of them by its index.
    m_stemGrid.GetColumn(kBaseCol).items = BaseNames(*m_pForm);
    ShowPositions();
    ShowOuryoku(m_stressGrid, kStressRow, m_Work.m_Ouryoku);
}

// Writes the rows from m_Work, not from the cells, so a cleared or changed position is shown
// together with the values derived from it.
void CDanmenCondDlg::ShowPositions()
{
    const int decimals = DANMEN_POS::kPos.decimals;
    for (int row = 1; const DANMEN_POS& position : m_Work.m_Tatekabe) {
        const auto section = Section(*m_pForm, true, position);
        Spread60SetComboSel(m_stemGrid, kBaseCol, row, position.nType);
        SpreadSetDouble(m_stemGrid, kDistanceCol, row, position.dPos, decimals);
        // The height H' is the m_dH1 of the form that the section cuts off.
        SpreadSetDouble(m_stemGrid, 3, row, section ? section->GetDanForm()->m_dH1 : NO_VALUE, decimals);
        SpreadSetDouble(m_stemGrid, 4, row++, section ? section->GetWidth() : NO_VALUE, decimals);
    }
    for (int row = 1; const DANMEN_POS& position : m_Work.m_Tumasaki) {
        const auto section = Section(*m_pForm, false, position);
        SpreadSetText(m_toeGrid, kBaseCol, row, "付け根");
        SpreadSetDouble(m_toeGrid, kDistanceCol, row, position.dPos, decimals);
        SpreadSetDouble(m_toeGrid, 3, row++, section ? section->GetWidth() : NO_VALUE, decimals);
    }
}

void CDanmenCondDlg::OnChangeStem(int col, int row)
{
    // Row 1 of the grid is element 0 of the array.
    DANMEN_POS& position = m_Work.m_Tatekabe[row - 1];
    // A new base leaves the distance as it is: 0.5 from the lower end becomes 0.5 from the upper
    // end, and the section moves.
    if (col == kBaseCol)
        position.nType = Spread60GetComboSel(m_stemGrid, col, row);
    else
        position.dPos = SpreadGetDouble(m_stemGrid, col, row);
    ShowPositions();
}

void CDanmenCondDlg::OnChangeToe(int row)
{
    m_Work.m_Tumasaki[row - 1].dPos = SpreadGetDouble(m_toeGrid, kDistanceCol, row);
    ShowPositions();
}

void CDanmenCondDlg::OnClearStem()
{
    if (MayClear("たて壁に対する検討位置をすべてクリアします。\nよろしいですか？")) {
        m_Work.CrearTatekabe();
        ShowPositions();
    }
}

void CDanmenCondDlg::OnClearToe()
{
    if (MayClear("つま先版に対する検討位置をすべてクリアします。\nよろしいですか？")) {
        m_Work.CrearTumasaki();
        ShowPositions();
    }
}

void CDanmenCondDlg::OnRefOuryoku()
{
    CRefOuryokuDlg dialog(this);
    dialog.SetData(m_pProperty, CRefOuryokuDlg::kPick);
    // When the dialog is cancelled, the stresses typed so far stay; when it is accepted, all of
    // them are replaced at once.
    if (dialog.DoModal() == IDOK) {
        m_Work.m_Ouryoku = dialog.GetOuryoku();
        ShowOuryoku(m_stressGrid, kStressRow, m_Work.m_Ouryoku);
    }
}

void CDanmenCondDlg::OnOK()
{
    // Until here the case has not been touched, so leaving by cancel drops the cleared positions
    // and picked stresses too.
    m_pCase->m_DanmenCond = m_Work;
    EndDialog(IDOK);
}
