// The parts of a .docx file around its text: styles, pictures, headers and footers, and the lists that tie them
// together.
#pragma once

#include "print/word/Runs.h"
#include "print/word/Zip.h"

#include <map>

namespace print {

class Package
{
public:
    // These give the id by which the text refers to the part. Equal parts are stored once.
    // An id for a picture that is painted later and given with FillPicture, before Finish.
    QByteArray ReservePicture();
    void FillPicture(const QByteArray& id, const QByteArray& png);
    QByteArray AddHeader(const QByteArray& paragraphs);
    QByteArray AddFooter(const QByteArray& paragraphs);

    // What the document's text begins and ends with.
    static QByteArray BodyStart();
    static QByteArray BodyEnd();
    // Makes the whole file at `path` from the text in `bodyFile`. False when it could not be made.
    [[nodiscard]] bool Finish(const QString& bodyFile, const QString& path);

private:
    QByteArray AddPart(const QByteArray& kind, const QByteArray& contents);

    std::vector<ZipEntry> m_parts;
    std::map<QByteArray, QByteArray> m_ids; // by contents
    Xml m_relations;
    Xml m_types;
};

} // namespace print
