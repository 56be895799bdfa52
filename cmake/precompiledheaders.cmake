# The Qt and standard headers most sources read, precompiled once per target
# instead of parsed again by every source file. Only headers from outside the
# project belong here: a project header would make every file of the target
# recompile whenever it changes. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds
# without them, which shows a source that forgot an include of its own.

# Core must stay free of widgets: a widget header here fails the build.
set(HALVICK_CORE_PCH
    <algorithm> <array> <functional> <optional> <vector>
    <QByteArray> <QColor> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash>
    <QImage> <QList> <QObject> <QPainter> <QRegularExpression> <QStandardPaths>
    <QString> <QStringList> <QTimer> <QUrl>)

set(HALVICK_WIDGET_PCH
    <QAction> <QApplication> <QClipboard> <QDialog> <QLayout> <QMenu> <QPlainTextEdit>
    <QPointer> <QWidget>)

# Every test reads QtTest, which brings all of QtCore with it.
set(HALVICK_TEST_PCH <QtTest> <QTemporaryDir> ${HALVICK_CORE_PCH} ${HALVICK_WIDGET_PCH})

target_precompile_headers(halvick_core PRIVATE ${HALVICK_CORE_PCH})
target_precompile_headers(halvick_gui PRIVATE ${HALVICK_CORE_PCH} ${HALVICK_WIDGET_PCH})
