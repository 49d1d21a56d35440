// A print job of the stage module, with what must hold for every report.
#pragma once

#include "report/PrintModes.h"
#include "support/PageImages.h"
#include "support/TestHost.h"

#include <QRegularExpression>

class Report
{
public:
    CInsAll3 writer;

    // Prints the host's active case with exactly these flags set, and expects sound pages.
    Report(TestHost& host, int mode, const std::vector<int>& flags = {}) : m_host(host)
    {
        host.Case().m_nPrnMode = mode;
        for (int flag = 0; flag < CCase::kPrnChkCount; ++flag)
            host.Case().SetPrnChk(flag, std::ranges::count(flags, flag));
        host.manager.SetInsatu(&writer);

        static const QRegularExpression sentinel(R"(\b(nan|inf)\b|\de\+\d|\d{16})");
        EXPECT_EQ(writer.Errors().join('\n').toStdString(), "");
        EXPECT_EQ(writer.Defects().join('\n').toStdString(), "");
        EXPECT_EQ(sentinel.match(Text()).captured().toStdString(), "");
    }

    QString Text() const { return writer.PlainText(); }
    int PageCount() const { return int(writer.m_PageList.size()); }

    // The texts that a field had in the blocks of a template that showed it, in order.
    QStringList Field(const QString& templateName, int field) const
    {
        QStringList texts;
        for (const print::Emission& emission : writer.Emissions()) {
            if (emission.templ == templateName && emission.fields.contains(field))
                texts << emission.fields.at(field).trimmed();
        }
        return texts;
    }

    print::OutputHooks Hooks()
    {
        return {.drawFigures = [this](CDC* dc) { m_host.manager.DrawPrintPict(dc, &m_host.Case().m_Vif); }};
    }

    // With ZEL_PICTURES set in the environment, leaves the pages in build/pictures, and the job as PDF and Word.
    void SavePictures(const QString& name)
    {
        if (!qEnvironmentVariableIsSet("ZEL_PICTURES"))
            return;
        SavePageImages(writer, name, Hooks());
        EXPECT_TRUE(print::SavePdf(writer, PicturePath(name + ".pdf"), Hooks()).Done());
        EXPECT_TRUE(print::SaveWord(writer, PicturePath(name + ".docx"), Hooks()).Done());
    }

private:
    TestHost& m_host;
};
