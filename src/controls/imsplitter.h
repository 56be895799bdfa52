#pragma once
// A thin bar the user drags to share a window's space between the controls on
// either side of it. Flatter than wide it moves up and down, otherwise
// sideways. Released near a window edge it docks there; dragging it again
// undocks it. The arithmetic is SplitterModel's; this is the bar on screen.

#include "controls/splitterframe.h"
#include "controls/splittermodel.h"

#include <QColor>
#include <QWidget>

#include <optional>

class imSplitter : public QWidget, private SplitterFrame {
    Q_OBJECT
public:
    explicit imSplitter(QWidget* parent = nullptr);

    // The layout's settings for the bar.
    SplitterSettings& Settings() { return mModel.Settings; }
    bool HasBackColor = false;
    QColor BackColor() const { return mBackColor; }
    // Takes effect at the next paint.
    void SetBackColor(const QColor& color) { mBackColor = color; }

    bool IsHorizontalSplitter() const { return mModel.IsHorizontalSplitter(); }
    bool IsDocked() const { return mModel.IsDocked(); }
    SplitterModel::imSplitterIs IsDockedPosition() const { return mModel.IsDockedPosition(); }

    // Registers a control of the same window before (above, left of) or after
    // the bar: resized controls keep their far edge as the bar moves, the
    // others keep their size and move with it.
    virtual void AddControl(QWidget* control, bool before);
    virtual void AddControlNoResize(QWidget* control, bool before);

    // Moves the bar along its axis; 0 stands for the mouse's movement since
    // the last press or accepted move. The bar's own drag steps come here.
    virtual void MoveSplitter(qint64 dx, qint64 dy);
    // Docks the bar at that edge, moving it there through MoveSplitter; the
    // bar's own release and double-click come here.
    virtual void Dock(bool before);

signals:
    // Raised once, when the bar is first shown and its orientation is fixed:
    // the window registers the neighbouring controls here.
    void Open();
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void DoubleClick(int x, int y);
    void Paint(QPainter* painter);
    void SplitterMoved(qint64 left, qint64 top);
    void Docked(bool before);
    void Undocked(bool wasBefore);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint GlobalMouse() const override;
    QPoint BarPosition() const override;
    void MoveBar(const QPoint& topLeft) override;
    QSize WindowSize() const override;

    SplitterModel mModel{*this};
    QColor mBackColor{0xC0, 0xC0, 0xC0};
    bool mOpened = false;
    // The mouse of the event being handled; outside events the cursor's.
    std::optional<QPoint> mEventMouse;
};
