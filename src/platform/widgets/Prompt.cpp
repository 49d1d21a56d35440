/*
 * Asks the user for a message's answer, a file or a colour through Qt's dialogs and turns the
 * results into the program's own types. Each question first looks at the file's one shared
 * pointer, and a registered respondent answers without a dialog being opened. Respondents nest by
 * remembering the one before them.
 */
#include "platform/widgets/Prompt.h"

#include "platform/widgets/App.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <utility>

namespace {

Respondent* respondent = nullptr;

QString AskFile(QFileDialog::AcceptMode mode, const QString& caption, const QString& proposal, const QString& filter)
{
    // The respondent gets the proposal alone: not the caption, the filter or whether the file is
    // to be opened or saved.
    if (respondent)
        return respondent->File(proposal);
    QFileDialog dialog(TopWindow(), caption, proposal, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // With the proposal "a.tnk", a typed "b" becomes "b.tnk".
    dialog.setDefaultSuffix(QFileInfo(proposal).suffix());
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

// The newest one answers. Since each puts back the one it found, they must be destroyed in the
// reverse order of their construction, or the pointer would lead to a dead object.
Respondent::Respondent() : m_previous(std::exchange(respondent, this)) {}

Respondent::~Respondent()
{
    respondent = m_previous;
}

int AfxMessageBox(const QString& text, int style, const QString& caption)
{
    if (respondent)
        return respondent->Message(text, style);

    using Box = QMessageBox;
    // The low four bits choose the buttons, the next four the icon: MB_YESNO | MB_ICONQUESTION is
    // 0x24, which gives 4 and 0x20. An unlisted kind gets a lone OK button, an unlisted icon the
    // warning sign.
    const int kind = style & 0xF;
    const int icon = style & 0xF0;
    const Box::StandardButtons buttons = kind == MB_OKCANCEL      ? Box::Ok | Box::Cancel
                                         : kind == MB_YESNOCANCEL ? Box::Yes | Box::No | Box::Cancel
                                         : kind == MB_YESNO       ? Box::Yes | Box::No
                                                                  : Box::StandardButtons(Box::Ok);
    Box box(icon == MB_ICONQUESTION      ? Box::Question
            : icon == MB_ICONINFORMATION ? Box::Information
                                         : Box::Warning,
            caption.isEmpty() ? QApplication::applicationName() : caption, text, buttons, TopWindow());
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case Box::Ok:
        return IDOK;
    case Box::Yes:
        return IDYES;
    case Box::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

QString AskOpenFile(const QString& caption, const QString& proposal, const QString& filter)
{
    return AskFile(QFileDialog::AcceptOpen, caption, proposal, filter);
}

QString AskSaveFile(const QString& caption, const QString& proposal, const QString& filter)
{
    return AskFile(QFileDialog::AcceptSave, caption, proposal, filter);
}

std::optional<COLORREF> AskColour(COLORREF initial)
{
    if (respondent)
        return respondent->Colour();
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), TopWindow(), "色の設定");
    // A cancelled colour dialog returns an invalid colour, which becomes an empty answer.
    return chosen.isValid() ? std::optional(ToColorRef(chosen)) : std::nullopt;
}
