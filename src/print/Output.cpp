// PDF files and the printer.
#include "print/Output.h"

#include "platform/base/SaveFile.h"
#include "print/InsAll3.h"
#include "print/PagePainter.h"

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
    // A square page counts as portrait.
    return page.size.width() > page.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A long job's pages are read back from its spool one at a time.
OutputResult PaintPages(CInsAll3& writer, QPagedPaintDevice& device, const std::vector<int>& pages,
                        const OutputHooks& hooks)
{
    QPainter painter;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Asked before each page with the number already painted, so the first call gets 0 and
        // none comes after the last page.
        if (hooks.progress && !hooks.progress(int(i), int(pages.size()))) {
            // A printer is told to drop the job. For a PDF the cancelled result is enough, as
            // WritePdf passes it on to SaveFile.
            if (auto* printer = dynamic_cast<QPrinter*>(&device))
                printer->abort();
            return {.cancelled = true};
        }
        const Page& page = writer.PageAt(pages[i]);
        // Must come before the page is begun, since a new orientation takes effect with the next
        // page.
        device.setPageOrientation(OrientationOf(page));
        // begin() opens the first page itself; calling newPage() there as well would leave a blank
        // sheet in front.
        if (!(i == 0 ? painter.begin(&device) : device.newPage()))
            return {"印刷できませんでした。プリンタの設定を確認してください。"};
        // On other paper than A4 the page is scaled to fit.
        const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Inch).size() * device.logicalDpiX();
        // Paper size in dots over page size in twips; the smaller ratio lets both sides fit. On A4
        // at 600 dots an inch this is 600 / 1440, about 0.417.
        const double scale = std::min(paper.width() / page.size.width(), paper.height() / page.size.height());
        // Replaces the transform of the page before, so scales do not multiply.
        painter.setTransform(QTransform::fromScale(scale, scale));
        PaintPage(painter, writer, page, hooks);
    }
    if (!painter.end())
        return {"印刷を完了できませんでした。"};
    return {};
}

std::vector<int> PagesIn(const CInsAll3& writer, const QPageRanges& ranges)
{
    std::vector<int> pages;
    // Page ranges count from 1, the writer from 0. Empty ranges mean all pages.
    for (int i = 0; i < writer.PageCount(); ++i)
        if (ranges.isEmpty() || ranges.contains(i + 1))
            pages.push_back(i);
    return pages;
}

// Written straight into the new file, which replaces the old one only when it is whole.
OutputResult WritePdf(CInsAll3& writer, const std::vector<int>& pages, const QString& path, const OutputHooks& hooks)
{
    // Lives outside the lambda, which can tell SaveFile only yes or no, while the caller needs the
    // message or the cancellation.
    OutputResult result;
    const QString failure = SaveFile(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle(QFileInfo(path).completeBaseName());
        pdf.setCreator("zelStage");
        // One dot is one twip, so an A4 page is painted at a scale of about 1.
        pdf.setResolution(int(kTwipsPerInch));
        pdf.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
        result = PaintPages(writer, pdf, pages, hooks);
        return result.Done();
    });
    // A failure to save goes before the painting's own result.
    return failure.isEmpty() ? result : OutputResult{failure};
}

} // namespace

QString Refusal(const CInsAll3& writer)
{
    constexpr int kErrorsShown = 10;
    // The order matters: a stopped, faulty or cancelled job may have no pages either, and its real
    // reason should be told before the general "nothing to print".
    if (!writer.Stopped().isEmpty())
        return writer.Stopped();
    if (!writer.Errors().isEmpty())
        return "帳票のテンプレートに誤りがあります。\n" + writer.Errors().mid(0, kErrorsShown).join('\n');
    if (writer.Cancelled()) // its pages are not all there
        return "計算書の作成を中止しました。";
    return writer.PageCount() == 0 ? "印刷する内容がありません。" : QString();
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
    std::vector<int> pages = PagesIn(writer, printer.pageRanges());
    if (pages.empty())
        return {"指定された範囲にページがありません。"};
    // Reversed before the copies are added, so that each copy runs from its last page to its
    // first.
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    // The dialog's "print to file" would write in place, and say nothing of a full disk.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return WritePdf(writer, pages, printer.outputFileName(), hooks);
    // A separate copy, because a vector must not be given its own elements as the range to insert.
    // Pages 0 and 1 in three copies become 0, 1, 0, 1, 0, 1; a printer that makes copies itself
    // gets the pages once.
    const std::vector<int> once = pages;
    for (int copy = 1; !printer.supportsMultipleCopies() && copy < printer.copyCount(); ++copy)
        pages.insert(pages.end(), once.begin(), once.end());
    // Puts the origin at the paper's edge, which PaintPages assumes when it scales to the full
    // sheet.
    printer.setFullPage(true);
    return PaintPages(writer, printer, pages, hooks);
}

OutputResult PrintWithDialog(CInsAll3& writer, QWidget* parent, const OutputHooks& hooks)
{
    // Checked before the dialog opens, so that the user does not choose settings for a job that
    // cannot be printed.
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
    // The range ends at the last page. This relies on the refusal above, which leaves at least one
    // page.
    dialog.setMinMax(1, writer.PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return {.cancelled = true};
    return Print(writer, printer, hooks);
}

} // namespace print
