/*
 * Shows all pages in one column on a tall canvas inside a scroll area. ApplyZoom turns the zoom
 * choice into m_scale and gives each page a rectangle in m_sheets; painting, scrolling and jumping
 * to a page all work from these. PaintSheets renders a page when it is first exposed and keeps its
 * picture in m_shown while the page is in sight. The page box and the scroll bar follow each
 * other, with the box's signals blocked so that they do not go round in a circle.
 */
#include "print/PreviewDlg.h"

#include "print/InsAll3.h"
#include "print/PagePainter.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

namespace print {
namespace {

constexpr int kMargin = 14;
constexpr double kScreenDpi = 96;
// Must stay in ascending order: StepZoom searches it by halves.
constexpr int kPercents[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
// Indexes in the zoom box: the two fitted sizes, then kPercents. Index 5 is thus kPercents[3],
// 100%.
enum ZoomChoice { kWholePage, kPageWidth, kFirstPercent };

} // namespace

PreviewDlg::PreviewDlg(CInsAll3& writer, const OutputHooks& hooks, QWidget* parent)
    : QDialog(parent), m_writer(writer), m_hooks(hooks), m_scroll(new QScrollArea), m_canvas(new QWidget),
      m_zoom(new QComboBox), m_page(new QSpinBox)
{
    setWindowTitle("印刷プレビュー");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    const int count = writer.PageCount();
    m_page->setRange(1, count);
    // Without this, typing 12 would jump to page 1 on the way.
    m_page->setKeyboardTracking(false);
    m_zoom->addItems({"ページ全体", "ページ幅"});
    for (const int percent : kPercents)
        m_zoom->addItem(QString("%1%").arg(percent));

    auto* bar = new QHBoxLayout;
    const auto addButton = [&](const QString& text, std::function<void()> action) {
        auto* button = new QPushButton(text);
        // Push buttons in a dialog are auto-default, so Enter in the page box would otherwise
        // press one of them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, std::move(action));
        bar->addWidget(button);
    };
    addButton("印刷...", [this] { OnPrint(); });
    bar->addStretch();
    addButton("前ページ", [this] { m_page->stepDown(); });
    bar->addWidget(m_page);
    bar->addWidget(new QLabel(QString("/ %1").arg(count)));
    addButton("次ページ", [this] { m_page->stepUp(); });
    bar->addStretch();
    addButton("縮小", [this] { StepZoom(-1); });
    bar->addWidget(m_zoom);
    addButton("拡大", [this] { StepZoom(1); });
    bar->addStretch();
    addButton("閉じる", [this] { accept(); });

    m_canvas->installEventFilter(this);
    m_scroll->setWidget(m_canvas);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // A bar that came and went would change the width that ApplyZoom fits the pages to.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);
    m_scroll->setFocus();

    // Connected after the boxes are filled, because adding the first item already changes the
    // index and would run ApplyZoom too early. The first call comes from resizeEvent.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this] { ApplyZoom(); });
    connect(m_page, &QSpinBox::valueChanged, this, [this](int number) { ShowPage(number); });
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnScroll(); });
    resize(QSize(1000, 1100).boundedTo(screen()->availableSize() * 0.9));
}

void PreviewDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Gives m_scroll its new size now, since ApplyZoom reads it.
    layout()->activate();
    ApplyZoom();
}

