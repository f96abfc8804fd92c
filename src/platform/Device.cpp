/*
 * Registers the one device as it is constructed and clears it as it is destroyed; Current requires
 * one in between.
 */
#include "platform/Device.h"

#include "engine/core/Log.h"

namespace {

Device* current = nullptr;

}  // namespace

Device::Device() {
    Require(!current, "there is one device at a time");
    current = this;
}

Device::~Device() { current = nullptr; }

Device& Device::Current() {
    Require(current, "the device is used while no game runs");
    return *current;
}
