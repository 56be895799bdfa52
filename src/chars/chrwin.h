#pragma once
// The character chart window ("Char."): a small floating window whose only
// content is one chart panel (IJCharPcc). The terminal and the screen
// monitor share one, reached as the CharChart they open beside themselves;
// it closes by its Close button alone.

#include "app/charchart.h"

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
    // Makes the shared chart known to the window directory as "ChrWin".
    static void Register();

    explicit ChrWin(QWidget* parent = nullptr);

    IJCharPanel* IJCharPcc() const { return mIJCharPcc; }

    void ChrWinShow(WindowName opener) override;

private:
    IJCharPanel* mIJCharPcc = nullptr;
};
