#pragma once
// The ESP writer's upload list: firmware files, each with the flash address
// it goes to, filled one file at a time or from an install-settings file
// (one "name,address" line a file, names looked up beside the settings
// file). The list never holds fewer than one row; a row without a file is
// free and the first free row is filled first.

#include <QColor>
#include <QList>
#include <QString>

class UploadList {
public:
    struct Row {
        QString file;     // the file's path; empty for a free row
        QString address;  // the flash address as written ("0x00100000")
        bool addressEditable = false;
        bool operator==(const Row& other) const = default;
    };

    // One free row at address 0x00000000, its address editable.
    UploadList();

    const QList<Row>& rows() const { return mRows; }
    // The file cell's text: the name, then the path in parentheses.
    static QString FileCell(const QString& path);
    // The background of a row: light green for even rows, light blue for odd.
    static QColor RowColour(int row);

    // Fills the first free row (a new last row when none is free).
    void SetUploadFileToList(const QString& path, const QString& address);
    // Empties the row and removes it, unless it is the only one.
    void Delete(int row);
    // Replaces the list by the entries of an install-settings file: one free
    // row at 0x00100000 first, then each line's file (a plain name found
    // beside the settings file) with its address. False, the list unchanged,
    // when the file cannot be read.
    bool SetInstallSetting(const QString& path);
    void setAddress(int row, const QString& address);

private:
    QList<Row> mRows;
};
