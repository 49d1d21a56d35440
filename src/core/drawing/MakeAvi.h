// The movie recorder: an AVI file of JPEG frames. The file appears only when all of it has been written.
#pragma once

#include <QSaveFile>
#include <QSize>
#include <vector>

class QImage;

// A failure is reported through ReportProblem, once; what follows it does nothing and answers false.
class CMakeAvi
{
public:
    // Motion JPEG is the one compressor, so this only says whether it is at hand for frames of that size.
    bool ChooseCompressor(int bAsk, int cx, int cy) const;
    // A view that was never shown has no size; its frames get a standard one.
    bool Open(int cx, int cy, int millisecondsPerFrame, const QString& path, const QString& title);
    bool IsOpen() const { return m_file.isOpen(); }
    QSize FrameSize() const { return m_size; }

    // The image has the frame size.
    bool AddFrame(const QImage& image);
    // Completes the file. Without frames there is none.
    bool Close();
    // Leaves no file, and an older one of that name as it was.
    void Discard();

private:
    QByteArray Header() const;
    bool Write(const QByteArray& bytes);
    bool Fail(const QString& reason);

    QSaveFile m_file;
    QSize m_size;
    int m_nFrameTime = 0;
    QString m_title;
    std::vector<quint32> m_frameBytes;
};