// Watches the canvas, a plain QWidget that cannot paint itself. Returning true for Ctrl and the
// wheel keeps the scroll area from scrolling as well.
bool PreviewDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        PaintSheets(static_cast<QPaintEvent*>(event)->rect());
        return true;
    }
    if (auto* wheel = dynamic_cast<QWheelEvent*>(event); wheel && wheel->modifiers() & Qt::ControlModifier) {
        StepZoom(wheel->angleDelta().y() > 0 ? 1 : -1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PreviewDlg::ApplyZoom()
{
    // Read first: resizing the canvas can move the scroll bar, and OnScroll would then change the
    // number. ShowPage brings this page back at the end.
    const int number = m_page->value();
    const QSizeF paper = m_writer.PageSize(number - 1) * kScreenDpi / kTwipsPerInch;
    const QSizeF room =
        m_scroll->size() - QSize(m_scroll->verticalScrollBar()->sizeHint().width() + 3 * kMargin, 3 * kMargin);
    const int choice = m_zoom->currentIndex();
    // The fitted sizes follow the current page's paper; all other pages get the same scale.
    m_scale = choice >= kFirstPercent ? kPercents[choice - kFirstPercent] / 100.0 : room.width() / paper.width();
    if (choice == kWholePage)
        m_scale = std::min(m_scale, room.height() / paper.height());
    // In a very small window the room can shrink to nothing or below.
    m_scale = std::max(m_scale, 0.1);

    // The pictures were rendered for the old scale.
    m_shown.clear();
    m_sheets.clear();
    // Grows with each sheet. For A4 at 100% the first top is 14 and the second 14 + 1123 + 14 =
    // 1151.
    QSize whole(0, kMargin);
    for (int page = 0; page < m_writer.PageCount(); ++page) {
        const QSize size = (m_writer.PageSize(page) * m_scale * kScreenDpi / kTwipsPerInch).toSize();
        m_sheets.emplace_back(QPoint(0, whole.height()), size);
        whole = {std::max(whole.width(), size.width() + 2 * kMargin), whole.height() + size.height() + kMargin};
    }
    for (QRect& sheet : m_sheets)
        sheet.moveLeft((whole.width() - sheet.width()) / 2);
    m_canvas->resize(whole);
    m_canvas->update();
    QScrollBar* across = m_scroll->horizontalScrollBar();
    across->setValue(across->maximum() / 2);
    ShowPage(number);
}

// Goes to the next listed percentage, also from a fitted size in between: from 87% up to 100 or
// down to 75. From exactly 100% the two searches lead to 125 and 75. Past either end nothing
// changes.
void PreviewDlg::StepZoom(int steps)
{
    const int percent = qRound(m_scale * 100);
    const int* next =
        steps > 0 ? std::ranges::upper_bound(kPercents, percent) : std::ranges::lower_bound(kPercents, percent);
    if (const int index = int(next - kPercents) - (steps < 0); index >= 0 && index < std::ssize(kPercents))
        m_zoom->setCurrentIndex(kFirstPercent + index);
}

// Takes a number counted from 1. Before the first ApplyZoom there are no sheets to scroll to.
void PreviewDlg::ShowPage(int number)
{
    if (!m_sheets.empty())
        m_scroll->verticalScrollBar()->setValue(m_sheets[number - 1].top() - kMargin);
    // The last pages cannot be scrolled to the top, and the number is to stay as it was chosen.
    const QSignalBlocker quiet(m_page);
    m_page->setValue(number);
}

void PreviewDlg::OnScroll()
{
    // The current page is the last one that starts above a line a third of the way down the view.
    // Scrolled to 1000 in a view 900 high, the line is at 1300, so tops at 14 and 1151 give page
    // 2.
    const int y = m_scroll->verticalScrollBar()->value() + m_scroll->viewport()->height() / 3;
    const QSignalBlocker quiet(m_page);
    m_page->setValue(int(std::ranges::count_if(m_sheets, [&](const QRect& sheet) { return sheet.top() <= y; })));
}

void PreviewDlg::OnPrint()
{
    // Cancelling leaves the error empty, so it passes without a message and the preview stays
    // open.
    const OutputResult result = PrintWithDialog(m_writer, this, m_hooks);
    if (!result.error.isEmpty())
        QMessageBox::warning(this, windowTitle(), result.error);
}

void PreviewDlg::PaintSheets(const QRect& exposed)
{
    // The scroll area moves the canvas to negative positions, so the negated position is the
    // visible corner. Pictures out of sight are dropped before new ones are made, which bounds the
    // memory used.
    const QRect inSight(-m_canvas->pos(), m_scroll->viewport()->size());
    std::erase_if(m_shown, [&](const auto& shown) { return !m_sheets[shown.first].intersects(inSight); });
    QPainter painter(m_canvas);
    for (int i = 0; i < std::ssize(m_sheets); ++i) {
        if (!m_sheets[i].intersects(exposed))
            continue;
        QImage& image = m_shown[i];
        if (image.isNull()) {
            // Rendered in device pixels: 150% on a screen with ratio 2 takes 288 dpi. Setting the
            // ratio on the image makes it cover its sheet and no more.
            image = RenderPage(m_writer, i, kScreenDpi * m_scale * devicePixelRatioF(), m_hooks);
            image.setDevicePixelRatio(devicePixelRatioF());
        }
        painter.drawImage(m_sheets[i].topLeft(), image);
    }
}

OutputResult ShowPreview(CInsAll3& writer, QWidget* parent, const OutputHooks& hooks)
{
    // The dialog needs at least one page, since ApplyZoom asks for the size of the current one.
    if (const QString refusal = Refusal(writer); !refusal.isEmpty())
        return {refusal};
    PreviewDlg(writer, hooks, parent).exec();
    return {};
}

} // namespace print
