// The entry point of every test program: GoogleTest inside a Qt application without a display.
#include "support/Paths.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

QString SourcePath(const QString& relative)
{
    return QDir(ZEL_SOURCE_DIR).filePath(relative);
}

QString PicturePath(const QString& name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../pictures");
    folder.mkpath(".");
    return folder.filePath(name);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns about every window request that it has no use for.
    static const QtMessageHandler standard =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
                standard(type, context, text);
        });
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
