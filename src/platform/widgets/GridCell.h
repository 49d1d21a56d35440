// What a grid shows in a cell, and what its columns are.
#pragma once

#include "platform/base/FieldSpec.h"
#include "platform/graphics/Color.h"

#include <QStringList>
#include <optional>

struct GridCell {
    enum Style : char {
        kPlain,   // the text exactly as it is
        kCaption, // a text of the program's, with {^3} and {_B}
        kTitle,   // a caption that looks like a header
        kPicture, // the text names one of res/pictures; it is faint unless `fore` is black
    };
    enum Align : char { kAsColumn, kLeft, kRight, kCentre };

    QString text; // may hold line breaks
    // A number put in with SetNumber keeps all its digits, which `text` may show rounded, for as long as the text is
    // the one it was shown as: a cell that is not edited keeps its value exactly.
    double number = NO_VALUE;
    QString numberText;
    COLORREF fore = kBlack;
    std::optional<COLORREF> back;
    Align align = kAsColumn;
    Style style = kPlain;
    bool locked = false;

    void SetNumber(double value, const QString& shown)
    {
        number = value;
        text = numberText = shown;
    }
    // `empty` for an empty cell; a text that is no number gives 0.
    double Number(double empty = NO_VALUE) const
    {
        if (text.isEmpty())
            return empty;
        return HasValue(number) && text == numberText ? number : text.toDouble();
    }
};

struct GridColumn {
    enum Kind {
        kShow,  // never edited
        kEdit,  // typed into, within `spec`
        kCheck, // a check box, "1" or "0"; a click toggles it unless the cell is locked
        kList,  // one of `items`
    };

    QString title; // a caption; may hold line breaks
    Kind kind = kShow;
    GridCell::Align align = GridCell::kCentre;
    int width = 0; // the least, in pixels; a column grows with its content
    FieldSpec spec = TextField();
    QStringList items;
};

inline GridColumn TextColumn(const QString& title, int width = 0, GridCell::Align align = GridCell::kCentre)
{
    return {title, GridColumn::kShow, align, width};
}

inline GridColumn NumberColumn(const QString& title, int width = 0)
{
    return {title, GridColumn::kShow, GridCell::kRight, width};
}

inline GridColumn EditColumn(const QString& title, const FieldSpec& spec, int width = 80)
{
    return {title, GridColumn::kEdit, spec.type == FieldSpec::kText ? GridCell::kLeft : GridCell::kRight, width, spec};
}

inline GridColumn CheckColumn(const QString& title)
{
    return {title, GridColumn::kCheck};
}

inline GridColumn ListColumn(const QString& title, const QStringList& items, int width = 120)
{
    return {title, GridColumn::kList, GridCell::kLeft, width, TextField(), items};
}
