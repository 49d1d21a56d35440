/*
 * Runs a print job: SetStart makes a fresh Job, SetPage and its companions feed the composer, and
 * SetEnd finishes it. An ordinary job keeps all its sections and is paginated at the end. A
 * bounded job passes finished sections on as it goes, to a sink or through the pager into a spool.
 * Once such a job is cancelled or stopped, SetPage ignores further calls, and the reason stays
 * readable until the next SetStart.
 */
#include "print/InsAll3.h"

#include "platform/graphics/DC.h"
#include "print/Spool.h"
#include "print/layout/Paginator.h"
#include "print/template/Composer.h"

#include <QDir>
#include <optional>

using namespace print;

namespace {
// The calls between two measures of what a bounded job holds grow with it, so that measuring costs little.
constexpr size_t kFirstMeasure = 64;
} // namespace

// The whole state of one job. SetStart replaces it, so nothing in it carries over, and references
// handed out by the accessors into it end there.
struct CInsAll3::Job {
    QDir folder;
    std::map<QString, Template> templates;
    Composer composer;
    std::vector<Emission> emissions;
    bool afterBreak = false;
    std::map<int, int> headingPages;
    QStringList defects;

    // Of a bounded job.
    std::optional<Pager> pager;
    std::optional<PageSpool> spool;
    std::vector<std::pair<Section, int>> withContents; // and the index of its first page, to be numbered at the end
    QString stopped;
    bool cancelled = false;
    size_t callsHeld = 0;
    size_t nextMeasure = kFirstMeasure;
    // The page last read from the spool. Mutable because PageAt is const but has to keep the page
    // that it returns a reference to.
    mutable std::optional<std::pair<int, Page>> readBack;

    bool Halted() const { return cancelled || !stopped.isEmpty(); }
    void Keep(int index, const Page& page)
    {
        // SetEnd writes some pages a second time, so a page read earlier may be out of date.
        readBack.reset();
        if (!spool->Put(index, page) && stopped.isEmpty())
            stopped = "計算書のページを一時ファイルに書き込めません。ディスクの空きを確かめてください。";
    }
};

CInsAll3::CInsAll3()
{
    // Gives the writer an empty job at once, so that the accessors have one to read before the
    // caller's SetStart.
    SetStart(nullptr, {});
}

// Defined here, where Job is complete, as the unique_ptr needs that to delete it.
CInsAll3::~CInsAll3() = default;

void CInsAll3::SetSpool(std::function<bool(int pages)> progress)
{
    m_spooled = true;
    m_spoolProgress = std::move(progress);
}

void CInsAll3::SetStream(std::function<bool(print::Section&&)> sink, std::map<int, int> headingPages)
{
    m_sink = std::move(sink);
    m_knownHeadings = std::move(headingPages);
}

bool CInsAll3::Bounded() const
{
    return m_spooled || m_sink;
}

void CInsAll3::SetStart(const std::vector<QString>* fields, const QString& folder)
{
    m_job = std::make_unique<Job>();
    m_job->folder = QDir(folder);
    // The counters are passed by address and belong to the writer, not to the job; SetStart itself
    // does not reset them.
    m_job->composer.scope = {fields, &m_nSyouCount};
    m_job->headingPages = m_knownHeadings;
    m_PageList.clear();
    if (m_spooled) {
        m_job->pager.emplace();
        m_job->spool.emplace();
        if (!m_job->spool->Open())
            Stop("計算書のページを置く一時ファイルを作れません。ディスクの空きを確かめてください。");
    }
}

void CInsAll3::Stop(const QString& why)
{
    // The first reason is kept, since later ones may merely follow from it.
    if (m_job->stopped.isEmpty())
        m_job->stopped = why;
}

// Lays out or hands over the sections that are complete, and drops them.
void CInsAll3::PassOn(bool ending)
{
    Document finished = m_job->composer.TakeFinished(ending);
    if (finished.empty())
        return;
    // What was held has been taken out, so the measuring starts again from the small count.
    m_job->callsHeld = 0;
    m_job->nextMeasure = kFirstMeasure;
    for (Section& section : finished) {
        if (m_job->Halted())
            return;
        // The sink goes first: with one set, no section reaches the pager. A false answer sets
        // `cancelled`, and the check above ends the loop on the next round.
        if (m_sink) {
            m_job->cancelled = !m_sink(std::move(section));
            continue;
        }
        // Copied before Add, because its page numbers are known only in SetEnd. The page count at
        // this moment is the index of its first page.
        if (HasContents(section))
            m_job->withContents.emplace_back(section, m_job->pager->PageCount());
        m_job->pager->Add(section, [this](Page&& page) { m_job->Keep(m_job->spool->Count(), page); });
        m_job->cancelled = m_spoolProgress && !m_spoolProgress(m_job->pager->PageCount());
    }
}

