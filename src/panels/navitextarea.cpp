/*
 * Wraps one of two Qt text widgets: each constructor taking a widget fills one pointer, and the
 * methods act on whichever is still alive, or do nothing.
 */
#include "panels/navitextarea.h"

#include <QPlainTextEdit>
#include <QTextEdit>

NaviTextArea::NaviTextArea(QPlainTextEdit* area) : mPlain(area) {}

NaviTextArea::NaviTextArea(QTextEdit* area) : mRich(area) {}

bool NaviTextArea::isNull() const
{
    return widget() == nullptr;
}

QWidget* NaviTextArea::widget() const
{
    if (mPlain)
        return mPlain.data();
    return mRich.data();
}

void NaviTextArea::ReplaceSelection(const QString& text) const
{
    if (mPlain)
        mPlain->insertPlainText(text);
    else if (mRich)
        mRich->insertPlainText(text);
}

void NaviTextArea::SetFontName(const QString& family) const
{
    if (QWidget* area = widget()) {
        // Changing a copy of the current font keeps its size and style.
        QFont font = area->font();
        font.setFamily(family);
        area->setFont(font);
    }
}
