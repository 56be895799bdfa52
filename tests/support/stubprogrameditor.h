#pragma once
// A program editor stand-in for the windows that make or feed editors: a
// small window that records the request it was made for, the programs put
// into it and the listings it was handed; its online access is every
// editor's own.

#include "app/editorfactory.h"
#include "app/programeditor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class StubProgramEditor : public QWidget, public ProgramEditor {
public:
    EditorRequest request;  // what its maker was asked for
    QString text;           // the program it holds: the last one put into it
    QStringList replaced;   // every ReplaceProgram text, in order
    QList<AcquiredListing> listings;
    int failures = 0;       // fetches that ended without a listing

    QWidget* editorWindow() override { return this; }
    void ReplaceProgram(const QString& displayText) override
    {
        text = displayText;
        replaced.append(displayText);
    }
    void AppendText(const QString& displayText) override { text += displayText; }
    // As an editor does: the listing becomes its program.
    void ReceiveListing(const AcquiredListing& listing) override
    {
        listings.append(listing);
        ReplaceProgram(listing.text);
    }
    void ListingNotReceived() override { ++failures; }
};
