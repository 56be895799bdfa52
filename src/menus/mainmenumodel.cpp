/*
 * Holds one menu tree and lays changed captions over it without altering the tree. A caption
 * lookup tries the changed captions first and falls back to the built one; setCaption fills that
 * same table and signals the change.
 */
#include "menus/mainmenumodel.h"

MainMenuModel::MainMenuModel() : mMenus(MenuDescription::MainMenus()) {}

const MenuItemSpec* MainMenuModel::find(const QString& name) const
{
    return MenuDescription::Find(mMenus, name);
}

QString MainMenuModel::caption(const QString& name) const
{
    const auto changed = mCaptions.constFind(name);
    if (changed != mCaptions.constEnd())
        return *changed;
    const MenuItemSpec* spec = find(name);
    return spec ? spec->caption : QString();
}

void MainMenuModel::setCaption(const QString& name, const QString& caption)
{
    // Unknown names and unchanged captions stop here, so captionChanged is emitted only for a real
    // change.
    if (!find(name) || this->caption(name) == caption)
        return;
    // Stored before the signal, so a slot that calls caption() gets the new text.
    mCaptions.insert(name, caption);
    emit captionChanged(name, caption);
}

void MainMenuModel::SetHelpLinkCaptions(const QString& fan, const QString& official, const QString& recipe)
{
    // Link titles are plain text: an "&" the user typed is shown, not taken
    // as a mnemonic.
    const auto caption = [](QString title) { return title.replace(QLatin1Char('&'), QLatin1String("&&")); };
    setCaption(QStringLiteral("HelpIchigoJamFAN"), caption(fan));
    setCaption(QStringLiteral("HelpIJOfficial"), caption(official));
    setCaption(QStringLiteral("HelpIJResipi"), caption(recipe));
}

void MainMenuModel::NotifyStateChanged() { emit stateChanged(); }

MainMenuModel& MainMenuBar()
{
    static MainMenuModel bar;
    return bar;
}
