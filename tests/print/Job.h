// A print job on a template that the test writes out, or on the sample template.
#pragma once

#include "print/InsAll3.h"
#include "support/Paths.h"

#include <QFile>
#include <QTemporaryDir>

// The writer holds a pointer to fields, so a test can change them between calls and the next call
// prints the new texts. The folder is declared first and so destroyed last, after the writer that
// works in it.
struct Job {
    QTemporaryDir folder;
    std::vector<QString> fields;
    CInsAll3 writer;

    explicit Job(const QString& source, std::vector<QString> texts = {}) : fields(std::move(texts))
    {
        Write("T.qfm", source);
        writer.SetStart(&fields, folder.path());
    }

    void Write(const QString& name, const QString& contents) const
    {
        // Opened without text mode, so line ends reach the file as given and a test can write
        // "\r\n" itself.
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(contents.toUtf8());
    }

    // Block lists between blanks: "/" is a page break, and a list that ends in "+" has flag 0.
    Job& Emit(const QString& steps, int times = 1)
    {
        // The blank added before repeating keeps the rounds apart: "5+" twice becomes "5+ 5+ " and
        // not "5+5+".
        for (QString step : (steps + ' ').repeated(times).split(' ', Qt::SkipEmptyParts)) {
            // Read before the call below, because remove() changes the step in place: "0+" gives
            // flag 0 and block list "0".
            const int flag = !step.endsWith('+');
            step == "/" ? writer.SetReturn() : writer.SetPage("T.qfm", flag, step.remove('+'));
        }
        return *this;
    }

    // Ends the job.
    std::string Text()
    {
        writer.SetEnd();
        return writer.PlainText().trimmed().toStdString();
    }

    std::string Errors() const { return writer.Errors().join('\n').toStdString(); }
    std::string Defects() const { return writer.Defects().join('\n').toStdString(); }

    const print::Item& Find(const QString& text, int page = 0, int skip = 0) const
    {
        // skip counts down only on items whose name matches, so Find("=", 0, 1) gives the second
        // equals sign of the first page. The reference points into the writer's page list.
        for (const print::Item& item : writer.m_PageList.at(page).items)
            if (item.name == text && skip-- == 0)
                return item;
        throw std::runtime_error("not on the page: " + text.toStdString());
    }
};

struct SampleJob : Job {
    explicit SampleJob(const QString& site = "○○地区") : Job("")
    {
        for (int i = 0; i < 400; ++i)
            fields.push_back(QString("%1.250").arg(i));
        fields[1] = site;
        fields[54] = "-11.310";
        fields[372] = "≧";
        fields[373] = "OK";
        // Starts the writer a second time, now on the folder of the sample templates; the base
        // class had started it on the temporary one.
        writer.SetStart(&fields, SourcePath("tests/data/templates"));
        writer.SetPage("Sample.qfm", 1, "0,1,2");
        writer.SetReturn();
        writer.SetPage("Sample.qfm", 1, "3,4,5,6,7,8,9,10");
        writer.SetEnd();
    }
};
