#pragma once
// The board's reading of program lines for renumbering and line-number
// removal: numbers, keywords, labels and tokens are read by the one reader
// that every part of the program shares (boardtext).

#include "boardtext/boardkeywords.h"
#include "boardtext/boardlabels.h"
#include "boardtext/boardnumber.h"
#include "boardtext/linetokens.h"

namespace RegModule {

using IJPKModule::BoardKeyword;
using IJPKModule::BoardNumber;
using IJPKModule::IsAsciiLetter;
using IJPKModule::IsBlank;
using IJPKModule::IsLabelNameUnit;
using IJPKModule::kBlank;
using IJPKModule::kLargestLineNumber;
using IJPKModule::kNoBoardLine;
using IJPKModule::LabelDefinitionEnd;
using IJPKModule::LabelNameEnd;
using IJPKModule::LabelStatementEnd;
using IJPKModule::LineToken;
using IJPKModule::LineTokenReader;
using IJPKModule::ReadBoardKeyword;
using IJPKModule::ReadBoardNumber;
using IJPKModule::ReadLineTokens;
using IJPKModule::SkipBlanks;

} // namespace RegModule
