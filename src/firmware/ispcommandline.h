#pragma once
// The board writer's command field: the tool for the chip (lpc21isp or
// stm32flash, where the preferences say) checked to be there, then the
// command line built from the selection and the controls and rendered for
// the field. A missing tool is said every time; the preferences, where it
// is chosen, are offered only the first time, so they do not keep popping up.

#include "firmware/ispselection.h"

#include <QString>

class PreferClass;

// What the board writer's controls hold for the command line.
struct IspControls {
    bool riscV = false;
    QString options;  // the option field, as typed
    QString portRow;  // the port list's row
    QString baud;
    QString osc;
};

class IspCommandLine {
public:
    struct Line {
        enum class Kind {
            ToolMissing,  // the field keeps what it has
            Refused,      // the field is emptied
            Built,
        };
        Kind kind = Kind::Built;
        QString text;  // Built: the field's text; else why, for the user
        bool offerPreferences = false;
    };

    Line make(const IspControls& controls, const IspSelection& selection, const PreferClass& preferences);

private:
    bool mPreferencesOffered = false;
};
