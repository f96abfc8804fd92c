/*
 * Fills a new vocabulary by handing it to one function per feature. These are declared here rather
 * than in a header, so a new feature needs both a declaration and a call in the constructor;
 * without the call, scripts cannot use its words.
 */
#include "playtest/Vocabulary.h"

void AddRunWords(Vocabulary& words);
void AddCheckWords(Vocabulary& words);
void AddInputWords(Vocabulary& words);
void AddInterfaceWords(Vocabulary& words);
void AddDeviceWords(Vocabulary& words);
void AddSoundWords(Vocabulary& words);
void AddBattleWords(Vocabulary& words);
void AddControlWords(Vocabulary& words);
void AddFlowWords(Vocabulary& words);
void AddHologramWords(Vocabulary& words);
void AddARWords(Vocabulary& words);
void AddBotWords(Vocabulary& words);
void AddMonkeyWords(Vocabulary& words);

Vocabulary::Vocabulary() {
    AddRunWords(*this);
    AddCheckWords(*this);
    AddInputWords(*this);
    AddInterfaceWords(*this);
    AddDeviceWords(*this);
    AddSoundWords(*this);
    AddBattleWords(*this);
    AddControlWords(*this);
    AddFlowWords(*this);
    AddHologramWords(*this);
    AddARWords(*this);
    AddBotWords(*this);
    AddMonkeyWords(*this);
}
