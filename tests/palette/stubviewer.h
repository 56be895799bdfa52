#pragma once
// A viewer that lists a folder, standing in for the reference viewers, the
// program list and the slot list: it counts how often it was told to list.

#include "app/folderviewer.h"

#include <QWidget>

class StubViewer : public QWidget, public FolderViewer {
    Q_OBJECT
public:
    int loads = 0;
    void LoadFolder() override { ++loads; }
};
