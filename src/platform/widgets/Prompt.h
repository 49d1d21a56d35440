// The standard questions to the user: a message, a file, a colour.
#pragma once

#include "platform/graphics/Color.h"

#include <QString>
#include <optional>

enum DialogResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

enum MessageBoxStyle {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};

// The text is always plain text. Without a caption the box has the program's name.
int AfxMessageBox(const QString& text, int style = MB_OK, const QString& caption = {});

// `filter` reads like "単価ファイル (*.tnk)". An empty answer means cancelled. A name typed without an extension gets
// that of `proposal`.
QString AskOpenFile(const QString& caption, const QString& proposal, const QString& filter);
QString AskSaveFile(const QString& caption, const QString& proposal, const QString& filter);

std::optional<COLORREF> AskColour(COLORREF initial);

// While one lives, it answers in place of the user.
class Respondent
{
public:
    Respondent();
    virtual ~Respondent();
    Respondent(const Respondent&) = delete;
    Respondent& operator=(const Respondent&) = delete;

    virtual int Message(const QString& text, int style) = 0;
    virtual QString File(const QString& /*proposal*/) { return {}; }
    virtual std::optional<COLORREF> Colour() { return {}; }

private:
    Respondent* m_previous;
};
