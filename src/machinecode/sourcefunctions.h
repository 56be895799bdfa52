#pragma once
// The functions a C file declares and defines, as the compiler lists them
// with -aux-info: the listing names every function the file defines, also
// one the compiler then makes no code for (an inline one), which the object
// file's symbol table leaves out.

#include <QList>
#include <QString>

namespace SourceFunctions {

struct Function {
    QString name;
    bool defined = false;  // the file holds its body, not only a declaration
};

// The functions of sourceFile, in the order the file first names them, from
// the listing of -aux-info (which names the headers' functions too).
QList<Function> Read(const QString& auxInfo, const QString& sourceFile);

} // namespace SourceFunctions
