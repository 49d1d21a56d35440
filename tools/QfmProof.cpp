// Prints the blocks of a page template with dummy fields, as PDF, Word and pictures, and lists what is wrong with it.
#include "platform/graphics/DC.h"
#include "print/InsAll3.h"
#include "print/Output.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Runs chosen blocks of one template through the report writer, exports the pages in three formats
// and reports faults through the output and the exit code. MarkFrames is called back while a page
// is drawn and puts a dotted box with the frame's name where a report would have its figure.
void MarkFrames(const print::Page& page, CDC& dc)
{
    dc.SelectObject(CPen{.style = PS_DOT});
    dc.SelectObject(CFont{200});
    dc.SetTextAlign(TA_CENTER | TA_MIDDLE);
    for (const print::PictureFrame& frame : page.frames) {
        dc.Rectangle(frame.rect);
        dc.TextOut(frame.rect.CenterPoint(), frame.name);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this when the application object is constructed, so it must be set before; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() < 3) {
        out << "usage: qfm-proof TEMPLATE OUTPUT [all | 0,1,4 [FIELD=TEXT ...]]\n";
        return 2;
    }
    // Each field shows its own number.
    std::vector<QString> fields;
    for (int i = 0; i < 1000; ++i)
        fields.push_back(QString("%1.000").arg(i));
    // Settings start at the fifth argument. "12=a=b" sets field 12 to "a=b", since only the first
    // equals sign divides; numbers from 1000 up are ignored.
    for (const QString& setting : arguments.mid(4))
        if (const size_t number = setting.section('=', 0, 0).toUInt(); number < fields.size())
            fields[number] = setting.sliced(setting.indexOf('=') + 1);

    const QFileInfo file(arguments[1]);
    QStringList blocks;
    if (arguments.value(3, "all") != "all")
        blocks = arguments[3].split(',');
    else
        for (const int number : CInsAll3::BlocksOf(file.filePath()))
            blocks << QString::number(number);
    CInsAll3 writer;
    writer.SetStart(&fields, file.path());
    for (const QString& block : blocks.isEmpty() ? QStringList("0") : blocks)
        writer.SetPage(file.fileName(), 1, block);
    writer.SetEnd();

    // The page is looked up at each call, so the marks follow the page being drawn.
    const print::OutputHooks hooks{[&](CDC* dc) { MarkFrames(*writer.m_pDrawPage, *dc); }};
    QStringList faults = writer.Errors() + writer.Defects();
    if (writer.Errors().isEmpty())
        faults << print::SavePdf(writer, arguments[2] + ".pdf", hooks).error
               << print::SaveWord(writer, arguments[2] + ".docx", hooks).error;
    for (int page = 0; page < std::ssize(writer.m_PageList); ++page)
        print::RenderPage(writer, page, 100, hooks).save(arguments[2] + QString::asprintf("-%02d.png", page + 1));
    // An export without an error adds an empty string, which must not count towards exit code 1.
    faults.removeAll("");
    for (const QString& fault : faults)
        out << fault << '\n';
    out << writer.m_PageList.size() << " pages\n";
    return faults.isEmpty() ? 0 : 1;
}
