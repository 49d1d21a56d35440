// The program's arguments.
#pragma once

#include <QStringList>

struct CommandLine {
    bool help = false;
    bool batch = false;
    QString file;
    QString save;
    QStringList reports;
    QString cad;
    int threads = 0; // one on each core

    QString problem; // one line; the rest then means nothing
};

// The arguments come without the program's name.
CommandLine ParseCommandLine(QStringList arguments);

QString Usage();
bool IsWordFile(const QString& path);
