#include "print/InsAll3.h"

#include "platform/graphics/DC.h"
#include "print/layout/Paginator.h"
#include "print/template/Composer.h"

#include <QDir>

using namespace print;

struct CInsAll3::Job {
    QDir folder;
    std::map<QString, Template> templates;
    Composer composer;
    std::vector<Emission> emissions;
    bool afterBreak = false;
    std::map<int, int> headingPages;
    QStringList defects;
};

CInsAll3::CInsAll3()
{
    SetStart(nullptr, {});
}

CInsAll3::~CInsAll3() = default;

void CInsAll3::SetStart(const std::vector<QString>* fields, const QString& folder)
{
    m_job = std::make_unique<Job>();
    m_job->folder = QDir(folder);
    m_job->composer.scope = {fields, &m_nSyouCount};
    m_PageList.clear();
}

void CInsAll3::SetPage(const QString& templ, int flag, const QString& blocks)
{
    Composer& composer = m_job->composer;
    m_job->emissions.push_back({templ, flag, blocks, {}, std::exchange(m_job->afterBreak, false)});
    composer.scope.used = &m_job->emissions.back().fields;
    composer.BeginCall();
    try {
        auto known = m_job->templates.find(templ);
        if (known == m_job->templates.end())
            known = m_job->templates.try_emplace(templ, m_job->folder.filePath(templ)).first;
        for (const QString& block : blocks.split(',')) {
            bool ok = false;
            const int number = block.toInt(&ok);
            if (!ok)
                throw TemplateError{"「" + block + "」はブロック番号ではありません。", templ};
            composer.RunBlock(known->second.Block(number), known->second.IsLandscape());
        }
    } catch (const TemplateError& error) {
        composer.Report(error);
    }
    composer.EndCall(flag == 0);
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
    DeleteGraphDC();
    m_pGraphDC = pDC;
    m_nSavedDC = pDC->SaveDC();
    pDC->SetMapMode(MM_TWIPS);
    return pDC;
}

void CInsAll3::DeleteGraphDC()
{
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

const std::vector<Emission>& CInsAll3::Emissions() const
{
    return m_job->emissions;
}

QString CInsAll3::PlainText() const
{
    QStringList pages;
    for (const Page& page : m_PageList)
        pages << page.text;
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
    const Section& section = writer.Sections().back();
    return qRound(bottom ? Paper::A4(section.landscape).body.bottom() : EndOf(section));
}
