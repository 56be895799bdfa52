#pragma once
// A plain text area of its own type, for source and program texts that must
// keep their straight quotes.

#include <QPlainTextEdit>

class AutoQuoteOffTA : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
};
