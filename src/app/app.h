#pragma once
// The application object: one instance for the whole run.

#include <QApplication>

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);

    // The one application object.
    static App* instance();

    // Pauses the caller for ms milliseconds while events keep being processed.
    static void DoEvents(int ms);
};
