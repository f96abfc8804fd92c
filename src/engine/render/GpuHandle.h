#pragma once

#include <memory>

struct GpuObject;

// An asset's link to its counterpart on the graphics device, which makes that counterpart when it is first needed
// and frees it once no handle is left. Either side may go first.
using GpuHandle = std::shared_ptr<GpuObject>;
