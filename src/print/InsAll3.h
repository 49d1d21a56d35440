// The page writer (insatu: printing): fills blocks of page templates with the texts of a field array and lays them out
// on pages. docs/templates.md describes the templates; print/Output.h prints and saves the pages.
#pragma once

#include "print/Page.h"

#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>

class CDC;

namespace print {
struct Section;

// The record of one SetPage.
struct Emission {
    QString templ;
    int flag = 1;
    QString blocks;
    std::map<int, QString> fields; // those that the blocks showed or tested
    bool afterBreak = false;       // SetReturn was called since the SetPage before
};
} // namespace print

class CInsAll3
{
public:
    CInsAll3();
    ~CInsAll3();

    // A long job keeps its memory bounded in one of two ways, chosen before SetStart. By default the writer keeps every
    // section, page and SetPage of the job. A spooled job lays each section out as soon as it is complete, keeps its
    // pages in a temporary file and drops the rest; `progress` is told how many pages are done and returns false to
    // cancel.
    void SetSpool(std::function<bool(int pages)> progress = {});
    // A streamed job hands each complete section to `sink`, in order, and keeps nothing; it lays nothing out, and the
    // pages of the numbered headings are those of an earlier run of the same job. The sink returns false to cancel.
    void SetStream(std::function<bool(print::Section&&)> sink, std::map<int, int> headingPages);
    // What a spooled or streamed job may hold at once: a stretch without a page break that would take more is refused.
    size_t m_nMemoryBudget = size_t(256) << 20;

    // Begins a job. The array is read at every SetPage; a null text in it is a field that was never written.
    void SetStart(const std::vector<QString>* fields, const QString& folder);
    // Appends blocks ("0" or "0,1,4") of a template. Flag 0 keeps them on one page with what follows.
    void SetPage(const QString& templ, int flag, const QString& blocks);
    // A page break, unless the page is still empty.
    void SetReturn();
    // Vertical space in twips. With nKeep not 0 it stays with what follows.
    void SetSpace(int nHeight, int nKeep);
    // soeji: scripts. While on, the units m2, m3 and m4 in the program's own field texts get superscripts.
    void SetSoejiFlag(int nFlag);
    // Ends the job and lays it out into m_PageList.
    void SetEnd();

    // Appends to the name of the first picture frame of the last SetPage. False when that had none.
    bool AppendToFrameName(const QString& suffix);

    // For the figure callback: the context in which to draw the frames of m_pDrawPage, in MM_TWIPS. DeleteGraphDC puts
    // it back as it was.
    CDC* GetGraphDC(CDC* pDC);
    void DeleteGraphDC();

    // Faults of the templates and missing fields, each with file and line. A job that has any is not output.
    const QStringList& Errors() const;
    // Why a spooled or streamed job stopped before its end, for the user: it was too large for its memory, or its pages
    // found no room on the disk. Such a job is not output either.
    const QString& Stopped() const;
    bool Cancelled() const;
    // Whether the job was cancelled or stopped: it ignores what follows, so a long chapter may as well end.
    bool Halted() const;
    // After SetEnd: whatever overruns its cell or its page.
    const QStringList& Defects() const;
    const std::vector<print::Emission>& Emissions() const;
    // The text of all pages, with a form feed between them.
    QString PlainText() const;
    // The pages, from m_PageList or from the spool. A page read back from the spool stays until the next call.
    int PageCount() const;
    QSizeF PageSize(int page) const;
    const print::Page& PageAt(int page) const;
    // The numbers of all blocks of a template file, ascending.
    static std::vector<int> BlocksOf(const QString& path);

    // For the Word back end: the job before it was laid out, and the page on which each numbered heading fell.
    const std::vector<print::Section>& Sections() const;
    const std::map<int, int>& HeadingPages() const;

    // A length on the current page, in twips from its top. Reading it lays out what was emitted since the last break.
    struct Position {
        const CInsAll3& writer;
        bool bottom;
        operator int() const;
    };
    const Position m_nPageBottom{*this, true};
    const Position m_nCurPos{*this, false};

    std::array<int, 5> m_nSyouCount{};        // syou: chapter. The counters of the five heading levels.
    std::vector<print::Page> m_PageList;      // filled by SetEnd
    const print::Page* m_pDrawPage = nullptr; // the page being output, during the figure callback

private:
    struct Job;
    bool Bounded() const;
    void PassOn(bool ending);
    void Stop(const QString& why);

    std::function<bool(int)> m_spoolProgress;
    bool m_spooled = false;
    std::function<bool(print::Section&&)> m_sink;
    std::map<int, int> m_knownHeadings;
    std::unique_ptr<Job> m_job;
    CDC* m_pGraphDC = nullptr;
    int m_nSavedDC = 0;
};
