#pragma once
// The passwords of one preferences object and the secret store. Saving hands
// the store only what changed since it was last read or written, so a store
// that could not be read at start-up is never emptied by a later save; and a
// password line of an older preferences file stays in the file until the
// store has taken the password, so no password is ever lost on a machine
// without a keyring.

#include <QHash>
#include <QString>

class PreferClass;

class PreferSecretState {
public:
    // Fills pref's passwords from the secret store, remembering what it
    // answered; a password the store could not give stays as it was.
    void Load(PreferClass& pref);
    // A password line of an older file, with its value as the file has it:
    // written back as it is until the store holds the password.
    void NoteFileLine(const QString& key, const QString& line);
    // The value the file's line of key carries: the older file's line the
    // store has not taken yet, else emptyLine.
    QString FileLine(const QString& key, const QString& emptyLine) const;
    // Hands pref's passwords that changed to the store. A password the store
    // could not be asked for is written only when it is set; an empty one
    // never removes what the store may hold.
    void Store(PreferClass& pref);

private:
    QHash<QString, QString> mStored;       // what the store holds, by key, for the keys it answered
    QHash<QString, QString> mUnmovedLines; // older file lines the store has not taken, by key
};
