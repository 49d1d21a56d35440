// Damaged copies of a good input, for readers that must refuse what they cannot read and never crash on it. The count
// of copies is ZEL_MUTATIONS, so that a long run can be asked for; the same seed gives the same copies.
#pragma once

#include <QByteArray>
#include <QList>
#include <random>

class Mutations
{
public:
    explicit Mutations(QByteArray good, unsigned seed = 1) : m_good(std::move(good)), m_random(seed) {}

    static int Count(int usual)
    {
        const int asked = qEnvironmentVariableIntValue("ZEL_MUTATIONS");
        return asked > 0 ? asked : usual;
    }

    // A copy with one to three faults: bytes, spans, numbers or lines changed.
    QByteArray Next()
    {
        QByteArray text = m_good;
        for (int faults = Pick(3) + 1; faults > 0 && !text.isEmpty(); --faults)
            Damage(text);
        return text;
    }

private:
    int Pick(int count) { return int(m_random() % unsigned(std::max(count, 1))); }

    void Damage(QByteArray& text)
    {
        static const QList<QByteArray> kValues = {
            "0",   "-0",      "1e308", "-1e308", "1e-320", "9e32", "-9e32", "123456789012345678901234567890",
            "NaN", "null",    "[]",    "{}",     "\"\"",   "true", "[[",    "\"は\"",
            "\n",  "\\u0000",
        };
        const int at = Pick(int(text.size()));
        switch (Pick(6)) {
        case 0: // a byte
            text[at] = char(m_random());
            break;
        case 1: // a span goes
            text.remove(at, Pick(40) + 1);
            break;
        case 2: // a span is repeated elsewhere
            text.insert(Pick(int(text.size())), text.mid(at, Pick(200) + 1));
            break;
        case 3: // cut short
            text.truncate(at);
            break;
        case 4: { // a number or a word becomes another value
            int end = at;
            while (end < text.size() && (std::isalnum(uchar(text[end])) || text[end] == '.' || text[end] == '-'))
                ++end;
            text.replace(at, std::max(end - at, 1), kValues[Pick(int(kValues.size()))]);
            break;
        }
        default: { // a line goes or is doubled
            const int start = text.lastIndexOf('\n', at) + 1;
            const int stop = std::max(int(text.indexOf('\n', at)), start);
            const QByteArray line = text.mid(start, stop - start + 1);
            Pick(2) ? text.remove(start, line.size()) : text.insert(start, line);
        }
        }
    }

    QByteArray m_good;
    std::mt19937 m_random;
};
