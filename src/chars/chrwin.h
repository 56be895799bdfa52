#pragma once
// The character chart window ("Char."): a small floating window whose only
// content is one chart panel (IJCharPcc). The terminal and the screen
// monitor share one, reached as the CharChart they open beside themselves;
// a web emulator window opens a new one at each press of its chart button.
// It closes by its Close button, or with the web emulator window it serves.

#include "app/charchart.h"

class WebEmulator;

#include <QWidget>

class IJCharPanel;

class ChrWin : public QWidget, public CharChart {
    Q_OBJECT
public:
    static constexpr QSize kContentSize{400, 310};
    // The room between the opener's right edge and the chart.
    static constexpr int kBesideGap = 10;

    // The shared chart window, created (and shown) when none is open.
    static ChrWin* instance();
    // Makes the shared chart known to the window directory as "ChrWin", and
    // tells web emulator windows how to open charts of their own.
    static void Register();
    // A new chart window serving bridge, shown beside its window.
    static ChrWin* OpenFor(WebEmulator* bridge);

    explicit ChrWin(QWidget* parent = nullptr);

    IJCharPanel* IJCharPcc() const { return mIJCharPcc; }

    void ChrWinShow(WindowName opener) override;
    void ChrWinShow(ProgramEditor* editor) override;
    void ChrWinShow(WebEmulator* bridge);

private:
    // 10 pixels right of beside (when there is one), the top kept; shown in
    // front with the keys.
    void ShowBeside(const QWidget* beside);

    IJCharPanel* mIJCharPcc = nullptr;
};
