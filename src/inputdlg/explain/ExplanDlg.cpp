/*
 * Builds the explanation dialogs from the constant texts in Explanations. Illustrated turns one
 * Explanation into a picture with its sections beside it, and the constructor of CExplanDlg sets
 * that above a close button. Most dialogs here merely pass their text to that constructor.
 * CExplanDeltaDlg instead has a tab for each of two methods, whose pages use Illustrated directly.
 */
#include "inputdlg/explain/ExplanDlg.h"

#include "inputdlg/explain/Explanations.h"

using namespace Explanations;

namespace {

constexpr int kTextWidth = 470;

// The picture, and beside it the sections one below the other.
Item Illustrated(const Explanation& content)
{
    std::vector<Item> sections;
    for (const Explanation::Section& section : content.sections)
        sections.push_back(Group{section.heading, Paragraph(section.text, kTextWidth)});
    // The source is optional: a null pointer adds no paragraph.
    if (content.source)
        sections.push_back(Paragraph(content.source, kTextWidth));
    return Row{Column{Picture(content.picture)}, Space(4), Column(sections)};
}

} // namespace

CExplanDlg::CExplanDlg(const Explanation& content, QWidget* parent, std::vector<Item> above)
    : CDialog(content.caption, parent)
{
    KeepStandardEnter();
    // The caller's rows stay on top, since the explanation and the button are added at the end.
    above.insert(above.end(), {Illustrated(content), CloseButton()});
    SetBody(Column(above));
}

CExplanNenchakuDlg::CExplanNenchakuDlg(QWidget* parent) : CExplanDlg(kCohesion, parent) {}

CExplanTikasuiDlg::CExplanTikasuiDlg(QWidget* parent) : CExplanDlg(kGroundwater, parent) {}

CExplanTaisekiDlg::CExplanTaisekiDlg(QWidget* parent) : CExplanDlg(kDepositSlope, parent) {}

CExplanZiyamaDlg::CExplanZiyamaDlg(QWidget* parent) : CExplanDlg(kGroundFriction, parent) {}

CExplanDosekiDlg::CExplanDosekiDlg(QWidget* parent) : CExplanDlg(kDebris, parent) {}

CExplanTumasakiDlg::CExplanTumasakiDlg(QWidget* parent)
    : CExplanDlg(kToeSlab, parent, {Row{"出典：", new CComboBox({"(社)日本道路協会　指針"})}})
{
}

CExplanSimodosiDlg::CExplanSimodosiDlg(QWidget* parent) : CExplanDlg(kRework, parent) {}

CExplanRakusekiDlg::CExplanRakusekiDlg(QWidget* parent) : CExplanDlg(kRockfall, parent) {}

CExplanPocketDlg::CExplanPocketDlg(QWidget* parent) : CExplanDlg(kPocket, parent) {}

CExplanKajuDlg::CExplanKajuDlg(QWidget* parent) : CExplanDlg(kWallLoads, parent) {}

void CExplanDeltaPageDlg::SetPageNo(int page)
{
    // at() throws for a page other than 0 or 1.
    SetBody(Illustrated(kCutMethods.at(page)));
}

CExplanDeltaDlg::CExplanDeltaDlg(QWidget* parent) : CDialog("地山との境界における壁面摩擦角δ'の説明", parent)
{
    KeepStandardEnter();
    for (int i = 0; i < int(m_pages.size()); ++i) {
        // The pages are created empty by the array, so each gets its content here. m_pages and
        // kCutMethods share the index and must stay equally long.
        m_pages[i].SetPageNo(i);
        m_tab.AddTab(m_pages[i], kCutMethods[i].caption);
    }
    SetBody(Column{m_tab, CloseButton()});
}
