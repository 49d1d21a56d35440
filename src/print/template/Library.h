// Reads template files and gives the lines of a block, with its fragments and loops written out.
#pragma once

#include <QStringList>
#include <map>
#include <vector>

namespace print {

// Thrown within the page writer and caught at SetPage. Whoever knows the line fills in the origin.
struct TemplateError {
    QString message;
    QString origin;
};

struct Line {
    QString keyword; // "table" of "@table ..."; empty for a line without "@"
    QString text;    // the rest
    QString origin;
};
using Lines = std::vector<Line>;

// Splits at each "|" that is not escaped, and trims the pieces. A final "|" is ignored.
QStringList SplitAtBars(QStringView text);
// "1,3,5..8" -> 1 3 5 6 7 8. Items that are no range stay as they are. A list too long to be meant is refused, as a
// fault of the line at `origin`.
QStringList ExpandList(const QString& list, const QString& origin = {});
// Unlike QString::trimmed, leaves full-width spaces, with which Japanese text is indented.
QStringView TrimBlanks(QStringView text);

class Template
{
public:
    explicit Template(const QString& path);

    bool IsLandscape() const { return m_landscape; }
    std::vector<int> BlockNumbers() const;
    const Lines& Block(int number);

private:
    struct Fragment {
        QStringList parameters;
        Lines lines;
    };
    using Variables = std::map<QString, QString>;

    void Read(const QString& path);
    // `steps` counts the lines visited, so that loops which write nothing are bounded too.
    void Expand(const Lines& lines, size_t from, size_t to, const Variables& variables, int depth, Lines& out,
                size_t& steps) const;

    QString m_name;
    bool m_landscape = false;
    QStringList m_files;
    std::map<QString, Fragment> m_fragments;
    std::map<int, Lines> m_blocks;
    std::map<int, Lines> m_expanded;
};

} // namespace print
