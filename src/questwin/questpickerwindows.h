#pragma once
// The IchigonQuest pickers on screen: each picker of a chain in a modal
// window of its own, the first where its opener asks and each next one
// against the right edge of the one that opened it. An editor builds one
// record (PickRecord) or asks what to do with a line (PickLineCommand).

#include "quest/questpickerhost.h"

#include <QHash>
#include <QPoint>
#include <QString>

class QDialog;

class QuestPickerWindows : public QuestPickerHost {
public:
    // topLeft: where the first picker's window opens, in screen coordinates.
    explicit QuestPickerWindows(const QPoint& topLeft);

    void Run(QuestPicker& picker, QuestPicker* parent) override;
    bool MicroDake() const override;

    // The whole picker chain ("Spell or Item" first); listing: the editor's
    // readable listing, for the jump targets. A record's 16 hex digits, or
    // "" when nothing was built.
    static QString PickRecord(const QPoint& topLeft, const QString& listing);
    // The line edit menu: MODIFY 0 to COPY 5, -1 when cancelled.
    static int PickLineCommand(const QPoint& topLeft);

private:
    QPoint mTopLeft;
    QHash<const QuestPicker*, QDialog*> mOpen;
};
