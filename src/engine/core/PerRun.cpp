/*
 * Keeps used statics in a linked list and unlinks each before its Reset, so one used again
 * meanwhile is reset too.
 */
#include "engine/core/PerRun.h"

namespace {

constinit RunScoped* lastUsed = nullptr;

}  // namespace

void RunScoped::MarkUsed() {
    if (isUsed) return;
    isUsed = true;
    usedBefore = lastUsed;
    lastUsed = this;
}

void RunScoped::ResetAll() {
    while (RunScoped* scoped = lastUsed) {
        lastUsed = scoped->usedBefore;
        scoped->isUsed = false;
        scoped->Reset();
    }
}
