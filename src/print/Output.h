// Where the pages of a finished job go: a PDF or Word file, the printer, the preview window.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class CDC;
class CInsAll3;
class QPrinter;
class QWidget;

namespace print {
struct Section;

struct OutputHooks {
    // Draws the picture frames of the writer's m_pDrawPage. Called for each page that has any.
    std::function<void(CDC*)> drawFigures;
    // Told how many of how many steps are done; returns false to cancel.
    std::function<bool(int done, int total)> progress;
    // The file that the print dialog proposes when the pages are printed to a PDF file.
    QString pdfPath;
};

struct OutputResult {
    QString error; // for the user; empty when all went well or the user cancelled
    bool cancelled = false;

    bool Done() const { return error.isEmpty() && !cancelled; }
};

// The file is written whole or left as it was. A job with errors, or without pages, is refused.
[[nodiscard]] OutputResult SavePdf(CInsAll3& writer, const QString& path, const OutputHooks& hooks = {});
[[nodiscard]] OutputResult SaveWord(CInsAll3& writer, const QString& path, const OutputHooks& hooks = {});

// A Word file that takes the sections of a streamed job (CInsAll3::SetStream) as they come, and so never holds them
// all. Its text waits in a temporary file.
class WordFile
{
public:
    WordFile(CInsAll3& writer, const OutputHooks& hooks);
    ~WordFile();
    // False when the text could not be stored; Finish then says why.
    bool Add(Section&& section);
    // Writes the file whole, or leaves it as it was.
    [[nodiscard]] OutputResult Finish(const QString& path);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Prints the printer's page range; the second asks for the printer through the system's dialog.
[[nodiscard]] OutputResult Print(CInsAll3& writer, QPrinter& printer, const OutputHooks& hooks = {});
[[nodiscard]] OutputResult PrintWithDialog(CInsAll3& writer, QWidget* parent, const OutputHooks& hooks = {});

// Shows the pages in a modal window, from which they can be printed.
[[nodiscard]] OutputResult ShowPreview(CInsAll3& writer, QWidget* parent, const OutputHooks& hooks = {});

// One page, counted from 0, as a picture.
QImage RenderPage(CInsAll3& writer, int page, double dpi, const OutputHooks& hooks = {});

// Why the job cannot be output, or an empty text.
QString Refusal(const CInsAll3& writer);

} // namespace print
