#pragma once
// A pair of small arrows, up above down, that step a number; they take no
// keyboard focus.

#include <QWidget>

class QToolButton;

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return mUp; }
    QToolButton* DownButton() const { return mDown; }

signals:
    void Up();
    void Down();

private:
    QToolButton* mUp = nullptr;
    QToolButton* mDown = nullptr;
};
