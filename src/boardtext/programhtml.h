#pragma once
// The HTML page that shows a program in the board display font.

#include "boardtext/boardtext.h"

#include <QByteArray>

namespace IJPKModule {

// The page template of a board type: 2 IchigoLatte, 3 IchigonQuest, any
// other value IchigoJam. The program goes where "<--CONTENTS-->" stands.
QString HtmlTemplate(int boardType);

// The UTF-8 page of a program: its display text with "&", "<" and ">"
// escaped, each line ended by "<BR />", in a paragraph of class "ijpk".
QByteArray MakeHtmlPage(const BoardText& text, bool spaceFix, int boardType);

} // namespace IJPKModule
