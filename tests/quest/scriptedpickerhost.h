#pragma once
// A picker host for tests: each picker, as it opens, takes the next entry
// of a script and plays its steps on it, as a user's keys and clicks
// would: "ret", "lf", "esc", "click N", "rclick N", "down", "none" (no row
// selected), "close" (the close box); in the number entry also "type TEXT",
// "up", "dn", "ok", "rclick"; in the dot picture "dot N", "ok", "rclick".
// It notes each picker's title and rows as they showed.

#include "quest/questpickerhost.h"

#include <QQueue>
#include <QStringList>

class ScriptedPickerHost : public QuestPickerHost {
public:
    // One entry per opening: its steps separated by ",". A whole script is
    // written with "|" between the openings.
    explicit ScriptedPickerHost(const QString& script = QString());

    void Run(QuestPicker& picker, QuestPicker* parent) override;
    bool MicroDake() const override { return microDake; }

    bool microDake = false;
    QQueue<QStringList> script;
    QStringList titles;
    QList<QStringList> rows;
    // Pickers that were still open when their steps ran out.
    QStringList leftOpen;
    // Whether each picker opened over its parent, still open beneath it.
    QList<bool> nested;
};
