// The reference tables. Open one with RefButton<CRefSupportDlg>(m_editQa).
#pragma once

#include "inputdlg/reference/RefDlg.h"

// The gradient (koubai) n of a cut slope 1:n.
struct CRefCutKoubaiDlg : CRefDlg {
    explicit CRefCutKoubaiDlg(QWidget* parent = nullptr);
};

// The unit weight of concrete.
struct CRefConcreteDlg : CRefDlg {
    explicit CRefConcreteDlg(QWidget* parent = nullptr);
};

// A distributed load.
struct CRefKajuDlg : CRefDlg {
    explicit CRefKajuDlg(QWidget* parent = nullptr);
};

// The friction coefficient (keisu) μ and the adhesion CB under a wall.
struct CRefKeisuDlg : CRefDlg {
    explicit CRefKeisuDlg(QWidget* parent = nullptr);
};

// The unit weight of soil.
struct CRefPerWeightDlg : CRefDlg {
    explicit CRefPerWeightDlg(QWidget* parent = nullptr);
};

// φ and C of backfill.
struct CRefResistDlg : CRefDlg {
    explicit CRefResistDlg(QWidget* parent = nullptr);
};

// The allowable bearing capacity.
struct CRefSupportDlg : CRefDlg {
    explicit CRefSupportDlg(QWidget* parent = nullptr);
};

// The volume V and the width W of a collapse (houkai), of the row that holds the cursor.
class CRefHoukaiDlg : public CRefDlg
{
public:
    explicit CRefHoukaiDlg(QWidget* parent = nullptr);
    // Without a target the table can only be viewed.
    void SetTarget(bool hasTarget) { m_bTarget = hasTarget; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    bool m_bTarget = false;
};
