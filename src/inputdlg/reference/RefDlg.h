// A reference dialog shows a table of a design guideline, from which a click takes a value. The "参考" button beside a
// field opens one and puts that value into the field.
#pragma once

#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

struct RefTable {
    QString heading;
    int titleRows;
    int firstValueCol;
    int lastValueCol;
    // A cell "^" is joined to the one above it and "<" to the one at its left. A value cell gives the number that it
    // shows: of a range of gradients the first, and 0 when it shows none.
    std::vector<QStringList> rows;
    bool pair = false; // a click takes the first and the last value of its row
};

class CRefDlg : public CDialog
{
public:
    // NO_VALUE unless a value was taken and accepted.
    double m_dValue = NO_VALUE;
    double m_dValue2 = NO_VALUE;

protected:
    CRefDlg(const QString& caption, QWidget* parent);

    // The grid of one more table.
    Item Table(const RefTable& table);
    // The content between the publisher and the source that it is quoted from.
    void SetContent(const Item& content, const QString& source);

    void OnInitDialog() override;
    void OnCancel() override;

    CComboBox m_comboSource{{"(社)日本道路協会　指針"}};
    CQ_Label m_hint{"値をクリックして選択してください。"};
    std::vector<std::unique_ptr<CSpreadSheet>> m_grids;

private:
    void Take(CSpreadSheet& grid, const RefTable& table, int col, int row);
    void Forget();
};

enum RefOption {
    kRefQuiet = 1, // the host is not told of the change
};

// Runs the dialog and enters its results as if they had been typed; a result without a field is not used.
void FillFromReference(CRefDlg& dialog, CQ_Edit& first, CQ_Edit* second, int options);

template <typename Reference>
Item RefButton(CQ_Edit& first, CQ_Edit* second = nullptr, int options = 0)
{
    return Button("参考", [&first, second, options] {
        Reference dialog(first.window());
        FillFromReference(dialog, first, second, options);
    });
}
