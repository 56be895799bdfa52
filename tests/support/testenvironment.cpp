#include "buildpaths.h"
#include "testenvironment.h"

#include "app/boardfonts.h"
#include "services/urlopener.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TestEnvironment {

void UseCleanStandardPaths()
{
    // Test mode puts every folder under $HOME/.qttest; a home of our own per
    // call keeps tests that run in parallel apart.
    static QTemporaryDir* home = nullptr;
    delete home;
    home = new QTemporaryDir();
    qputenv("HOME", home->path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

int RegisterBoardFonts() { return int(BoardFonts::RegisterAll(BuildPaths::Fonts()).size()); }

UrlRecorder::UrlRecorder()
{
    UrlOpener::SetHandler([this](const QUrl& url) {
        opened.append(url);
        return true;
    });
}

UrlRecorder::~UrlRecorder() { UrlOpener::SetHandler({}); }

} // namespace TestEnvironment
