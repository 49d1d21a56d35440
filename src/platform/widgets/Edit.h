// A field for one number or one text, which refuses what lies outside its limits.
#pragma once

#include "platform/base/FieldSpec.h"

#include <QLineEdit>
#include <functional>

// Something in which the user can be in the middle of typing.
class Editable
{
public:
    // Takes over what has been typed. False when it is refused; it then keeps the focus.
    virtual bool Commit() = 0;

protected:
    ~Editable() = default;
};

// Commits whatever is being typed in the window of `widget`. False at the first entry that is refused.
bool CommitEdits(QWidget* widget);
// The same, but past a refused entry: every acceptable one is taken.
void CommitEveryEdit(QWidget* widget);

// Full-width digits, signs and points from a Japanese input method, as their plain forms.
QString ToHalfWidth(const QString& text);

class CQ_Edit : public QLineEdit, public Editable
{
public:
    explicit CQ_Edit(const FieldSpec& spec = TextField(), QWidget* parent = nullptr);

    // The user has left the field with a new, acceptable entry.
    std::function<void()> onKillFocus;

    // NO_VALUE when empty. A value that the user has not retyped keeps all its digits, so that looking at a dialog
    // changes nothing; while the entry is unacceptable, this is the last acceptable one.
    double GetValue() const;
    void SetValue(double value);
    QString GetText() const { return text(); }
    void SetText(const QString& text);

    // The value that stands for an empty field, where it is not NO_VALUE.
    void SetBlankValue(double blank) { m_blank = blank; }
    void SetDecimals(int decimals);
    const FieldSpec& GetSpec() const { return m_spec; }
    void SetEnable(bool enable) { setEnabled(enable); }

    // Whether the entry is empty or within the limits.
    bool CheckValue() const;
    // Why it is not, for the user; empty when it is.
    QString Problem() const;
    bool Commit() override;
    // For a handler that turns the entry down: the field keeps its text and the focus, and no button acts.
    void Refuse();

    QSize sizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool IsNumber() const { return m_spec.type != FieldSpec::kText; }
    QString Format(double value) const;
    void KeepFocus();
    void MarkInvalid(bool invalid);

    FieldSpec m_spec;
    double m_blank = NO_VALUE;
    double m_value = NO_VALUE;
    QString m_committed; // the text that belongs to m_value
    bool m_refused = false;
    bool m_committing = false;
};
