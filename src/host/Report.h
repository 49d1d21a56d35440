// One print job of the module, and the places that its pages can go to. The window and the batch both print through it.
//
// A job may run to tens of thousands of pages (the list of a search's arcs), so it never holds them all: its pages are
// laid out as its chapters go and kept in a temporary file, from which the PDF file, the printer and the preview read
// them. A Word file is made from the job's sections, so the job runs again for it and hands each section over as it
// is complete. Both show a progress bar that cancels, and what cannot be done within memory is refused with a message.
#pragma once

#include "core/model/Progress.h"
#include "print/Document.h"
#include "print/InsAll3.h"
#include "print/Output.h"

#include <optional>

class CStageManage;

class Report
{
public:
    // Lays out what the manager's case asks for; with `thenKotei`, the wall on fill after it.
    explicit Report(CStageManage& manager, bool thenKotei = false);

    // Where the print dialog proposes to write a PDF file.
    void ProposePdf(const QString& path) { m_pdfPath = path; }
    int GetPageCount() const { return m_writer.PageCount(); }
    bool Cancelled() const { return m_writer.Cancelled(); }
    // Why the job cannot go anywhere, such as that it has no page or did not fit in memory; empty when it can.
    QString Refusal() const { return m_outOfMemory.isEmpty() ? print::Refusal(m_writer) : m_outOfMemory; }

    print::OutputResult SavePdf(const QString& path);
    print::OutputResult SaveWord(const QString& path);
    print::OutputResult Print(QWidget* parent);
    print::OutputResult Preview(QWidget* parent);

private:
    print::OutputHooks Hooks();
    // Runs an output, unless laying the pages out was cancelled or failed; running out of memory is said, not died of.
    print::OutputResult Guarded(const std::function<print::OutputResult()>& output);

    CStageManage& m_manager;
    bool m_thenKotei;
    CInsAll3 m_writer;
    int m_sections = 0; // with pages
    QString m_pdfPath;
    QString m_outOfMemory;
    std::optional<Progress> m_progress; // only while pages are being output, not while a dialog waits for the user
};
