#pragma once
// The BASIC program the editor and colouring benchmarks work on: numbered
// lines of statements, strings, comments and board characters, repeated to
// the size asked for and cut at a line end.

#include <QString>

inline QString BenchProgram(qsizetype size)
{
    const QString lines[] = {
        QStringLiteral("CLS:LC 3,5:PRINT \"\u01BD\u01BA\u01B1\";S:IF INKEY()=28 X=X-1 '\u01CB\u01C0"),
        QStringLiteral("FOR I=0 TO 31:POKE #900+I,`10101010:NEXT"),
        QStringLiteral("LED1:WAIT 30:LED0:PRINT CHR$(#E0);\"\u01E0\u01E1\" :GOTO 20"),
        QStringLiteral("REM \u01BC\u01DE \"quoted\" AND MORE"),
        QStringLiteral("A=RND(32):B=ABS(A-16)*2+#FF:[A]=-B:GOSUB 200"),
    };
    QString text;
    for (int number = 10; text.size() < size; number += 10)
        text += QString::number(number) + u' ' + lines[number / 10 % 5] + u'\n';
    text.truncate(size);
    return text.left(text.lastIndexOf(u'\n') + 1);
}
