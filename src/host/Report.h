// One print job of the module, and the places that its pages can go to. The window and the batch both print through it.
#pragma once

#include "core/model/Progress.h"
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
    int GetPageCount() const { return int(m_writer.m_PageList.size()); }
    // Why the job cannot go anywhere, such as that it has no page; empty when it can.
    QString Refusal() const { return print::Refusal(m_writer); }

    print::OutputResult SavePdf(const QString& path) { return print::SavePdf(m_writer, path, Hooks()); }
    print::OutputResult SaveWord(const QString& path) { return print::SaveWord(m_writer, path, Hooks()); }
    print::OutputResult Print(QWidget* parent) { return print::PrintWithDialog(m_writer, parent, Hooks()); }
    print::OutputResult Preview(QWidget* parent) { return print::ShowPreview(m_writer, parent, Hooks()); }

private:
    print::OutputHooks Hooks();

    CStageManage& m_manager;
    CInsAll3 m_writer;
    QString m_pdfPath;
    std::optional<Progress> m_progress; // only while pages are being output, not while a dialog waits for the user
};
