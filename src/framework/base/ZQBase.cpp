/*
 * Passes the start-up call on to the register of installed apps.
 */
#include "framework/base/ZQBase.h"

#include "framework/base/ZQBaseAppGroupManager.h"

namespace ZQ::Base {

void ZQBase::InitializeBase() { AppGroup::ZQBaseAppGroupManager::Instance()->Initialize(); }

}  // namespace ZQ::Base
