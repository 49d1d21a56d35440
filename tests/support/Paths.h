// Where the tests find their inputs and leave their pictures.
#pragma once

#include <QString>

// A file of the project, such as "examples/catch-wall.json".
QString SourcePath(const QString& relative);

// A file in the build folder's "pictures", for a person to look at.
QString PicturePath(const QString& name);
