/*
 * Runs BrokenLevelFileRule on the corpus files, with GameTest supplying the running game it needs.
 */
#include "levels/LevelFileRules.h"
#include "support/Corpus.h"
#include "support/GameTest.h"

using LevelFileTest = GameTest;

TEST_F(LevelFileTest, KeepsItsRulesOnTheFuzzersCorpus) {
    ExpectRulesHoldOnCorpus("levels/level-corpus", BrokenLevelFileRule);
}
