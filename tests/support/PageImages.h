// The pages of a print job as pictures, for a person to look at.
#pragma once

#include "print/InsAll3.h"
#include "print/Output.h"
#include "support/Paths.h"

// Writes name-01.png, name-02.png and so on into the build folder's "pictures".
inline void SavePageImages(CInsAll3& writer, const QString& name, const print::OutputHooks& hooks = {},
                           double dpi = 100)
{
    for (int page = 0; page < std::ssize(writer.m_PageList); ++page)
        print::RenderPage(writer, page, dpi, hooks).save(PicturePath(name + QString::asprintf("-%02d.png", page + 1)));
}
