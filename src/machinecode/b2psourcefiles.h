#pragma once
// The files of one machine-code window: its source file (C or hand assembly)
// and its BASIC file, and saving into them. A first save asks for a file, or
// takes the name of the window's other file with its own extension; when a
// file of that name is already there the save dialog asks instead. A source
// is only ever written into a file of its own kind (".c" or ".ias").

#include <QString>

class B2PSourceFiles {
public:
    enum class Kind { CSource, HandAssembly, Basic };
    enum class Outcome { Saved, Cancelled, Failed };

    // The source file, set when a file is opened or a source saved.
    QString mCFile;
    // The BASIC file, set when the BASIC program is saved.
    QString mBFile;

    // Saves text as kind; dataFolder is where a save dialog opens (empty: the
    // documents folder). A failed write tells the user why.
    Outcome Save(Kind kind, const QString& text, const QString& dataFolder);

    // The window's name: the source file's name up to its first ".", else the
    // BASIC file's; empty while the window has no file.
    QString TitleName() const;

    // The window no longer belongs to its files (a sample was loaded).
    void Forget();

private:
    QString Target(Kind kind, bool* ask) const;
};
