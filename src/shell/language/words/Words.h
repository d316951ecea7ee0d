#pragma once

#include "shell/language/MlWord.h"

// One table a language, built when it is first asked for. A translation keeps the paragraphs and
// bullets of the English text, and quotes a button by the caption that the same table gives it.

const MlWord& WordEn();
const MlWord& WordId();
const MlWord& WordTh();
const MlWord& WordDe();
const MlWord& WordPt();
const MlWord& WordAr();
const MlWord& WordCn();
const MlWord& WordEs();
const MlWord& WordFi();
const MlWord& WordFr();
const MlWord& WordHi();
const MlWord& WordIt();
const MlWord& WordJp();
const MlWord& WordKr();
const MlWord& WordNl();
const MlWord& WordNo();
const MlWord& WordPl();
const MlWord& WordRu();
const MlWord& WordSe();
const MlWord& WordTr();
