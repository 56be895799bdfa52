#pragma once
// The font character window ("Font Char code"): an installed board display
// font (the fonts whose names begin with "Ichigo") drawn as the board's 256
// characters into a 16 x 16 picture of 8 x 8 cells, shown at twice its size,
// and written as the 2048 decimal row bytes of a character set for the user
// to copy. It reads and writes no file and sends nothing.

#include "menus/menucommandtarget.h"

#include <QImage>
#include <QWidget>

class Canvas;
class QComboBox;
class QPainter;
class QTextEdit;

class FontCharWin : public QWidget, public MenuCommandTarget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{600, 400};

    // The shared window, created (and shown) when none is open.
    static FontCharWin* instance();
    // Makes the window known to the window directory as "FontCharWin".
    static void Register();

    ~FontCharWin() override;

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    QComboBox* PopupMenu1() const { return mPopupMenu1; }
    Canvas* cv() const { return mcv; }
    QTextEdit* ch() const { return mch; }
    // The last rendering; null until the first.
    const QImage& mPic() const { return mPicture; }

    // Renders the board glyphs of fontName into mPic, redraws the canvas and
    // replaces the text of ch with the character data.
    void DrawFont(const QString& fontName);

private slots:
    void PopupMenu1_Change();
    void cv_Paint(QPainter* painter);

private:
    explicit FontCharWin(QWidget* parent = nullptr);
    void PopupMenu1_Open();
    void AddMenuHandlers();

    QComboBox* mPopupMenu1 = nullptr;
    Canvas* mcv = nullptr;
    QTextEdit* mch = nullptr;
    QImage mPicture;
    MenuHandlers mMenuHandlers;
};
