// The dialogs behind the "説明" buttons. They give the background of an input and change nothing.
#pragma once

#include "platform/widgets/Dialog.h"

struct Explanation;

class CExplanDlg : public CDialog
{
protected:
    CExplanDlg(const Explanation& content, QWidget* parent, std::vector<Item> above = {});
};

// Cohesion (nenchaku) in the trial wedge.
struct CExplanNenchakuDlg : CExplanDlg {
    explicit CExplanNenchakuDlg(QWidget* parent = nullptr);
};

// Groundwater (tikasui) behind the wall.
struct CExplanTikasuiDlg : CExplanDlg {
    explicit CExplanTikasuiDlg(QWidget* parent = nullptr);
};

// The gradient of the deposit (taiseki).
struct CExplanTaisekiDlg : CExplanDlg {
    explicit CExplanTaisekiDlg(QWidget* parent = nullptr);
};

// The friction δ′ on the natural ground (ziyama).
struct CExplanZiyamaDlg : CExplanDlg {
    explicit CExplanZiyamaDlg(QWidget* parent = nullptr);
};

// The constants of the moving debris (doseki).
struct CExplanDosekiDlg : CExplanDlg {
    explicit CExplanDosekiDlg(QWidget* parent = nullptr);
};

// The stress check of the toe slab (tumasaki).
struct CExplanTumasakiDlg : CExplanDlg {
    explicit CExplanTumasakiDlg(QWidget* parent = nullptr);
};

// The re-facing (simodosi) of the excavated face.
struct CExplanSimodosiDlg : CExplanDlg {
    explicit CExplanSimodosiDlg(QWidget* parent = nullptr);
};

// The jump height of falling rocks (rakuseki).
struct CExplanRakusekiDlg : CExplanDlg {
    explicit CExplanRakusekiDlg(QWidget* parent = nullptr);
};

// The volume that the pocket must hold.
struct CExplanPocketDlg : CExplanDlg {
    explicit CExplanPocketDlg(QWidget* parent = nullptr);
};

// Where loads (kaju) act on the wall.
struct CExplanKajuDlg : CExplanDlg {
    explicit CExplanKajuDlg(QWidget* parent = nullptr);
};

class CExplanDeltaPageDlg : public CPage
{
public:
    // 0 or 1, the method of the cut-slope earth pressure. Called once.
    void SetPageNo(int page);
};

// δ′ in each of the two methods of the cut-slope earth pressure.
class CExplanDeltaDlg : public CDialog
{
public:
    explicit CExplanDeltaDlg(QWidget* parent = nullptr);

private:
    CTabCtrl m_tab;
    std::array<CExplanDeltaPageDlg, 2> m_pages;
};

// The "説明" button that opens a Dialog. `onOK` runs when that was closed with "閉じる".
template <typename Dialog>
Item ExplainButton(Handler onOK = {})
{
    return Button("説明", [onOK] {
        if (Dialog().DoModal() == IDOK && onOK)
            onOK();
    });
}
