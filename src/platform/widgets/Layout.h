// Layouts as expressions: Column{Form{{"名称：", m_editName}}, Group{"範囲", Range(m_editFrom, m_editTo, "(m)")}}.
// A text is a label; a widget passed by reference is a member of the dialog; one passed by pointer is taken over.
#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Picture.h"

#include <vector>

class QBoxLayout;

class Item
{
public:
    Item() = default; // an empty cell of a Form
    Item(QWidget& member);
    Item(QWidget* owned) : m_widget(owned) {}
    Item(const QString& caption) : Item(new CQ_Label(caption)) {}
    Item(const char* caption) : Item(QString(caption)) {}

    // In a Form: takes so many columns.
    Item Span(int columns) const;
    // Sits at the top, in the middle and so on of the room it has, in place of filling it.
    Item Align(Qt::Alignment alignment) const;
    // Takes the room that a window gains when it is enlarged.
    Item Grow() const;

    // Becomes the whole content of a widget.
    void FillWidget(QWidget& widget, int margin) const;

protected:
    static QBoxLayout* Fill(QBoxLayout* box, const std::vector<Item>& items);
    friend struct Form;

    QWidget* m_widget = nullptr;
    QLayout* m_layout = nullptr;
    int m_space = 0;
    int m_stretch = 0;
    int m_span = 1;
    Qt::Alignment m_alignment;
};

// Takes up the room that is left over.
struct Stretch : Item {
    Stretch() { m_stretch = 1; }
};

struct Space : Item {
    explicit Space(int pixels) { m_space = pixels; }
};

// Unless something in them grows, a Column keeps its items at the top and a Row at the left.
struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(std::vector(items)) {}
    explicit Column(const std::vector<Item>& items);
    explicit Column(CRadioGroup& radios);
};

struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(std::vector(items)) {}
    explicit Row(const std::vector<Item>& items);
    explicit Row(CRadioGroup& radios);
};

// Rows whose cells line up in columns.
struct Form : Item {
    Form(std::initializer_list<std::initializer_list<Item>> rows);
    explicit Form(const std::vector<std::vector<Item>>& rows);
};

struct Group : Item {
    Group(const QString& title, const Item& content);
    Group(CGroupBox& member, const Item& content);
};

// No frame: the member only serves to enable or hide the content as one.
struct Panel : Item {
    Panel(CPanel& member, const Item& content);
};

// from ～ to unit
Item Range(const Item& from, const Item& to, const QString& unit);
Item Button(const QString& caption, Handler onClick);
// A caption in red.
Item Warning(const QString& caption);
// Prose, wrapped to a width in pixels.
Item Paragraph(const QString& text, int width);
Item Picture(const QString& name, QSize size = {});
// A picture over one radio button of a group. It shows whether that is the choice, and a click on it chooses it.
Item PictureChoice(CRadioGroup& radios, int value, const QString& name, QSize size = {});
// The same for a picture that is a member.
Item PictureChoice(CRadioGroup& radios, int value, CPicture& picture);
