// For dialogs whose pictures change with a choice, and the check of the field that has the focus.
#pragma once

#include "platform/widgets/Edit.h"
#include "platform/widgets/Picture.h"

#include <QApplication>

inline void DrawDlgBitmap(CPicture& item, const QString& picture)
{
    item.SetPicture(picture);
}

// Framed when `value` is the choice, darkened when it is not.
inline void DrawDlgBitmapSel(CPicture& item, const QString& picture, int choice, int value)
{
    DrawDlgBitmap(item, picture);
    item.SetChosen(choice == value);
}

// Buttons, choices and pictures make this check by themselves before they act.
inline bool IsFocusEditValid()
{
    const auto* edit = dynamic_cast<CQ_Edit*>(QApplication::focusWidget());
    return !edit || edit->CheckValue();
}
