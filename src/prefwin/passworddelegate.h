#pragma once
// A list column of passwords: a set password shows as a row of dots, never
// its characters or its length, and is typed into a masked field.

#include <QStyledItemDelegate>

class PasswordDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // What a cell shows for a password: dots, or nothing for none.
    static QString Masked(const QString& password);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
