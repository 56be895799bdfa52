#include "palette/aboutwin.h"

#include "app/appversion.h"
#include "prefs/helplinks.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "services/urlopener.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {

const QString kContactAddress = QStringLiteral("halvick@sendrel.net");

// Keys that keep the meaning they have in every dialog.
bool IsDialogKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

QLabel* picture(QWidget* parent, const QRect& place, const QImage& image)
{
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

QLabel* text(QWidget* parent, const QRect& place, const QString& caption, int pixels,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

} // namespace

AboutWin::AboutWin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(Localize::kAboutHalvick());
    setFixedSize(kSize);
    setModal(true);

    picture(this, {6, 7, 128, 128}, ImageSet::brolmicon128());
    picture(this, {133, 7, 300, 66}, ImageSet::logo());
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    mLabel5 = text(this, {264, 72, 163, 20}, QStringLiteral("ver ") + AppVersion::ShortVersion(), 16, right);
    QFont bold = mLabel5->font();
    bold.setBold(true);
    mLabel5->setFont(bold);
    text(this, {161, 93, 163, 20}, QStringLiteral("by Sendrel Utilities"), 12);
    text(this, {161, 116, 257, 20}, kContactAddress, 12, right);
    mLabel4 = text(this, {263, 131, 155, 20}, HelpLinks::HalvickOfficial().toString(), 12, right);
    mLabel4->setFocusPolicy(Qt::StrongFocus);
    mLabel4->installEventFilter(this);
    // The window itself holds the focus when it opens: otherwise the address,
    // its only focusable part, would take it, and the first key typed would
    // open the web page. The user Tabs or clicks to the address to open it.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    picture(this, {17, 161, 75, 26}, ImageSet::by2());
    picture(this, {17, 224, 75, 26}, ImageSet::bync2());
    QLabel* credits = text(this, {100, 155, 330, 60},
                           QStringLiteral("Board glyphs: the IchigoJam firmware's character set "
                                          "(ichigojam.net), MIT licence."),
                           10);
    credits->setWordWrap(true);
    QLabel* pictures = text(this, {100, 218, 330, 40},
                            QStringLiteral("Icons, pictures and board fonts: made for Halvick."), 10);
    pictures->setWordWrap(true);

    CloseTimer.setInterval(kCloseTimeMs);
    CloseTimer.setTimerType(Qt::PreciseTimer);
    connect(&CloseTimer, &QTimer::timeout, this, &QDialog::accept);
}

void AboutWin::WelCome(int closeAfterMs)
{
    // A short time can run out while the window is still being shown, before
    // a dialog's own loop would start (which would then wait for ever): the
    // loop runs only while the window is still open.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    CloseTimer.setSingleShot(true);
    CloseTimer.start(closeAfterMs);
    // Keys typed during start-up are meant for the windows to come.
    mLabel4->setFocusPolicy(Qt::NoFocus);
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
}

void AboutWin::Splash(int closeAfterMs)
{
    AboutWin splash;
    splash.WelCome(closeAfterMs);
}

void AboutWin::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    accept();
}

bool AboutWin::eventFilter(QObject* watched, QEvent* event)
{
    // Escape still closes the window and Tab moves the focus, as in any
    // dialog. A held key opens the page once, not once for every repeat, and
    // a modifier alone or a shortcut (Alt+F4) opens nothing.
    if (watched == mLabel4) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (!IsDialogKey(key->key())) {
                if (mAddressKeys.Pressed(key->key(), key->modifiers(), key->isAutoRepeat(), key->timestamp()))
                    UrlOpener::OpenOrTell(QUrl(mLabel4->text()));
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            mAddressKeys.Released(key->key(), key->timestamp());
        } else if (event->type() == QEvent::FocusOut) {
            mAddressKeys.Reset();
        }
    }
    return QDialog::eventFilter(watched, event);
}
