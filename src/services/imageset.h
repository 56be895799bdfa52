#pragma once
// The program's named pictures: icons of buttons and menu items, row pictures,
// canvas backdrops and the three PanCake picture sheets. Each is a PNG file in
// the resource folder beside the program, read the first time it is asked for
// and then kept for the run; every caller gets the same shared picture.
// A file that is missing or unreadable gives a null picture and is tried
// again on the next call.

#include <QImage>
#include <QString>
#include <QStringList>

namespace ImageSet {

// The resource folder: "Resources" beside the program, or share/halvick/Resources
// once installed; empty when there is none.
QString Folder();
// Replaces the folder (tests); an empty path restores the default.
void SetFolder(const QString& path);

// Every picture name, and the file each is read from.
QStringList Names();
QString FileName(const QString& name);

// The picture of that name (null for a name not in the set).
QImage Image(const QString& name);

// One getter per picture.
QImage pcspriite();
QImage USB();
QImage disc();
QImage brolmicon128();
QImage USBgreen();
QImage download();
QImage upload();
QImage OpenFilesmall();
QImage cmd_NewFileType();
QImage LanguageReferencesmall();
QImage BuildSettingssmall();
QImage IJ();
QImage logo();
QImage brolmicon16();
QImage LocationIcon();
QImage ctlSerial();
QImage BuildAppsmall();
QImage Cutsmall();
QImage Deletesmall();
QImage Copysmall();
QImage Pastesmall();
QImage Printsmall();
QImage empty16();
QImage PageSource16();
QImage DatabaseQuery16();
QImage Folder16();
QImage IJFile16();
QImage EEPROM2();
QImage IJup();
QImage bin2poke16();
QImage Console16();
QImage Undosmall();
QImage lowercase();
QImage Uppercase();
QImage LINK();
QImage UNLINK();
QImage pcimage();
QImage pcpallete();
QImage pcicon();
QImage ESPTool16();
QImage AQM0802();
QImage PCG();
QImage bync2();
QImage by2();
QImage mixjuice16();
QImage MeisonJar();
QImage LatteCap();
QImage SpotlightQuery16();
QImage microbit();
QImage QuestSord();
QImage BottomBarMessagesNormal32();
QImage BottomBarMessagesSelected32();
QImage RefreshSearch();

} // namespace ImageSet
