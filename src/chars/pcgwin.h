#pragma once
// The PCG editor ("PCG: Program Charactor Graphic"): eight pixel grids for
// eight board characters of 8 x 8 or 5 x 8 dots, a preview showing them side
// by side as the board does, a picker that copies a board glyph into the
// target grid, and the row values of the target and of all eight in the
// chosen notation, ready to be copied. One shared window; it saves nothing
// and sends nothing.

#include <QWidget>

#include <array>

class Canvas;
class GridLock;
class LockLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class PCGWin : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{590, 550};
    static constexpr int kCellCount = 8;

    // The shared window, created (and shown) when none is open.
    static PCGWin* instance();
    // Makes the window known to the window directory as "PCGWin".
    static void Register();

    ~PCGWin() override;

    GridLock* GridCanvas(int index) const { return mGridCanvas.at(size_t(index)); }
    QPushButton* GridSizeButton() const { return mGridSizeButton; }
    QPushButton* SaveButton() const { return mSaveButton; }
    QPushButton* ClearButton() const { return mClearButton; }
    QPushButton* ContactPB() const { return mContactPB; }
    Canvas* PrevCV() const { return mPrevCV; }
    QPlainTextEdit* HexAllEF() const { return mHexAllEF; }
    QPushButton* ClearButton1() const { return mClearButton1; }
    QLineEdit* HexEF() const { return mHexEF; }
    QComboBox* PCGPM() const { return mPCGPM; }
    QLabel* Label1() const { return mLabel1; }
    QComboBox* TypePM() const { return mTypePM; }
    QTimer* Timer1() const { return mTimer1; }
    QComboBox* PopupMenu2() const { return mPopupMenu2; }
    QLabel* Label2() const { return mLabel2; }
    // Where the layout holds a control now, in the window's coordinates.
    QRect ControlRect(QWidget* control) const;

    // The index of the target cell, the character HexEF, ClearButton1 and a
    // copied glyph apply to.
    int mTarget() const { return mTargetCell; }

    // Makes cell n the target and shows its row values in HexEF.
    void ChangeTarget(int n);
    // Rewrites HexAllEF and HexEF from the cells and redraws the preview.
    void SetPixelData();
    // Places the cells gap pixels apart and sets the window's width.
    void ChangeSizeGridPos(int gap);

private slots:
    bool GridCanvas_CellClicked(int index);
    void GridCanvas_GotFocus(int index);
    void GridCanvas_CellChanged();
    void GridCanvas_CopyPastEvent();
    void ClearButton_Action();
    void ClearButton1_Action();
    void ContactPB_Action();
    void PrevCV_Paint(QPainter* painter);
    void PCGPM_Change(int row);
    void TypePM_Change();
    void PopupMenu2_Change(int row);
    void Timer1_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit PCGWin(QWidget* parent = nullptr);
    void createControls();
    void createConnections();
    GridLock* createCell(int index);
    void PCGPM_Open();
    void GridCanvas_Open(int index);
    // The layout keeps a cell at the size its grid gave it.
    void KeepCellSize(GridLock* cell);
    bool CellsTouch() const;
    void PopUpEditMenu(GridLock* cell);

    LockLayout* mLayout = nullptr;
    std::array<GridLock*, kCellCount> mGridCanvas{};
    QPushButton* mGridSizeButton = nullptr;
    QPushButton* mSaveButton = nullptr;
    QPushButton* mClearButton = nullptr;
    QPushButton* mContactPB = nullptr;
    Canvas* mPrevCV = nullptr;
    QPlainTextEdit* mHexAllEF = nullptr;
    QPushButton* mClearButton1 = nullptr;
    QLineEdit* mHexEF = nullptr;
    QComboBox* mPCGPM = nullptr;
    QLabel* mLabel1 = nullptr;
    QComboBox* mTypePM = nullptr;
    QTimer* mTimer1 = nullptr;
    QComboBox* mPopupMenu2 = nullptr;
    QLabel* mLabel2 = nullptr;
    int mTargetCell = 0;
};
