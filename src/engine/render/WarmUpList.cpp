/*
 * Holds the list behind Current, one for the whole run.
 */
#include "engine/render/WarmUpList.h"

#include "engine/core/PerRun.h"

namespace {
PerRun<WarmUpList> list;
}

WarmUpList& WarmUpList::Current() { return *list; }
