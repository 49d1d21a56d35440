// Whether the results in a design file are the ones this program calculated from its inputs. Opening a long trial
// would otherwise calculate every candidate again: a file that this very program wrote and nobody changed since lets
// its candidates be made again from the figures it keeps. Any other file is calculated again, as an edited or older
// one must be. It guards against a file changed by hand or by another program, not against one made to deceive.
#pragma once

#include <QByteArray>

// The text of a design that ends in "\n}\n", with the check of its results as its last key.
QByteArray WithResultsCheck(QByteArray text);

struct CheckedText {
    QByteArrayView body;  // up to the check, when it stood where it is written, which then must be closed by "\n}\n"
    bool checked = false; // it stood there
    bool trusted = false; // and fits the text and this program
};
CheckedText TakeResultsCheck(const QByteArray& text);
