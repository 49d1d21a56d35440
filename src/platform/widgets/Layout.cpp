/*
 * Turns nested Item expressions into Qt layouts. An Item carries a widget, a layout, a stretch or
 * a space, plus hints on span, alignment and growth; Column and Row hand their items to Fill,
 * while Form places them in a grid. Building goes from the inside out, and FillWidget finally
 * installs the result in a widget. Copies of an Item share its pointers, so a widget or layout
 * belongs in one place only.
 */
#include "platform/widgets/Layout.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

constexpr int kSpacing = 6;

std::vector<Item> Buttons(CRadioGroup& radios)
{
    std::vector<Item> items;
    for (int i = 0; i < radios.GetCount(); ++i)
        items.push_back(radios[i]);
    return items;
}

// The radio button holds the choice and the picture follows it. The click handler keeps a
// reference to the button, which must therefore outlive any click on the picture.
Item TieToChoice(CPicture& picture, const Item& item, QRadioButton& radio)
{
    // toggled reports changes only, so the present state is copied first.
    picture.SetChosen(radio.isChecked());
    picture.onClick = [&radio] {
        if (radio.isEnabled()) {
            radio.setFocus();
            // Acts like a click by the user and so emits clicked too, which setChecked would not.
            radio.click();
        }
    };
    QObject::connect(&radio, &QRadioButton::toggled, &picture, [&picture](bool on) { picture.SetChosen(on); });
    return Column{item, radio};
}

} // namespace

Item::Item(QWidget& member) : m_widget(&member)
{
    MarkAsMember(member);
}

Item Item::Span(int columns) const
{
    // Works on a copy, so the hint applies just where the returned Item is used.
    Item item = *this;
    item.m_span = columns;
    return item;
}

Item Item::Align(Qt::Alignment alignment) const
{
    Item item = *this;
    item.m_alignment = alignment;
    return item;
}

Item Item::Grow() const
{
    Item item = *this;
    item.m_stretch = 1;
    return item;
}

QBoxLayout* Item::Fill(QBoxLayout* box, const std::vector<Item>& items)
{
    box->setSpacing(kSpacing);
    for (const Item& item : items) {
        if (item.m_widget) {
            box->addWidget(item.m_widget, item.m_stretch, item.m_alignment);
        } else if (item.m_layout) {
            box->addLayout(item.m_layout, item.m_stretch);
            box->setAlignment(item.m_layout, item.m_alignment);
        } else if (item.m_stretch) {
            box->addStretch(item.m_stretch);
        } else {
            // An Item() without content ends up here too and adds a space of 0.
            box->addSpacing(item.m_space);
        }
    }
    // Only a Row looks at size policies: a widget that expands sideways already takes the spare
    // width, so no spacer is needed.
    const bool across = box->direction() == QBoxLayout::LeftToRight;
    const bool grows = std::ranges::any_of(items, [across](const Item& item) {
        return item.m_stretch ||
               (across && item.m_widget && (item.m_widget->sizePolicy().expandingDirections() & Qt::Horizontal));
    });
    // A spacer that takes what is left here, but does not make the layout ask its parent for more.
    if (!grows) {
        box->addSpacerItem(new QSpacerItem(0, 0));
        box->setStretch(box->count() - 1, 1);
    }
    return box;
}

void Item::FillWidget(QWidget& widget, int margin) const
{
    // A lone widget gets a box of its own. The target must not have a layout yet, as Qt does not
    // replace one.
    QLayout* layout = m_layout ? m_layout : Fill(new QVBoxLayout, {*this});
    layout->setContentsMargins(margin, margin, margin, margin);
    widget.setLayout(layout);
}

Column::Column(const std::vector<Item>& items)
{
    m_layout = Fill(new QVBoxLayout, items);
}

Column::Column(CRadioGroup& radios) : Column(Buttons(radios)) {}

Row::Row(const std::vector<Item>& items)
{
    m_layout = Fill(new QHBoxLayout, items);
}

Row::Row(CRadioGroup& radios) : Row(Buttons(radios)) {}

Form::Form(std::initializer_list<std::initializer_list<Item>> rows)
    : Form(std::vector<std::vector<Item>>(rows.begin(), rows.end()))
{
}

// A cell's column is the sum of the spans before it: a label, a field with Span(2) and a unit land
// in columns 0, 1 and 3. A Space sets the least width of its column, and an empty Item just skips
// one.
Form::Form(const std::vector<std::vector<Item>>& rows)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    bool grows = false;
    int row = 0;
    for (const std::vector<Item>& cells : rows) {
        int column = 0;
        for (const Item& cell : cells) {
            if (cell.m_widget)
                grid->addWidget(cell.m_widget, row, column, 1, cell.m_span, cell.m_alignment);
            else if (cell.m_layout)
                grid->addLayout(cell.m_layout, row, column, 1, cell.m_span, cell.m_alignment);
            else if (cell.m_space)
                grid->setColumnMinimumWidth(column, cell.m_space);
            if (cell.m_stretch) {
                grid->setColumnStretch(column, 1);
                grows = true;
            }
            column += cell.m_span;
        }
        ++row;
    }
    // Gives the spare width to a column past the last: with columns 0 to 2 in use, column 3
    // stretches. The row stretch below likewise keeps the rows at the top.
    if (!grows)
        grid->setColumnStretch(grid->columnCount(), 1);
    grid->setRowStretch(row, 1);
    m_layout = grid;
}

// The box is passed by pointer, so it is not marked as a member; the layout that receives it
// becomes responsible for its parent.
Group::Group(const QString& title, const Item& content) : Item(new QGroupBox(title))
{
    content.FillWidget(*m_widget, 8);
}

Group::Group(CGroupBox& member, const Item& content) : Item(member)
{
    content.FillWidget(member, 8);
}

Panel::Panel(CPanel& member, const Item& content) : Item(member)
{
    content.FillWidget(member, 0);
}

Item Range(const Item& from, const Item& to, const QString& unit)
{
    return Row{from, "～", to, unit};
}

Item Button(const QString& caption, Handler onClick)
{
    return new CButton(caption, std::move(onClick));
}

Item Warning(const QString& caption)
{
    return new CQ_Label(caption, RGB(200, 0, 0));
}

Item Paragraph(const QString& text, int width)
{
    auto* label = new CQ_Label(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Word wrap has to be on before this, or the height would be measured for unwrapped text.
    label->setFixedSize(width, label->heightForWidth(width));
    return label;
}

Item Picture(const QString& name, QSize size)
{
    return new CPicture(name, size);
}

Item PictureChoice(CRadioGroup& radios, int value, const QString& name, QSize size)
{
    auto* picture = new CPicture(name, size);
    // The pointer makes an owned Item; the overload below passes a reference, which marks the
    // picture as a member.
    return TieToChoice(*picture, picture, radios[value]);
}

Item PictureChoice(CRadioGroup& radios, int value, CPicture& picture)
{
    return TieToChoice(picture, picture, radios[value]);
}
