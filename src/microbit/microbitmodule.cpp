#include "microbit/microbitmodule.h"

#include "microbit/microbitconverter.h"
#include "syntax/syntaxrules.h"

namespace MicroBitModule {

QString Conversion::text() const
{
    QString text;
    for (const QString& note : notes)
        text += QStringLiteral("// ") + note + u'\n';
    return text + javaScript;
}

Conversion Convert(const QStringList& variables, const QList<RegModule::SyntaxToken>& tokens)
{
    return MicroBitConverter(variables, tokens).Run();
}

QString ConvertMicroBitJS(const QStringList& variables, const QList<RegModule::SyntaxToken>& tokens)
{
    const Conversion conversion = Convert(variables, tokens);
    return conversion.isEmpty() ? QString() : conversion.text();
}

Conversion ConvertProgram(const QString& program, int boardType)
{
    // The colouring rules are built at start-up; a caller that runs before
    // (a tool, a test) must not get an empty token list.
    if (RegModule::gSyncCount(boardType) < 0)
        RegModule::MakeSyntaxColor();
    const RegModule::SyntaxAnalysis analysis = RegModule::SyntaxForFind(boardType, program);
    return Convert(analysis.variables, analysis.tokens);
}

} // namespace MicroBitModule
