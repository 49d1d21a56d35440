// Carries out the lines of template blocks, one after another, and so builds the Document.
#pragma once

#include "print/template/Library.h"
#include "print/template/Markup.h"

#include <optional>

namespace print {

class Composer
{
public:
    Scope scope;
    QStringList errors;

    // One SetPage is BeginCall, any number of blocks, and EndCall.
    void BeginCall();
    void RunBlock(const Lines& lines, bool landscape);
    void EndCall(bool keepWithNext);

    void AddSpace(double height, bool keepWithNext);
    void BreakPage();
    void Report(const TemplateError& error);
    bool AppendToFrameName(const QString& suffix);
    // Its last section is the one being filled, and empty after a page break.
    const Document& Result() const { return m_document; }
    // Hands over the sections before the one being filled, so that a long job need not hold them all. While a
    // contents page still gathers headings it hands over none, unless the job is ending: how many pages it takes is not
    // known yet.
    Document TakeFinished(bool ending = false);

private:
    enum class Open { Nothing, Table, Symbols, Values }; // what a row would be added to

    void RunLine(const Line& line);
    void RunCommand(const QString& keyword, const QString& text);
    void AddParagraph(const QString& source, const QString& options = {});
    void AddHeading(const QString& source);
    void AddFormula(QStringView source);
    void AddFigure(const Line& line);
    void SetHeader(const QStringList& sides);
    void Add(Element element);
    void KeepLast(Keep keep);
    void CloseTable();
    void Join();
    Figure ParseFigure(bool isFrame, const QString& text) const;
    std::vector<Element>& Target();
    Element* Last();

    // In ComposerTables.cpp.
    void StartTable(const QString& layout);
    void AddRow(QChar mark, QStringView source);
    void AddListLine(Open kind, QStringView source);
    void AppendRow(Table& table, Row row);
    Cell ParseCell(QStringView source, const TableColumn& column, bool heading);

    Document m_document{Section{}};
    std::optional<Element> m_split; // until its @join
    Open m_open = Open::Nothing;
    Table m_lastTable;       // columns and heading rows, for a row that comes after something else
    size_t m_fillColumn = 0; // counted from 1; 0 when rows are simply appended
    size_t m_fillRow = 0;
    std::optional<std::pair<size_t, size_t>> m_contents; // section and element of the contents being gathered
    int m_anchors = 0;
    Text m_headerLeft, m_headerRight;

    QString m_origin;
    bool m_landscape = false;
    bool m_keepAll = false;
    bool m_blockHasContent = false;
    bool m_callHasContent = false;
    size_t m_framesBeforeCall = 0;
    size_t m_frames = 0;
    size_t m_framesTaken = 0; // in the sections handed over
};

// A length in millimetres or a size in points, as a template gives it.
double ParseNumber(const QString& text);

} // namespace print
