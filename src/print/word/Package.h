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
    QByteArray AddPicture(const QByteArray& png);
    QByteArray AddHeader(const QByteArray& paragraphs);
    QByteArray AddFooter(const QByteArray& paragraphs);

    // The whole file, or nothing when it could not be made.
    QByteArray Finish(const QByteArray& body);

private:
    QByteArray AddPart(const QByteArray& kind, const QByteArray& contents);

    std::vector<ZipEntry> m_parts;
    std::map<QByteArray, QByteArray> m_ids; // by contents
    Xml m_relations;
    Xml m_types;
};

} // namespace print
