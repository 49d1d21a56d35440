#include "platform/widgets/Edit.h"

#include "platform/base/Decimals.h"

#include "platform/widgets/Dialog.h"

#include <QFocusEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

namespace {

// Keeps a plain number within the characters and decimals of the field. Anything else that is typed stays in sight,
// to be refused with its reason when the field is left, as the design file refuses it: a key dropped without a word
// would turn 1e3 into 13 and -5 into 5.
class NumberValidator : public QValidator
{
public:
    NumberValidator(const FieldSpec& spec, QObject* parent) : QValidator(parent), m_spec(spec) {}

    State validate(QString& input, int& position) const override
    {
        static const QRegularExpression number(R"(^([+-]?)\d*(\.\d*)?$)");
        input = ToHalfWidth(input).trimmed();
        position = std::min(position, int(input.size()));
        const auto match = number.match(input);
        if (!match.hasMatch()) {
            m_previousSize = input.size();
            return Intermediate;
        }
        // A stored value may be shown longer than could be typed; it must stay possible to shorten it.
        const bool shortened = input.size() < m_previousSize || !static_cast<QLineEdit*>(parent())->isModified();
        const int decimals = match.capturedLength(2) - 1;
        const bool fits = input.size() <= m_spec.length && decimals <= (m_spec.decimals > 0 ? m_spec.decimals : -1);
        if (!fits && !shortened)
            return Invalid;
        m_previousSize = input.size();
        return Acceptable;
    }

private:
    const FieldSpec& m_spec;
    mutable qsizetype m_previousSize = 0;
};

} // namespace

namespace {

bool Commit(QWidget* widget, bool all)
{
    QWidget* window = widget->window();
    const auto children = window->findChildren<QWidget*>();
    bool taken = true;
    // A handler may delete widgets, as a grid does its editor.
    for (const QPointer<QWidget>& child : QList<QPointer<QWidget>>(children.begin(), children.end())) {
        auto* editable = dynamic_cast<Editable*>(child.data());
        if (editable && child && child->window() == window && child->isEnabled() && !editable->Commit()) {
            taken = false;
            if (!all)
                break;
        }
    }
    return taken;
}

} // namespace

bool CommitEdits(QWidget* widget)
{
    return Commit(widget, false);
}

void CommitEveryEdit(QWidget* widget)
{
    Commit(widget, true);
}

QString ToHalfWidth(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        if (c >= u'！' && c <= u'～')
            c = QChar(c.unicode() - u'！' + u'!');
        else if (c == u'−' || c == u'ー' || c == u'ｰ' || c == u'‐')
            c = '-';
        else if (c == u'。')
            c = '.';
        else if (c == u'　')
            c = ' ';
    }
    return plain;
}

CQ_Edit::CQ_Edit(const FieldSpec& spec, QWidget* parent) : QLineEdit(parent), m_spec(spec)
{
    if (IsNumber()) {
        setValidator(new NumberValidator(m_spec, this));
        setAlignment(Qt::AlignRight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        setMaxLength(spec.length);
    }
    connect(this, &QLineEdit::textChanged, this, [this] { MarkInvalid(false); });
}

QSize CQ_Edit::sizeHint() const
{
    const int characters = IsNumber()
                               ? std::max<int>({8, int(Format(m_spec.min).size()), int(Format(m_spec.max).size())})
                               : std::min(m_spec.length * 3 / 2, 30);
    return {fontMetrics().horizontalAdvance('0') * std::min(characters, IsNumber() ? 11 : 30) + 12,
            QLineEdit::sizeHint().height()};
}

QString CQ_Edit::Format(double value) const
{
    if (!HasValue(value) || value == m_blank)
        return "";
    // A value that holds more decimals than the field takes, as a design file may give, shows them all: it is the
    // value that is used. A calculated one, of more than a few, shows the field's.
    const int decimals = m_spec.type == FieldSpec::kDouble ? ShownDecimals(value, m_spec.decimals) : m_spec.decimals;
    // The nudge rounds a decimal half upward, as the reports do; the second step drops the sign of a zero.
    const QString text = QString::number(value * (1 + 1.0e-14), 'f', decimals);
    return text.toDouble() == 0 ? QString(text).remove('-') : text;
}

double CQ_Edit::GetValue() const
{
    if (text() == m_committed || !CheckValue())
        return HasValue(m_value) ? m_value : m_blank;
    return text().isEmpty() ? m_blank : text().toDouble();
}

void CQ_Edit::SetValue(double value)
{
    m_value = value;
    SetText(Format(value));
}

void CQ_Edit::SetText(const QString& shown)
{
    if (IsNumber() && shown != Format(m_value))
        m_value = shown.isEmpty() ? m_blank : shown.toDouble();
    if (shown != text()) {
        setModified(false);
        setText(shown);
        setCursorPosition(0);
    }
    m_committed = text();
    m_refused = false;
}

void CQ_Edit::SetDecimals(int decimals)
{
    const double value = GetValue();
    m_spec.decimals = decimals;
    SetValue(value);
}

bool CQ_Edit::CheckValue() const
{
    return Problem().isEmpty();
}

QString CQ_Edit::Problem() const
{
    if (!IsNumber() || text().isEmpty() || text() == m_committed)
        return {};
    static const QRegularExpression plain(R"(^[+-]?(\d+\.?\d*|\.\d+)$)");
    bool isNumber = false;
    const double value = text().toDouble(&isNumber);
    if (isNumber && text().contains(QRegularExpression("[eE]")))
        return "指数表記は使えません。数字と小数点で入力してください。";
    if (!isNumber || !plain.match(text()).hasMatch())
        return m_spec.type == FieldSpec::kInt ? "整数を入力してください。" : "数値を入力してください。";
    if (!m_spec.Admits(value))
        return QString("%1 ～ %2 の値を入力してください。").arg(m_spec.min, 0, 'g', 10).arg(m_spec.max, 0, 'g', 10);
    return {};
}

bool CQ_Edit::Commit()
{
    // A message box of the handler takes the focus, which must not run the handler again.
    if (m_committing || (text() == m_committed && !m_refused))
        return true;
    if (!CheckValue()) {
        MarkInvalid(true);
        KeepFocus();
        return false;
    }
    const QScopedValueRollback committing(m_committing, true);
    IsNumber() ? SetValue(GetValue()) : SetText(text());
    CDialog::NotifyEdited(this, onKillFocus);
    return !m_refused;
}

void CQ_Edit::Refuse()
{
    m_refused = true;
    KeepFocus();
}

void CQ_Edit::KeepFocus()
{
    // The focus may be on its way to another control, which would take it again.
    setFocus();
    QTimer::singleShot(0, this, [this] {
        if (m_refused || !CheckValue()) {
            setFocus();
            selectAll();
        }
    });
}

void CQ_Edit::MarkInvalid(bool invalid)
{
    QPalette colours;
    if (invalid) {
        colours.setColor(QPalette::Base, QColor(255, 220, 220));
        QToolTip::showText(mapToGlobal(rect().bottomLeft()), Problem(), this);
    }
    setPalette(colours);
}

void CQ_Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const bool windowLeft = event->reason() == Qt::ActiveWindowFocusReason;
    if (event->reason() == Qt::PopupFocusReason || !window()->isVisible() ||
        (windowLeft && (m_refused || !CheckValue())))
        return;
    Commit();
}

void CQ_Edit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled() && !CheckValue())
        SetValue(m_value);
}
