#pragma once
// The file an online editor without a file of its own saves into before its
// upload: one per editor, in the user's cache folder (readable by the user
// alone), so two editors never write over each other's upload and an
// installed program needs no write access to its own folder.

#include <QString>

namespace OnlineUploadFile {

// The upload file of editor number editorNumber (the palette's running
// count) for a save type (the rows of the save-type menu) and board type
// (1 IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest): "UpTemp.TXT" for text,
// "UpTemp.js" for IchigoLatte text, "UpTemp.bin" for the memory image, in
// the editor's own folder, which is created. Empty for the export types
// (their dialog asks as usual) and when the folder cannot be made.
QString UploadFile(qint64 editorNumber, int saveType, int boardType);

} // namespace OnlineUploadFile
