// A print job of the stage module, with what must hold for every report.
#pragma once

#include "report/PrintModes.h"
#include "support/Formulas.h"
#include "support/PageChecks.h"
#include "support/PageImages.h"
#include "support/TestHost.h"

#include <QRegularExpression>

class Report
{
public:
    CInsAll3 writer;

    // Prints the host's active case with exactly these flags set, and expects sound pages.
    Report(TestHost& host, int mode, const std::vector<int>& flags = {})
        : Report(host, [&](CInsAll3& writer) {
              host.Case().m_nPrnMode = mode;
              for (int flag = 0; flag < CCase::kPrnChkCount; ++flag)
                  host.Case().SetPrnChk(flag, std::ranges::count(flags, flag));
              host.manager.SetInsatu(&writer);
          })
    {
    }

    // Whatever `print` writes, with the same expectations.
    Report(TestHost& host, const std::function<void(CInsAll3&)>& print) : m_host(host)
    {
        print(writer);
        ExpectSound();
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

    // The blocks of each call in order, with "|" before those after a page break: of one template, or of all.
    QStringList Blocks(const QString& templateName = {}) const
    {
        QStringList blocks;
        for (const print::Emission& emission : writer.Emissions()) {
            if (templateName.isEmpty() || emission.templ == templateName)
                blocks << (emission.afterBreak ? "|" : "") + emission.blocks;
        }
        return blocks;
    }

    // The picture frames into which the figure callback draws next to nothing.
    QStringList EmptyFrames()
    {
        constexpr double kDpi = 40;
        constexpr int kLeastPixels = 40;
        QStringList names;
        for (int page = 0; page < PageCount(); ++page) {
            const auto& frames = writer.m_PageList[page].frames;
            if (frames.empty())
                continue;
            const QImage bare = print::RenderPage(writer, page, kDpi, {});
            const QImage drawn = print::RenderPage(writer, page, kDpi, Hooks());
            for (const auto& frame : frames) {
                const auto pixel = [&](double twips) { return int(std::abs(twips) / 1440 * kDpi); };
                const QRect area = QRect(QPoint(pixel(frame.rect.left), pixel(frame.rect.top)),
                                         QPoint(pixel(frame.rect.right), pixel(frame.rect.bottom)))
                                       .normalized();
                int changed = 0;
                for (int y = area.top(); y < area.bottom(); ++y) {
                    for (int x = area.left(); x < area.right(); ++x)
                        changed += bare.pixel(x, y) != drawn.pixel(x, y);
                }
                if (changed < kLeastPixels)
                    names << frame.name;
            }
        }
        return names;
    }

    // Some pages, none of them empty or nearly so, and every frame drawn into and no further; formulas that lead to
    // their results, and values that print alike. Leaves the pictures as SavePictures does.
    void ExpectSoundPages(const QString& name)
    {
        SavePictures(name);
        EXPECT_GT(PageCount(), 0);
        for (const print::Page& page : writer.m_PageList)
            EXPECT_FALSE(page.text.trimmed().isEmpty() && page.frames.empty());
        EXPECT_EQ(EmptyFrames().join(' ').toStdString(), "");
        EXPECT_EQ(formulas::Faults(writer).join('\n').toStdString(), "");
        EXPECT_EQ(pages::PlacementFaults(writer).join('\n').toStdString(), "");
        QString labels;
        EXPECT_EQ(pages::FigureFaults(writer, Hooks(), labels).join('\n').toStdString(), "");
        EXPECT_EQ(pages::AlikeFaults(Text(), labels).join('\n').toStdString(), "");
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
    void ExpectSound()
    {
        static const QRegularExpression sentinel(R"(\b(nan|inf)\b|\de\+\d|\d{16})");
        EXPECT_EQ(writer.Errors().join('\n').toStdString(), "");
        EXPECT_EQ(writer.Defects().join('\n').toStdString(), "");
        EXPECT_EQ(sentinel.match(Text()).captured().toStdString(), "");
    }

    TestHost& m_host;
};
