/*
 * Draws a set password as a fixed run of bullets and edits it with masked echo, leaving the rest
 * to the standard item delegate.
 */
#include "prefwin/passworddelegate.h"

#include <QLineEdit>

namespace {

constexpr int kShownDots = 8;

} // namespace

QString PasswordDelegate::Masked(const QString& password)
{
    return password.isEmpty() ? QString() : QString(kShownDots, QChar(0x2022));
}

QString PasswordDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return Masked(value.toString());
}

QWidget* PasswordDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The cast gives null for an editor of another type or none, which is then returned unchanged.
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        field->setEchoMode(QLineEdit::Password);
    return editor;
}
