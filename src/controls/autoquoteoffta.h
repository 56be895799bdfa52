#pragma once
// A plain text area of its own type, for source and program texts that must
// keep their straight quotes.

#include <QPlainTextEdit>

class AutoQuoteOffTA : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Qt's text areas never turn quotes into typographic ones, so there is
    // nothing to switch off; windows call it as the other platforms need.
    void setAutomaticQuoteSubstitutionEnabled(bool) {}
};
