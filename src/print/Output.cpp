// PDF files and the printer.
#include "print/Output.h"

#include "platform/base/SaveFile.h"
#include "print/InsAll3.h"
#include "print/PagePainter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace print {
namespace {

QPageLayout::Orientation OrientationOf(const Page& page)
{
    return page.size.width() > page.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

OutputResult PaintPages(CInsAll3& writer, QPagedPaintDevice& device, const std::vector<const Page*>& pages,
                        const OutputHooks& hooks)
{
    QPainter painter;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (hooks.progress && !hooks.progress(int(i), int(pages.size()))) {
            if (auto* printer = dynamic_cast<QPrinter*>(&device))
                printer->abort();
            return {.cancelled = true};
        }
        const Page& page = *pages[i];
        device.setPageOrientation(OrientationOf(page));
        if (!(i == 0 ? painter.begin(&device) : device.newPage()))
            return {"印刷できませんでした。プリンタの設定を確認してください。"};
        // On other paper than A4 the page is scaled to fit.
        const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Inch).size() * device.logicalDpiX();
        const double scale = std::min(paper.width() / page.size.width(), paper.height() / page.size.height());
        painter.setTransform(QTransform::fromScale(scale, scale));
        PaintPage(painter, writer, page, hooks);
    }
    if (!painter.end())
        return {"印刷を完了できませんでした。"};
    return {};
}

std::vector<const Page*> PagesIn(const CInsAll3& writer, const QPageRanges& ranges)
{
    std::vector<const Page*> pages;
    for (size_t i = 0; i < writer.m_PageList.size(); ++i)
        if (ranges.isEmpty() || ranges.contains(int(i) + 1))
            pages.push_back(&writer.m_PageList[i]);
    return pages;
}

OutputResult WritePdf(CInsAll3& writer, const std::vector<const Page*>& pages, const QString& path,
                      const OutputHooks& hooks)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QFileInfo(path).completeBaseName());
    pdf.setCreator("zelStage");
    pdf.setResolution(int(kTwipsPerInch));
    pdf.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
    const OutputResult result = PaintPages(writer, pdf, pages, hooks);
    return result.Done() ? OutputResult{SaveFile(path, buffer.data())} : result;
}

} // namespace

QString Refusal(const CInsAll3& writer)
{
    constexpr int kErrorsShown = 10;
    if (!writer.Errors().isEmpty())
        return "帳票のテンプレートに誤りがあります。\n" + writer.Errors().mid(0, kErrorsShown).join('\n');
    return writer.m_PageList.empty() ? "印刷する内容がありません。" : QString();
}

OutputResult SavePdf(CInsAll3& writer, const QString& path, const OutputHooks& hooks)
{
    if (const QString refusal = Refusal(writer); !refusal.isEmpty())
        return {refusal};
    return WritePdf(writer, PagesIn(writer, {}), path, hooks);
}

OutputResult Print(CInsAll3& writer, QPrinter& printer, const OutputHooks& hooks)
{
    if (const QString refusal = Refusal(writer); !refusal.isEmpty())
        return {refusal};
    std::vector<const Page*> pages = PagesIn(writer, printer.pageRanges());
    if (pages.empty())
        return {"指定された範囲にページがありません。"};
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    // The dialog's "print to file" would write in place, and say nothing of a full disk.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return WritePdf(writer, pages, printer.outputFileName(), hooks);
    const std::vector<const Page*> once = pages;
    for (int copy = 1; !printer.supportsMultipleCopies() && copy < printer.copyCount(); ++copy)
        pages.insert(pages.end(), once.begin(), once.end());
    printer.setFullPage(true);
    return PaintPages(writer, printer, pages, hooks);
}

OutputResult PrintWithDialog(CInsAll3& writer, QWidget* parent, const OutputHooks& hooks)
{
    if (const QString refusal = Refusal(writer); !refusal.isEmpty())
        return {refusal};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(hooks.pdfPath.isEmpty() ? QString("zelStage") : QFileInfo(hooks.pdfPath).completeBaseName());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("印刷");
    // Setting the printer's file would make printing to a file the choice; the field of the file only proposes it.
    if (auto* file = dialog.findChild<QLineEdit*>("filename"); file && !hooks.pdfPath.isEmpty())
        file->setText(QDir::toNativeSeparators(hooks.pdfPath));
    dialog.setMinMax(1, int(writer.m_PageList.size()));
    if (dialog.exec() != QDialog::Accepted)
        return {.cancelled = true};
    return Print(writer, printer, hooks);
}

} // namespace print
