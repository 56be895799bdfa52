#pragma once
// Flash scripts: the "flash.sh" beside a catalogue preset's images, a bash
// script that calls esptool.py. It is never run: each esptool.py call for
// esp32 is read as one argument text of the preset, with the port, the rate
// and the images' folder turned into the placeholders %port, %baud and
// %PATH\\. A folder without a script gets one made from its images whose
// names carry their flash offsets ("app_0x10000.bin"), read the same way;
// it is made in memory and never written into the folder.

#include "firmware/firmclass.h"

#include <QString>
#include <QStringList>

namespace FlashScript {

// The argument texts of every esptool.py call in a script, in order.
QStringList ReadCommands(const QString& script);

// The part of an image's name after its first "_0x", cut before a second
// "_0x" and then before the first "."; empty when the name has no "_0x".
QString OffsetDigits(const QString& fileName);
// The script made for a folder's files (names in the folder's order), CR LF
// line ends throughout; empty when no name carries an offset.
QString Make(const QStringList& fileNames);

// Appends the argument texts of the script in the preset's image folder
// (mPath inside descriptionFolder), or of the script made for that folder's
// visible files, to record.mCommand. Nothing when there is no such folder.
void LoadFlashCmd(FirmClass& record, const QString& descriptionFolder);

} // namespace FlashScript
