// The unit-price table and its file. Edits are made in a copy, and reach the host's table only when they are saved.
#pragma once

#include "core/cost/Price.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CPriceDlg : public CDialog
{
public:
    explicit CPriceDlg(QWidget* parent = nullptr);
    void SetData(CPrice* pPrice) { m_pPrice = pPrice; }

private:
    void OnInitDialog() override { StartWith(*m_pPrice); }
    void OnOK() override;
    void OnFileOpen();
    void OnDefault();
    void OnSave();
    void OnSelChangeKousyu();
    void OnChangeSpread(int col, int row);

    // Makes a table the working copy, as yet unmodified, and shows its beginning.
    void StartWith(const CPrice& table);
    // Shows the standards of the chosen kind.
    void DispData();

    // Each is false when the user has cancelled or has been told of a failure.
    bool AskToSave();
    bool SaveUnderName(const QString& name);
    bool SaveAs(const QString& proposal);
    bool Save(const QString& path);
    // Where a table without a file of its own is proposed: the default folder, else the design's, else the user's
    // documents or home folder.
    QString ProposedFolder() const;
    QString ProposedPath() const;

    CPrice* m_pPrice = nullptr;
    CPrice m_Work;
    std::vector<CStandard>* m_pShown = nullptr; // in m_Work; none when it has no kind to show
    bool m_bModified = false;

    CQ_Edit m_editFileName{TextField(32767)};
    CQ_Edit m_editDescription{TextField(32767)};
    CComboBox m_comboKousyu;
    CComboBox m_comboSyubetu;
    CSpreadSheet m_grid;
};