void CInsAll3::SetPage(const QString& templ, int flag, const QString& blocks)
{
    Composer& composer = m_job->composer;
    if (m_job->Halted())
        return;
    if (Bounded()) {
        // A bounded job keeps no emissions, so there is no record in which to note the fields
        // used.
        composer.scope.used = nullptr;
        m_job->afterBreak = false;
    } else {
        m_job->emissions.push_back({templ, flag, blocks, {}, std::exchange(m_job->afterBreak, false)});
        // Taken after push_back, as a growing vector moves its records. It must be set anew on
        // every call for the same reason.
        composer.scope.used = &m_job->emissions.back().fields;
    }
    composer.BeginCall();
    // Sections finished by earlier calls leave before the new blocks are added, so they do not
    // count against the memory budget.
    if (Bounded())
        PassOn(false);
    try {
        auto known = m_job->templates.find(templ);
        // Each template is loaded once in a job. If loading throws, no entry remains, and the next
        // call tries again.
        if (known == m_job->templates.end())
            known = m_job->templates.try_emplace(templ, m_job->folder.filePath(templ)).first;
        // "0,1,4" runs three blocks in that order. An empty string yields one empty piece, which
        // is reported as an error.
        for (const QString& block : blocks.split(',')) {
            bool ok = false;
            const int number = block.toInt(&ok);
            if (!ok)
                throw TemplateError{"「" + block + "」はブロック番号ではありません。", templ};
            composer.RunBlock(known->second.Block(number), known->second.IsLandscape());
        }
    } catch (const TemplateError& error) {
        // An error ends this call's remaining blocks, not the job; blocks already run stay, and
        // EndCall still follows.
        composer.Report(error);
    }
    composer.EndCall(flag == 0);
    // Without a page break the job is measured at 64 calls, then at 80, 100 and 125: each gap is a
    // quarter of the count reached.
    if (Bounded() && ++m_job->callsHeld >= m_job->nextMeasure) {
        m_job->nextMeasure += m_job->nextMeasure / 4;
        if (Footprint(composer.Result()) > m_nMemoryBudget)
            Stop(QString(
                     "計算書の %1 に改ページのない部分が長すぎて、メモリに収まりません。出力する範囲を狭めてください。")
                     .arg(templ));
    }
}

void CInsAll3::SetReturn()
{
    m_job->composer.BreakPage();
    m_job->afterBreak = true;
}

void CInsAll3::SetSpace(int nHeight, int nKeep)
{
    m_job->composer.AddSpace(std::abs(nHeight), nKeep != 0);
}

void CInsAll3::SetSoejiFlag(int nFlag)
{
    m_job->composer.scope.unitScripts = nFlag != 0;
}

void CInsAll3::SetEnd()
{
    m_job->composer.BreakPage();
    if (Bounded()) {
        PassOn(true);
        // A streamed job has no pages of its own, and a halted one is left as it is.
        if (!m_spooled || m_job->Halted())
            return;
        // Only now are the headings' pages known. Putting them in moves nothing.
        Pager& pager = *m_job->pager;
        // Each section is laid out again over its old pages: with `first` 2 and three pages,
        // `index` runs through 2, 3 and 4. This relies on the page count being the same as before.
        for (auto& [section, first] : m_job->withContents)
            pager.Redo(section, first, [this, index = first](Page&& page) mutable { m_job->Keep(index++, page); });
        m_job->withContents.clear();
        m_job->headingPages = pager.HeadingPages();
        m_job->defects = pager.Defects();
        return;
    }
    Layout layout = Paginate(Sections());
    m_PageList = std::move(layout.pages);
    m_job->headingPages = std::move(layout.headingPages);
    m_job->defects = std::move(layout.defects);
}

bool CInsAll3::AppendToFrameName(const QString& suffix)
{
    return m_job->composer.AppendToFrameName(suffix);
}

CDC* CInsAll3::GetGraphDC(CDC* pDC)
{
    // Puts back a context still held from before; otherwise its saved state would be overwritten
    // and lost.
    DeleteGraphDC();
    m_pGraphDC = pDC;
    m_nSavedDC = pDC->SaveDC();
    pDC->SetMapMode(MM_TWIPS);
    return pDC;
}

void CInsAll3::DeleteGraphDC()
{
    // The pointer is cleared in the same step, so a second call does nothing.
    if (CDC* pDC = std::exchange(m_pGraphDC, nullptr))
        pDC->RestoreDC(m_nSavedDC);
}

const QStringList& CInsAll3::Errors() const
{
    return m_job->composer.errors;
}

const QStringList& CInsAll3::Defects() const
{
    return m_job->defects;
}

const QString& CInsAll3::Stopped() const
{
    return m_job->stopped;
}

bool CInsAll3::Cancelled() const
{
    return m_job->cancelled;
}

bool CInsAll3::Halted() const
{
    return m_job->Halted();
}

int CInsAll3::PageCount() const
{
    return m_job->spool ? m_job->spool->Count() : int(m_PageList.size());
}

QSizeF CInsAll3::PageSize(int page) const
{
    return m_job->spool ? m_job->spool->SizeOf(page) : m_PageList.at(page).size;
}

const Page& CInsAll3::PageAt(int page) const
{
    if (!m_job->spool)
        return m_PageList.at(page);
    std::optional<std::pair<int, Page>>& read = m_job->readBack;
    // Asking again for the same page does not read the spool. Another page replaces the stored one
    // and ends references to it.
    if (!read || read->first != page)
        read.emplace(page, m_job->spool->Get(page));
    return read->second;
}

const std::vector<Emission>& CInsAll3::Emissions() const
{
    return m_job->emissions;
}

QString CInsAll3::PlainText() const
{
    QStringList pages;
    for (int page = 0; page < PageCount(); ++page)
        pages << PageAt(page).text;
    return pages.join('\f');
}

std::vector<int> CInsAll3::BlocksOf(const QString& path)
{
    try {
        return Template(path).BlockNumbers();
    } catch (const TemplateError&) {
        return {};
    }
}

const Document& CInsAll3::Sections() const
{
    return m_job->composer.Result();
}

const std::map<int, int>& CInsAll3::HeadingPages() const
{
    return m_job->headingPages;
}

CInsAll3::Position::operator int() const
{
    // back() needs at least one section to be there.
    const Section& section = writer.Sections().back();
    return qRound(bottom ? Paper::A4(section.landscape).body.bottom() : EndOf(section));
}
